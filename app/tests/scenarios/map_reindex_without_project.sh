#!/usr/bin/env bash
# The map mode's Map, Themes menu holds Reindex Theme and Reindex Project,
# greyed while no GIS project is open: each picked by its key does nothing,
# no theme chooser, no message, nothing in the log, the caption as it was;
# the program then still takes the next command (Modes, Terrain) and quits.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
mode_by_menu "[Map mode]" alt+o m || fail "Modes, Map leaves the caption at: $(xdotool getwindowname "$frame")"
caption=$(xdotool getwindowname "$frame")
alone=$(program_windows)

# Map, Themes opened: the Map menu and the Themes menu beside it, two
# windows more than the frame's own. Keys lost on a loaded machine are
# pressed again after Escapes close what they left open.
open_themes_menu() {
  for _ in 1 2 3; do
    keys "$frame" alt+m h
    for _ in $(seq 1 30); do
      (( $(comm -13 <(echo "$alone") <(program_windows) | wc -l) >= 2 )) && return 0
      sleep 0.1
    done
    keys "$frame" Escape Escape Escape
  done
  return 1
}

# The item of the Themes menu under key $1 (named $2) picked: nothing
# opens beside the two menus, neither a dialog nor a message box, and the
# caption and the log stay as they were; Escapes then close the menus.
pick_quietly() {
  open_themes_menu || fail "Map, Themes does not open"
  local menus logged said
  menus=$(program_windows)
  logged=$(wc -l <"$work/program.log")
  keys "$frame" "$1"
  sleep 2
  [[ "$(program_windows)" == "$menus" ]] || fail "$2 opens: $(comm -13 <(echo "$menus") <(program_windows) | xargs -r -n1 xdotool getwindowname)"
  [[ "$(xdotool getwindowname "$frame")" == "$caption" ]] || fail "$2 changes the caption to: $(xdotool getwindowname "$frame")"
  said=$(tail -n +$((logged + 1)) "$work/program.log")
  [[ -z "$said" ]] || fail "$2 writes to the log: $said"
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended on $2"
  keys "$frame" Escape Escape Escape
}

open_themes_menu || fail "Map, Themes does not open"
shot themes_menu
keys "$frame" Escape Escape Escape
pick_quietly i "Reindex Theme"
pick_quietly p "Reindex Project"

terrain_mode
quit_program
echo "Reindex Theme and Reindex Project without a GIS project did nothing, and the program went on"
