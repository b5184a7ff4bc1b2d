#!/usr/bin/env bash
# Runs a test program that draws with OpenGL on a virtual X screen of its own
# (1280x1024, 24 bits, GLX) with Mesa's software rasteriser, so that tests
# run in parallel never share a screen. Listing the tests needs no screen.
# Windows and boxes stay headless (Qt's offscreen platform, which draws GL on
# the same screen) unless QT_QPA_PLATFORM says otherwise, so a box without
# a queued answer takes its default rather than waiting for a person.
# Usage: gl_test_display.sh program [arguments ...]
set -uo pipefail
for argument in "$@"; do
  [[ "$argument" == --gtest_list_tests ]] && exec "$@"
done
command -v Xvfb >/dev/null || { echo "gl_test_display.sh: Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d)
server=""
# Waited for, so that the server's socket and lock are gone when the test ends.
# A server told to end while it is still starting may miss it and run on, so
# one that has not ended within five seconds is killed.
stop_server() {
  kill "$server" 2>/dev/null
  for _ in {1..50}; do
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  server=""
}
cleanup() {
  [[ -n "$server" ]] && stop_server
  rm -rf "$work"
}
trap cleanup EXIT

# The server takes the first free number from a random start (-displayfd
# tells which); one that does not answer in time is given up for another.
mkfifo "$work/display"
display=""
for attempt in 1 2 3; do
  Xvfb ":$((100 + RANDOM % 30000))" -displayfd 3 -screen 0 1280x1024x24 +extension GLX -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  server=$!
  if read -r -t 20 display <"$work/display"; then
    break
  fi
  stop_server
  display=""
done
if [[ -z "$display" ]]; then
  echo "gl_test_display.sh: no virtual screen could be started" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

DISPLAY=":$display" LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$@"
