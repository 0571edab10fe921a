# Each layer of src/ is a library that sees only its own folder and the
# folders of the layers below it. A layer's include path is a folder of the
# build holding links to just those source folders, so an include of a higher
# layer's header names a file that is not there and the build stops.
#
#   corvane_add_layer(<target> [SOURCES <files>] [BELOW <targets>]
#                     [SEES <folders>])
# SEES lists the source folders the layer may include from, its own among them.

function(corvane_add_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;BELOW;SEES")
  set(view ${CMAKE_BINARY_DIR}/layer-includes/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${layer_SEES})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  add_library(${target} STATIC ${layer_SOURCES})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC ${layer_BELOW})
endfunction()
