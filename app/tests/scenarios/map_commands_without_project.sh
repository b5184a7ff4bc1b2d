#!/usr/bin/env bash
# The map mode's Themes menu (Reindex Theme, Reindex Project, Show All, Hide
# All) and the Map menu's Place Legend stay greyed while no GIS project is
# open: each picked by its key does nothing, no chooser, no message, nothing
# in the log, the caption as it was. Their command words typed on the command
# line, where a greyed item does not stop them, do nothing either; the
# program then still takes the next command (Modes, Terrain) and quits.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
mode_by_menu "[Map mode]" alt+o m || fail "Modes, Map leaves the caption at: $(xdotool getwindowname "$frame")"
caption=$(xdotool getwindowname "$frame")
alone=$(program_windows)

# The menu under the keys opened: at least $1 windows more than the frame's
# own. Keys lost on a loaded machine are pressed again after Escapes close
# what they left open.
open_menu() {
  local menus=$1
  shift
  for _ in 1 2 3; do
    keys "$frame" "$@"
    for _ in $(seq 1 30); do
      (( $(comm -13 <(echo "$alone") <(program_windows) | wc -l) >= menus )) && return 0
      sleep 0.1
    done
    keys "$frame" Escape Escape Escape
  done
  return 1
}
open_themes_menu() { open_menu 2 alt+m h; }
open_map_menu() { open_menu 1 alt+m; }

# Nothing opened beside the windows listed in $2, the caption and the log
# as they were (the log's length before in $3), the program alive; $1 names
# what was done.
expect_quiet() {
  local said
  sleep 2
  [[ "$(program_windows)" == "$2" ]] || fail "$1 opens: $(comm -13 <(echo "$2") <(program_windows) | xargs -r -n1 xdotool getwindowname)"
  [[ "$(xdotool getwindowname "$frame")" == "$caption" ]] || fail "$1 changes the caption to: $(xdotool getwindowname "$frame")"
  said=$(tail -n +$(($3 + 1)) "$work/program.log")
  [[ -z "$said" ]] || fail "$1 writes to the log: $said"
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended on $1"
}

# The item under key $2 (named $3) of the menu opened by $1 picked quietly;
# Escapes then close the menus.
pick_quietly() {
  "$1" || fail "the menu of $3 does not open"
  local menus logged
  menus=$(program_windows)
  logged=$(wc -l <"$work/program.log")
  keys "$frame" "$2"
  expect_quiet "$3" "$menus" "$logged"
  keys "$frame" Escape Escape Escape
}

# The command word $1 typed on the command line, quietly.
type_quietly() {
  local logged
  logged=$(wc -l <"$work/program.log")
  command_line "$1"
  expect_quiet "$1 typed" "$alone" "$logged"
}

open_themes_menu || fail "Map, Themes does not open"
shot themes_menu
keys "$frame" Escape Escape Escape
pick_quietly open_themes_menu i "Reindex Theme"
pick_quietly open_themes_menu p "Reindex Project"
pick_quietly open_themes_menu s "Show All"
pick_quietly open_themes_menu h "Hide All"
pick_quietly open_map_menu l "Place Legend"
for word in GISTHEMESVISIBLE GISTHEMESHIDDEN GISADDLEGEND GISGINDEXPROJECT; do
  type_quietly "$word"
done

terrain_mode
quit_program
echo "The map mode's theme and legend commands without a GIS project did nothing, and the program went on"
