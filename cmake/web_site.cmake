# The page around the web build: web/ is copied into site/ beside the program, and the service worker is told the
# site's files and a stamp of their contents, so that a new build replaces what the browser kept.
set(TAPYARD_SITE ${PROJECT_BINARY_DIR}/site)
file(GLOB_RECURSE page_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/web ${PROJECT_SOURCE_DIR}/web/*)
list(REMOVE_ITEM page_files service_worker.js)
foreach(file IN LISTS page_files)
  configure_file(web/${file} ${TAPYARD_SITE}/${file} COPYONLY)
endforeach()

add_custom_target(
  site ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${TAPYARD_SITE} -DWORKER=${PROJECT_SOURCE_DIR}/web/service_worker.js -P
          ${PROJECT_SOURCE_DIR}/cmake/stamp_service_worker.cmake
  COMMENT "Stamping the service worker"
  VERBATIM)
if(TARGET tapyard)
  add_dependencies(site tapyard)
endif()
