#!/usr/bin/env bash
# Renders the page's PNG icons from their SVGs (rsvg-convert is in Debian's librsvg2-bin). The PNGs are committed,
# so only a change of the pictures needs this.
set -euo pipefail
cd "$(dirname "$0")/../.."
rsvg-convert -w 192 -h 192 web/icons/icon.svg -o web/icons/icon-192.png
rsvg-convert -w 512 -h 512 web/icons/icon.svg -o web/icons/icon-512.png
rsvg-convert -w 512 -h 512 tools/web/icon-maskable.svg -o web/icons/icon-maskable-512.png
