if(EMSCRIPTEN)
  # The web build links what tools/web/build_libraries.sh has built, through the same targets as the desktop, and
  # sees no header of the machine's.
  set(TAPYARD_WEB_LIBRARIES "" CACHE PATH "The libraries built for the web; if empty, tools/web/build_libraries.sh's")
  set(prefix ${TAPYARD_WEB_LIBRARIES})
  if(NOT prefix)
    # The script builds them only when they are missing or were built by another script or compiler.
    set(build_libraries ${PROJECT_SOURCE_DIR}/tools/web/build_libraries.sh)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${build_libraries})
    execute_process(COMMAND ${build_libraries} OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(NOT EXISTS ${prefix}/stamp)
    message(FATAL_ERROR "${prefix} holds no libraries built for the web")
  endif()

  # emscripten keeps its system libraries in that folder too, where it may add those that a link needs.
  set(web_environment EM_CACHE=${prefix}/emscripten EM_FROZEN_CACHE=)
  execute_process(COMMAND node -e "require('acorn')" RESULT_VARIABLE no_acorn OUTPUT_QUIET ERROR_QUIET)
  if(no_acorn)
    list(APPEND web_environment NODE_PATH=/usr/share/nodejs)
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER env ${web_environment} ${CMAKE_CXX_COMPILER_LAUNCHER})
  set(CMAKE_CXX_LINKER_LAUNCHER env ${web_environment})

  include_directories(SYSTEM ${prefix}/include)
  add_library(fmt::fmt INTERFACE IMPORTED)
  target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
  add_library(box2d::box2d STATIC IMPORTED)
  set_target_properties(box2d::box2d PROPERTIES IMPORTED_LOCATION ${prefix}/lib/libbox2d.a)
  # No threads on the web: the page must run from any web server, without cross-origin isolation.
  add_library(Threads::Threads INTERFACE IMPORTED)
  add_library(PkgConfig::Backends INTERFACE IMPORTED)
  target_include_directories(PkgConfig::Backends INTERFACE ${prefix}/include/SDL2 ${prefix}/include/bullet
                                                           ${prefix}/include/stb)
  foreach(library SDL2_image SDL2 BulletDynamics BulletCollision LinearMath sqlite3 stb)
    target_link_libraries(PkgConfig::Backends INTERFACE ${prefix}/lib/lib${library}.a)
  endforeach()
else()
  find_package(PkgConfig REQUIRED)
  find_package(Threads REQUIRED)
  find_package(box2d REQUIRED)
  find_package(fmt REQUIRED)
  find_package(GTest REQUIRED)
  pkg_check_modules(Backends REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 bullet stb sqlite3 libcurl>=7.87)
endif()

# The fonts come from the machine's packages on the web too, where they are packed with the program.
find_file(TEXT_FONT Quicksand-Bold.ttf REQUIRED NO_CMAKE_FIND_ROOT_PATH
          PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand TTF)
find_file(ICON_FONT MaterialIcons-Regular.ttf REQUIRED NO_CMAKE_FIND_ROOT_PATH
          PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/material-design-icons-iconfont TTF)
