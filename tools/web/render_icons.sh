#!/usr/bin/env bash
# Renders the page's PNG icons from the collection's icon, assets/icon.svg (rsvg-convert is in Debian's
# librsvg2-bin). The PNGs are committed, so only a change of the icon needs this. The maskable one fills the square
# with the backdrop and keeps the drawing within the circle that every mask leaves whole.
set -euo pipefail
cd "$(dirname "$0")/../.."
rsvg-convert -w 192 -h 192 assets/icon.svg -o web/icons/icon-192.png
rsvg-convert -w 512 -h 512 assets/icon.svg -o web/icons/icon-512.png
sed -e 's|<rect x="8" y="8" width="240" height="240" rx="56"|<rect x="0" y="0" width="256" height="256"|' \
    -e 's|\(<rect x="0" y="0" width="256" height="256".*/>\)|\1<g transform="translate(128 128) scale(.88) translate(-128 -128)">|' \
    -e 's|</svg>|</g></svg>|' assets/icon.svg |
  rsvg-convert -w 512 -h 512 -o web/icons/icon-maskable-512.png
