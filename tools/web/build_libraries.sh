#!/usr/bin/env bash
# build_libraries.sh: builds the libraries of the web build for WebAssembly, from Debian's source packages and
# with Debian's emscripten, into a cache folder outside the source tree, and prints that folder. A folder that is
# already built for this script, this emscripten and these headers is used as it is.
#
# The folder, ${XDG_CACHE_HOME:-~/.cache}/tapyard/web-<key>, holds include/ (every header the web build may see:
# it never looks in /usr/include), lib/ (static libraries, built without threads), emscripten/ (emscripten's own
# cache of system libraries, which must be writable) and stamp (what went into it, written last). Folders of other
# keys stay for other checkouts until they have gone unused for a month.
set -euo pipefail

# The source packages, with the upstream version that the code is written for.
sources=(libsdl2:2.26.5 libsdl2-image:2.6.3 box2d:2.4.1 bullet:3.24 sqlite3:3.40.1)
# The header-only libraries, whose headers are copied from their installed Debian packages.
header_packages=(libglm-dev libfmt-dev nlohmann-json3-dev libcli11-dev libstb-dev)
jobs=6

cache=${XDG_CACHE_HOME:-$HOME/.cache}/tapyard
key=$({
  sha256sum <"${BASH_SOURCE[0]}"
  dpkg-query -W -f='${Package} ${Version}\n' emscripten "${header_packages[@]}"
} | sha256sum | cut -c1-16)
prefix=$cache/web-$key

up_to_date() {
  [ -f "$prefix/stamp" ] || return 1
  touch "$prefix"
  echo "$prefix"
}
up_to_date && exit 0
# One build at a time, and that one may have been of this key.
mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9
up_to_date && exit 0

started=$SECONDS
say() { echo "build_libraries: $* ($((SECONDS - started)) s)" >&2; }
# run LOG COMMAND...: runs the command with its output in the log, which is shown if it fails.
run() {
  local log=$work/$1.log
  shift
  "$@" >>"$log" 2>&1 || {
    tail -n 40 "$log" >&2
    say "failed: $*; the whole log is $log"
    return 1
  }
}

rm -rf "$prefix"
work=$prefix/work
mkdir -p "$work" "$prefix/include" "$prefix/lib"

# emscripten's own cache of system libraries lives in ours, where the user may write; Debian's is read-only.
export EM_CACHE=$prefix/emscripten EM_FROZEN_CACHE='' EMCC_CORES=$jobs
# emcc's JavaScript tools need acorn, which a node that is not Debian's own does not find by itself.
node -e 'require("acorn")' 2>/dev/null || export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# apt-get source needs deb-src lines: made from the machine's own lists and used with lists of our own.
apt=$work/apt
apt_options=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
  -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)")

write_source_list() {
  local list
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial"
  : >"$apt/sources.list"
  [ ! -f /etc/apt/sources.list ] ||
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
  for list in /etc/apt/sources.list.d/*.list; do
    [ ! -f "$list" ] || sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >"$apt/parts/${list##*/}"
  done
  for list in /etc/apt/sources.list.d/*.sources; do
    [ ! -f "$list" ] || sed 's/^Types:.*/Types: deb-src/' "$list" >"$apt/parts/${list##*/}"
  done
}

fetch_sources() {
  local source package version
  write_source_list
  say "updating a list of Debian's source packages of our own"
  run apt apt-get "${apt_options[@]}" update
  fetched=()
  for source in "${sources[@]}"; do
    package=${source%%:*}
    version=$(apt-cache "${apt_options[@]}" showsrc "$package" | sed -n 's/^Version: //p' | sort -V | tail -1)
    [[ $version == "${source#*:}"* ]] || {
      say "Debian has $package ${version:-nowhere}, not ${source#*:}"
      return 1
    }
    (cd "$work" && run apt apt-get "${apt_options[@]}" source "$package=$version")
    fetched+=("$package $version")
  done
}

source_dir() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# cmake_build NAME SOURCE [CMAKE ARGUMENTS...]: configures and builds with emscripten; installs unless told targets.
cmake_build() {
  local name=$1 src=$2
  shift 2
  say "building $name"
  run "$name" emcmake cmake -S "$src" -B "$work/build-$name" -G Ninja -Wno-dev -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@"
}

build_sdl() {
  cmake_build sdl "$(source_dir libsdl2)" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL2_DISABLE_UNINSTALL=ON \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_ASSERTIONS=release -DSDL_CCACHE=OFF
  run sdl cmake --build "$work/build-sdl" -j$jobs
  run sdl cmake --install "$work/build-sdl"
}

# SVG through its own reader and PNG through its copy of stb_image: nothing else, and nothing loaded at run time.
build_sdl_image() {
  local off=() format
  for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do off+=("-DSDL2IMAGE_$format=OFF"); done
  cmake_build sdl_image "$(source_dir libsdl2-image)" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG_SAVE=OFF -DSDL2IMAGE_JPG_SAVE=OFF "${off[@]}"
  run sdl_image cmake --build "$work/build-sdl_image" -j$jobs
  run sdl_image cmake --install "$work/build-sdl_image"
}

# Built as Debian builds it, with its assertions, so that a fault stops the page as it stops the desktop.
build_box2d() {
  cmake_build box2d "$(source_dir box2d)" -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS=-O2 \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  run box2d cmake --build "$work/build-box2d" -j$jobs
  run box2d cmake --install "$work/build-box2d"
}

# Only the three parts the code uses, in single precision as on the desktop.
build_bullet() {
  local src parts=(LinearMath BulletCollision BulletDynamics) part
  src=$(source_dir bullet)
  cmake_build bullet "$src" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=OFF
  run bullet cmake --build "$work/build-bullet" -j$jobs --target "${parts[@]}"
  mkdir -p "$prefix/include/bullet"
  cp "$src"/src/btBulletCollisionCommon.h "$src"/src/btBulletDynamicsCommon.h "$prefix/include/bullet"
  for part in "${parts[@]}"; do
    cp "$work/build-bullet/src/$part/lib$part.a" "$prefix/lib"
    (cd "$src/src" && find "$part" -name '*.h' -exec cp --parents {} "$prefix/include/bullet" \;)
  done
}

# The amalgamation is made from the source tree with the machine's compiler and tclsh, then compiled for the web:
# without threads or loadable extensions. (The web store keeps a rollback journal.)
build_sqlite() (
  local src build=$work/build-sqlite
  src=$(source_dir sqlite3)
  say "building sqlite"
  mkdir -p "$build"
  cd "$build"
  run sqlite "$src/configure" --disable-tcl
  run sqlite make sqlite3.c
  run sqlite emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o
  run sqlite emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$prefix/include"
)

copy_headers() {
  local package file
  for package in "${header_packages[@]}"; do
    dpkg-query -L "$package" | grep '^/usr/include/' | while read -r file; do
      [ -f "$file" ] || continue
      mkdir -p "$prefix/include/$(dirname "${file#/usr/include/}")"
      cp "$file" "$prefix/include/${file#/usr/include/}"
    done
  done
}

# The desktop links Debian's compiled stb; here the two parts the code uses are compiled from its headers.
build_stb() {
  local build=$work/build-stb
  say "building stb"
  mkdir -p "$build"
  printf '#define STB_%s_IMPLEMENTATION\n#include <stb_%s.h>\n' TRUETYPE truetype IMAGE_WRITE image_write >"$build/stb.c"
  run stb emcc -O2 -I"$prefix/include/stb" -c "$build/stb.c" -o "$build/stb.o"
  run stb emar rcs "$prefix/lib/libstb.a" "$build/stb.o"
}

write_stamp() {
  {
    echo "script $(sha256sum <"${BASH_SOURCE[0]}" | cut -d' ' -f1)"
    echo "emscripten $(dpkg-query -W -f='${Version}' emscripten)"
    printf 'source %s\n' "${fetched[@]}"
    dpkg-query -W -f='headers ${Package} ${Version}\n' "${header_packages[@]}"
    echo "built $(date -u +%FT%TZ) in $((SECONDS - started)) s"
  } >"$prefix/stamp.new"
  mv "$prefix/stamp.new" "$prefix/stamp"
}

fetch_sources
copy_headers
build_sdl
build_sdl_image
build_box2d
build_bullet
build_sqlite
build_stb
rm -rf "$work"
write_stamp
find "$cache" -maxdepth 1 -name 'web-*' ! -name "web-$key" -mtime +30 -exec rm -rf {} +
say "built"
echo "$prefix"
