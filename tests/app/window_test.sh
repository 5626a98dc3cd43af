#!/usr/bin/env bash
# Opens the real window under Xvfb, with no sound device, and quits it by clicking its buttons.
[ -n "${TAPYARD_IN_XVFB:-}" ] || TAPYARD_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1200x24' "$0" "$@"
source "$(dirname "$0")/checks.sh"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$build/tapyard" --data-dir "$work/data" --scene TopMenu 2>"$work/log" &
program=$!
eventually grep -q 'playing silent' "$work/log" || fail "the program did not start: $(cat "$work/log")"
window=$(xdotool search --onlyvisible --name '^Tapyard$' | head -1)

# In a window of 1000 by 640 the picture is half size, with 320 pixels on either side.
xdotool windowsize --sync "$window" 1000 640

# click X Y, in the game's pixels.
click() {
  xdotool mousemove --window "$window" $((320 + $1 / 2)) $((640 - $2 / 2)) click 1
  sleep 0.4
}

# The rate popup may be in the way; the place of "Quit" is also that of one of its buttons.
quits() {
  click 648 1208
  click 360 560
  ! kill -0 "$program" 2>/dev/null
}

quits || quits || quits || quits || quits || quits 2>/dev/null || fail "the quit button did not end the program"
wait "$program" || fail "the program ended with an error: $(cat "$work/log")"
