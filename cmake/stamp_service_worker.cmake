# cmake -DSITE=dir -DWORKER=file -P stamp_service_worker.cmake: writes SITE/service_worker.js from WORKER with the
# site's files and a stamp of their contents. The file is rewritten only when the stamp changes. The compressed
# copies are the server's alone: the worker asks for the files themselves.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service_worker.js)
list(FILTER files EXCLUDE REGEX "\\.gz$")
list(SORT files)
set(contents "")
set(FILES "\"./\"")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
  string(APPEND FILES ", \"${file}\"")
endforeach()
string(SHA256 STAMP "${contents}")
string(SUBSTRING ${STAMP} 0 16 STAMP)
configure_file(${WORKER} ${SITE}/service_worker.js @ONLY)
