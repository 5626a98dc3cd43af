#!/usr/bin/env bash
# The two programs from outside: bad starts, the driver's answers, and a kill in mid-run.
source "$(dirname "$0")/checks.sh"

# refused REASON COMMAND...: the start fails with one line that gives the reason. It keeps to a folder of its own.
refused() {
  local reason=$1 said
  shift
  [[ " $* " == *" --data-dir "* ]] || set -- "$@" --data-dir "$work/data"
  said=$("$@" 2>&1 </dev/null) && fail "$* started"
  [[ $said == *"$reason"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

# bounded COMMAND...: runs it for ten seconds at most and, unless the sanitizers reserve memory of their own, in
# 4 GB, so that a program that reads without end cannot take the machine's memory.
bounded() {
  (grep -q '^TAPYARD_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" || ulimit -v 4000000; exec timeout 10 "$@")
}

echo '{"hub": 3}' >"$work/broken.json"
refused --nonsense "$build/tapyard" --nonsense
refused 'no scene "Nowhere"' "$build/tapyard" --scene Nowhere
refused 'broken.json: key "hub": expected object' "$build/tapyard" --config "$work/broken.json"
refused 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/tapyard"
refused 'OpenGL' env SDL_VIDEODRIVER=dummy "$build/tapyard"
refused 540x960 "$build/tapyard-drive" --size big
"$build/tapyard" --help | grep -q -- --data-dir || fail "--help does not list the options"

refused '--data-dir: ' "$build/tapyard" --data-dir ''
refused '--config: ' "$build/tapyard" --config ''
mkfifo "$work/pipe.json"
refused 'pipe.json: is not a regular file' bounded "$build/tapyard" --config "$work/pipe.json"
refused '/dev/zero: is not a regular file' bounded "$build/tapyard" --config /dev/zero
{ head -c 2000000 /dev/zero | tr '\0' ' '; echo '{}'; } >"$work/large.json"
refused 'large.json: is larger than 1 MiB' "$build/tapyard" --config "$work/large.json"
for seed in 18446744073709551616 -1 12x; do
  refused '--seed: expected a whole number from 0 to 18446744073709551615' "$build/tapyard-drive" --seed $seed
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] && [ "$("$build/tapyard" --version)" = "tapyard $version" ] ||
  fail "--version does not say the version, $version"
"$build/tapyard" --help | grep -q -- --version || fail "--help does not list --version"
echo 'wait 0' | "$build/tapyard-drive" --data-dir /proc/no/such/place 2>/dev/null |
  grep -qF '"Play goes on, but progress is not saved"' || fail "the splash does not say that progress is not saved"

coproc drive { exec "$build/tapyard-drive" --data-dir "$work/data" --scene Gameplay --size 180x320; }

# ask COMMAND TEXT...: the answer holds each text.
ask() {
  echo "$1" >&"${drive[1]}"
  read -r answer <&"${drive[0]}" || fail "no answer to $1"
  for text in "${@:2}"; do [[ $answer == *"$text"* ]] || fail "$1 answered without $text: $answer"; done
}

ask 'wait 0' '"ok":true' '"scene":"Gameplay"' '"frame_rate":60' '{"name":"Home","x":72.0,"y":1208.0,"w":88.0,"h":88.0}' '"advert":null'
ask 'dance' '"ok":false' '"error":"unknown command'
ask 'press here' '"ok":false'
ask 'click Nothing' '"ok":false'
ask 'click Play' '"ok":true' '"sounds":["common/click"]'
ask 'find Respawn' '"name":"Target"' '"screen":[360.0,790.0]'
ask "shot $work/shot.png" '"ok":true'
[ -s "$work/shot.png" ] || fail "no picture was written"
ask 'bench 0.2' '"frame_ms":{"p50"' '"logic_ms":{"p50"'
ask 'play 12' '"faults":[]'
[[ $answer =~ State:\ ([2-9]) ]] || fail "the player got nowhere: $answer"
stage=${BASH_REMATCH[1]}
refused 'already using' "$build/tapyard-drive"

kill -9 "$drive_PID"
wait 2>/dev/null
printf 'wait 1\nclick RateClose\nclick Scoreboard\nwait 1\n' | "$build/tapyard-drive" --data-dir "$work/data" --scene TopMenu |
  grep "LEVEL :$stage" >/dev/null || fail "stage $stage was lost in the kill"
