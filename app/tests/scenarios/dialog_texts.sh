#!/usr/bin/env bash
# Dialogs whose texts are long for their places, opened as a user does: the
# version check settings, the text entry, the layer settings and the DXF
# export wizard, with the output bar's tabs below. Each must come up; the
# screenshots show their texts whole.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
shot output_bar

# Opens a dialog with the given keys or command line, shoots it and closes it with Escape.
look_at() {
  local title=$1 name=$2 shown
  shown=$(wait_window "$title" 10) || fail "no window '$title'"
  shot "$name"
  keys "$shown" Escape
  wait_window_gone "$title" 10 || fail "'$title' stays after Escape"
}

keys "$frame" alt+s v
look_at "^Version Checking$" version_check

keys "$frame" alt+f d
sleep 1
command_line "TEXT [10,10]"
look_at "^Text Entry Dialog$" text_entry

command_line "EDITLAY"
look_at "^Layer Settings$" layer_settings

command_line "LINE [0,0] [100,0] [#]"
# File, Import/Export, Export DXF: the file, then "Write everything?": yes.
export_dxf_everything "$work/export.dxf"
look_at "^Wizard$" export_wizard

# The drawing with its line is not kept.
keys "$frame" alt+f x
kept=$(wait_window "^Vellmora CAD" 10) || fail "quitting asks nothing about the changed drawing"
keys "$kept" n
wait_program_end 10
echo "showed the version check, text entry, layer settings and export wizard dialogs"
