# Sourced by the tests that drive the real program: arguments program and
# source folder; skips (77) without Xvfb or xdotool. Gives the program a
# fresh user (no log-on, exit or version-check question), starts it on a virtual screen and
# waits for its main frame ($frame); everything goes when the test ends.
set -euo pipefail
program=$1
source=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$*"
  for shown in $(xdotool search --onlyvisible --name ".*" 2>/dev/null); do echo "window: $(xdotool getwindowname "$shown")"; done
  cat "$work/program.log"
  exit 1
}

export HOME=$work XDG_DATA_HOME=$work/share XDG_CONFIG_HOME=$work/config
shared="$XDG_DATA_HOME/Vellmora Software"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
cp -r "$source/data/Vellmora Software" "$XDG_DATA_HOME/"
printf '[Logon]\nAskLogon=0\n[Global]\nPromptForExit=0\n' >"$shared/vellmor.ini"
printf '[Version Check]\nConfigured=1\n' >"$shared/Users/Guest/Tevan6.INI"

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 display <"$work/display"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
frame=$(timeout 30 xdotool search --sync --onlyvisible --name "Terravane \[Orvanta mode\]" | head -n 1)
[[ -n "$frame" ]] || fail "no main window"
# As a user does, wait for the splash screen to go before typing.
for _ in $(seq 1 100); do
  xdotool search --onlyvisible --name "^Terravane Splash$" >/dev/null 2>&1 || break
  sleep 0.1
done
sleep 1
