# What the shell tests share. The first argument is the build folder.
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

# Waits up to a minute for a command to succeed.
eventually() {
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}
