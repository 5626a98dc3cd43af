#!/usr/bin/env bash
# build_page.sh: builds the page into build/web/site/: first the libraries for the web, which are built only when
# their cache is missing or stale, then the program with the web preset.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web/build_libraries.sh >/dev/null
[ -f build/web/build.ninja ] || cmake --preset web
cmake --build --preset web
