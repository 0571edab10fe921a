# The core must stay buildable and testable without any windowing toolkit.
# Checked when the project is configured, so a stray Qt dependency fails the build at once.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _corvane_check_core_links)
function(_corvane_check_core_links)
  foreach(layer corvane_platform corvane_utils corvane_app corvane_gui corvane_cli corvane_update)
    get_target_property(libraries ${layer} LINK_LIBRARIES)
    if(libraries AND "${libraries}" MATCHES "Qt")
      message(FATAL_ERROR "${layer} is part of the core and must not link Qt (found: ${libraries})")
    endif()
  endforeach()
endfunction()
