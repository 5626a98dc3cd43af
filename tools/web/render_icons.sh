#!/usr/bin/env bash
# Renders the page's PNG icons from the collection's icon, assets/icon.svg, with the program's own drawing tool, as
# the desktop's icons are made (build it first: cmake --build --preset release --target tapyard-icon). The PNGs are
# committed, so only a change of the icon needs this. The maskable one fills the square with the backdrop and keeps
# the drawing within the circle that every mask leaves whole.
set -euo pipefail
cd "$(dirname "$0")/../.."
draw=build/release/tapyard-icon
"$draw" assets/icon.svg 192 web/icons/icon-192.png
"$draw" assets/icon.svg 512 web/icons/icon-512.png
maskable=$(mktemp --suffix=.svg)
trap 'rm -f "$maskable"' EXIT
sed -e 's|<rect x="8" y="8" width="240" height="240" rx="56"|<rect x="0" y="0" width="256" height="256"|' \
    -e 's|\(<rect x="0" y="0" width="256" height="256".*/>\)|\1<g transform="translate(128 128) scale(.88) translate(-128 -128)">|' \
    -e 's|</svg>|</g></svg>|' assets/icon.svg >"$maskable"
"$draw" "$maskable" 512 web/icons/icon-maskable-512.png
