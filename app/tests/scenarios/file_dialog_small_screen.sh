#!/usr/bin/env bash
# The drawing file dialog on a 1024x768 screen, entering a folder whose path
# is longer than the screen is wide: the dialog widens for the path as far as
# the screen allows and stays on it, its right side within the screen.
scenario_screen=1024x768
source "$(dirname "$0")/scenario_lib.sh" "$@"
deep="$HOME/Drawings of the northern access road"
for stage in "first stage earthworks and drainage" "second stage kerbs and surfacing" "as built survey"; do
  deep="$deep/$stage"
done
mkdir -p "$deep"
skip_start_questions
start_program
keys "$frame" alt+f w
open=$(wait_window "^Open$" 10) || fail "File, Open Drawing shows no file dialog"
type_text "$deep/"
keys "$open" Return
sleep 2
shot long_path
eval "$(client_area "$open")"
(( X >= 0 && X + WIDTH <= 1024 )) ||
  fail "the file dialog stands from $X to $((X + WIDTH)) across, off the 1024-pixel screen"
(( WIDTH > 900 )) || fail "the file dialog is $WIDTH pixels wide for a path longer than the screen"
keys "$open" Escape
wait_window_gone "^Open$" 10 || fail "Escape leaves the file dialog open"
quit_program_saving_nothing
echo "showed the file dialog on the small screen, widened for its long path"
