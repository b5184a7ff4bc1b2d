#!/usr/bin/env bash
# Starts the real program on a virtual screen as a new user would, opens a
# drawing window from the File menu, and quits from the File menu.
# Passes when the program ends by itself with code 0 having stored what a
# clean exit stores: the frames' placements.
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

export HOME=$work XDG_DATA_HOME=$work/share XDG_CONFIG_HOME=$work/config
shared="$XDG_DATA_HOME/Vellmora Software"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
cp -r "$source/data/Vellmora Software" "$XDG_DATA_HOME/"
# No log-on question and no exit question: nothing waits for a person.
printf '[Logon]\nAskLogon=0\n[Global]\nPromptForExit=0\n' >"$shared/vellmor.ini"

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 display <"$work/display"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Terravane \[Orvanta mode\]" | head -n 1)
[[ -n "$window" ]] || { echo "no main window"; cat "$work/program.log"; exit 1; }
sleep 1
xdotool windowfocus --sync "$window" || true

# File, New Drawing, then File, Exit, through the keyboard as a user would
# without the mouse: the new drawing window's menus are those of CAD.MEN.
xdotool key alt+f
sleep 0.5
xdotool key d
sleep 1
xdotool key alt+f
sleep 0.5
xdotool key x

for _ in $(seq 1 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "the program did not end"; cat "$work/program.log"; exit 1
fi
wait "$program_pid" && code=0 || code=$?
program_pid=""
[[ $code -eq 0 ]] || { echo "exit code $code"; cat "$work/program.log"; exit 1; }

defaults="$shared/Users/Guest/Tevan6.INI"
grep -qi '^\[MainFrame_TV\]' "$shared/vellmor.ini" || { echo "main frame placement not stored"; exit 1; }
grep -qi '^\[CADFrame\]' "$defaults" || { echo "no drawing window was open at exit"; exit 1; }
grep -q '^Terravane.exe - ' "$shared/Users/Guest/Modules.ver" || { echo "no Modules.ver"; exit 1; }
# The libraries the program starts answer with their own versions.
for module in Cad.dll Core.dll Database.dll Projection.dll Output.dll Spread.dll; do
  grep -q "^$module - [0-9]" "$shared/Users/Guest/Modules.ver" || { echo "$module has no version in Modules.ver"; cat "$shared/Users/Guest/Modules.ver"; exit 1; }
done
echo "started, opened a drawing window and quit cleanly"
