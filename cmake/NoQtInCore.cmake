# The core must stay buildable and testable without any windowing toolkit.
# Checked when the project is configured, so a stray Qt dependency fails the build at once.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _corvane_check_core_links)
function(_corvane_check_core_links)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libraries corvane_core ${property})
    if(libraries AND "${libraries}" MATCHES "Qt")
      message(FATAL_ERROR "corvane_core must not link Qt (found: ${libraries})")
    endif()
  endforeach()
endfunction()
