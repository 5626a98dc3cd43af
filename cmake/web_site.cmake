# The page around the program that the target web links into ${site}: web/ and the collection's icon are copied
# beside it, the service worker is told the site's files and a stamp of their contents, so that a new build
# replaces what the browser kept, and each file that compresses gets a gzip-compressed copy beside it for the server.
file(GLOB_RECURSE page_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/web ${PROJECT_SOURCE_DIR}/web/*)
list(REMOVE_ITEM page_files service_worker.js)
foreach(file IN LISTS page_files)
  configure_file(${PROJECT_SOURCE_DIR}/web/${file} ${site}/${file} COPYONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/assets/icon.svg ${site}/icons/icon.svg COPYONLY)

add_custom_target(
  site ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DWORKER=${PROJECT_SOURCE_DIR}/web/service_worker.js -P
          ${PROJECT_SOURCE_DIR}/cmake/stamp_service_worker.cmake
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -P ${PROJECT_SOURCE_DIR}/cmake/compress_site.cmake
  COMMENT "Stamping the service worker and compressing the site"
  VERBATIM)
add_dependencies(site web)
