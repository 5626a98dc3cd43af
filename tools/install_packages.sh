#!/usr/bin/env bash
# install_packages.sh play|test: installs what packages.txt lists and this machine lacks.
set -euo pipefail
list=$(dirname "$0")/../packages.txt
[ "$1" = test ] && last='$' || last='/^# To test/'
mapfile -t packages < <(sed -n "1,${last}p" "$list" | grep -v '^#')

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian. If the build fails, install your system's equivalents of: ${packages[*]}" >&2
  exit 0
fi

# A package is there when it is installed or when an installed one provides it (as a Node.js that brings its own npm).
provided=$(dpkg-query -W -f='${db:Status-Status} ${Provides}\n' | sed -n 's/^installed //p' | tr ',' '\n' |
  sed 's/ *(.*//; s/^ *//')
missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
    grep -qxF "$package" <<<"$provided" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing the missing packages: ${missing[*]}" >&2
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update >&2 || echo "The package lists could not all be updated; trying with those at hand." >&2
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2
