#!/usr/bin/env bash
# While the splash screen is shown at the start it stands above the main
# frame, with or without a window manager, rather than hidden under the
# frame shown after it.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions

# The window of the root's children that holds window $1 (its frame under a
# window manager, else itself).
top_level() {
  local window=$1 parent
  while :; do
    parent=$(xwininfo -id "$window" -tree 2>/dev/null | awk '/Parent window id:/ {print $4}')
    [[ -n "$parent" ]] || return 1
    if xwininfo -id "$parent" 2>/dev/null | grep -q '(the root window)'; then
      printf '%d\n' "$window"
      return 0
    fi
    window=$parent
  done
}
# Its place among the root's children, the topmost first (as xwininfo lists them).
stacking_place() {
  xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r id; do printf '%d\n' "$id"; done |
    grep -nx "$1" | cut -d: -f1
}

"$program" >>"$work/program.log" 2>&1 &
program_pid=$!
frame=$(wait_window "Terravane \[[A-Za-z]+ mode\]" 30) || fail "no main window"
splash=$(wait_window "^Terravane Splash$" 2) || fail "no splash screen beside the main frame"
sleep 0.5
window_shown "^Terravane Splash$" || fail "the splash went before it could be seen"
shot splash_over_frame
splash_place=$(stacking_place "$(top_level "$splash")")
frame_place=$(stacking_place "$(top_level "$frame")")
[[ -n "$splash_place" && -n "$frame_place" ]] || fail "the splash or the frame is not among the screen's windows"
(( splash_place < frame_place )) || fail "the splash screen is under the main frame ($splash_place, $frame_place)"
wait_window_gone "^Terravane Splash$" 10 || fail "the splash screen stays"
quit_program
echo "the splash screen stood above the main frame while it was shown"
