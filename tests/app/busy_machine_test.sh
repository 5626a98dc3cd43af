#!/usr/bin/env bash
# On a machine short of threads or of cores: every scene is built whole however few threads can be had, the same
# seed gives the same picture, and the program ends at once when it is told to, keeping its folder locked until then.
[ -n "${TAPYARD_IN_XVFB:-}" ] || TAPYARD_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1200x24' "$0" "$@"
source "$(dirname "$0")/checks.sh"
games=$(grep -v '^#' "$(dirname "$0")/../../app/games.txt")

# ask COMMAND TEXT...: the driver's answer holds each text.
ask() {
  echo "$1" >&"${drive[1]}"
  read -r answer <&"${drive[0]}" || fail "no answer to $1: $(cat "$work/log")"
  for text in "${@:2}"; do [[ $answer == *"$text"* ]] || fail "$1 answered without $text: $answer"; done
}

# open GAME: taps its tile in the top menu, past the rate pop-up, and waits until it is built, Home and all.
open() {
  [[ $answer != *'"RateClose"'* ]] || ask 'click RateClose'
  ask "click $1" '"ok":true'
  ask 'wait 5' '{"name":"Home"' '"faults":[]'
}

leave() {
  ask 'click Home'
  ask 'click ExitYes'
  ask 'wait 3' '"scene":"TopMenu"'
}

# A limit on processes counts every thread of a user, so the driver runs as one who has no others, which only root
# can arrange. Four leave the driver a thread or two for work aside, and none for the rest.
if [ "$(id -u)" = 0 ]; then
  chmod a+rwx "$work"
  coproc drive {
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups prlimit --nproc=4 \
      "$build/tapyard-drive" --data-dir "$work/few" 2>"$work/log"
  }
  ask 'wait 5' '"scene":"TopMenu"'
  for game in $games; do
    open "$game"
    leave
  done
  ask quit
else
  echo "not root: the limit on processes is left out"
fi

# Every core is kept busy by spinning processes of the lowest priority, as other programs would keep it.
for _ in $(seq "$(nproc)"); do nice -n 19 bash -c 'while :; do :; done' & done

# Work aside now ends at other moments from one run to the next.
for run in 1 2 3 4 5 6; do
  printf 'wait 5\nshot %s\n' "$work/menu$run.png" | "$build/tapyard-drive" --data-dir "$work/shots$run" >/dev/null 2>>"$work/log" ||
    fail "no picture of the top menu"
  cmp -s "$work/menu1.png" "$work/menu$run.png" || fail "the same seed gave another picture of the top menu"
done

# alive PID: the process runs yet, and has not only ended without being waited for.
alive() { [ -e "/proc/$1" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" != Z ]; }

# ends_alone PID WHAT: it ends within a second and a half, and no second program starts on its folder before.
ends_alone() {
  local start
  start=$(date +%s%N)
  while alive "$1"; do
    if echo 'wait 0' | "$build/tapyard-drive" --data-dir "$work/data" 2>/dev/null | grep -q '"ok":true'; then
      ! alive "$1" || fail "a second program started on the folder before $2 had ended"
    fi
    (($(date +%s%N) - start < 1500000000)) || fail "$2 had not ended 1.5 s after it was told to"
  done
}

# Each game's tunes are begun when it opens, and left when it is left.
coproc drive { exec "$build/tapyard-drive" --data-dir "$work/data" 2>"$work/log"; }
driver=$drive_PID
ask 'wait 5'
for round in 1 2 3; do
  for game in runner sling_flight car_chase; do
    open "$game"
    leave
  done
done
echo quit >&"${drive[1]}"
ends_alone "$driver" "the driver"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$build/tapyard" --data-dir "$work/data" --scene HplStart 2>"$work/log" &
window=$!
eventually grep -q 'playing silent' "$work/log" || fail "the window did not open: $(cat "$work/log")"
kill -TERM "$window"
ends_alone "$window" "the window"
