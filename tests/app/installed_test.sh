#!/usr/bin/env bash
# Installs into a folder of its own, checks what a desktop reads there with the desktop's own validators, and starts
# the installed program from elsewhere.
source "$(dirname "$0")/checks.sh"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/log" || fail "the install failed: $(cat "$work/log")"
share=$prefix/share

# pixels FILE: the width and height of a PNG file.
pixels() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for side in 16 22 24 32 48 64 128 256 512; do
  icon=$share/icons/hicolor/${side}x$side/apps/tapyard.png
  [ "$(pixels "$icon")" = "${side}x$side" ] || fail "$icon is not of $side by $side pixels"
done
[ -s "$share/icons/hicolor/scalable/apps/tapyard.svg" ] || fail "the drawing of the icon was not installed"

entry=$share/applications/tapyard.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx "Exec=\"$prefix/bin/tapyard\"" "$entry" || fail "the desktop entry does not start the installed program"
# The project has no domain of its own to name it by, so its id is its plain name: past that, not even a pedantic
# hint is left.
hints=$(appstreamcli validate-tree --no-net --pedantic --override=cid-desktopapp-is-not-rdns=info "$prefix") ||
  fail "the metainfo is not valid: $hints"
! grep -E '^ *[EWP]:' <<<"$hints" || fail "the validator has more to say of the metainfo"
version=$("$prefix/bin/tapyard" --version) || fail "the installed program does not say its version"
grep -qF "<release version=\"${version#tapyard }\"" "$share/metainfo/tapyard.metainfo.xml" ||
  fail "the metainfo has no release entry for $version"

manual=$share/man/man6/tapyard.6
warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null) && [ -z "$warnings" ] ||
  fail "the manual page does not read cleanly: $warnings"
for option in $("$prefix/bin/tapyard" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -qF -- "${option//-/\\-}" "$manual" || fail "the manual page does not describe $option"
done

cd "$work" || fail "no folder to start in"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none "$prefix/bin/tapyard" --data-dir "$work/data" 2>"$work/log" &
eventually grep -q 'playing silent' "$work/log" || fail "the installed program did not start: $(cat "$work/log")"
