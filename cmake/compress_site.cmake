# cmake -DSITE=dir -P compress_site.cmake: puts a gzip-compressed copy beside each file of the site that compresses,
# FILE.gz, for a server to send to a browser that accepts it. A copy is made again only when its file has changed.
file(GLOB_RECURSE files LIST_DIRECTORIES false ${SITE}/*)
list(FILTER files INCLUDE REGEX "\\.(html|js|mjs|json|webmanifest|wasm|data|svg)$")
foreach(file IN LISTS files)
  if(NOT EXISTS ${file}.gz OR ${file} IS_NEWER_THAN ${file}.gz)
    execute_process(COMMAND gzip -9 --no-name --keep --force ${file} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip could not compress ${file}")
    endif()
  endif()
endforeach()
