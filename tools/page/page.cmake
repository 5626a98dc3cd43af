# The page, in build/web/site: tapyard.js and tapyard.wasm, the assets and fonts packed in tapyard.data, and the
# page's own files from web/. No threads: the page must run from any web server, without cross-origin isolation.
set(site ${PROJECT_BINARY_DIR}/site)
add_executable(web ${CMAKE_CURRENT_SOURCE_DIR}/page/main.cpp)
target_link_libraries(web PRIVATE players)
file(WRITE ${PROJECT_BINARY_DIR}/script_functions.json [=[["$autoResumeAudioContext", "$dynCall"]]=])
set(glue ${PROJECT_SOURCE_DIR}/platform/host/browser.js)
set_target_properties(web PROPERTIES OUTPUT_NAME tapyard SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${site}
                                     LINK_DEPENDS "${glue};${TEXT_FONT};${ICON_FONT}")
target_link_options(
  web PRIVATE
  -O2
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=128MB
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=ccall
  # SDL's sound calls these from its own script; in a file, since the shell would take their dollars.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_BINARY_DIR}/script_functions.json
  "SHELL:--pre-js ${glue}"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${TEXT_FONT}@/fonts/text.ttf"
  "SHELL:--preload-file ${ICON_FONT}@/fonts/icons.ttf")
# A change of the assets needs a new pack.
file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET web APPEND PROPERTY LINK_DEPENDS ${assets})
include(${PROJECT_SOURCE_DIR}/cmake/web_site.cmake)
