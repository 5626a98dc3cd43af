find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(Backends REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 bullet stb sqlite3 libcurl>=7.87)

find_file(TEXT_FONT Quicksand-Bold.ttf REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/quicksand TTF)
find_file(ICON_FONT MaterialIcons-Regular.ttf REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/material-design-icons-iconfont TTF)
