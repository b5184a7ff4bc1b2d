#!/usr/bin/env bash
# A new user's first start: the program comes up with the menus of the
# design environment, and File, Exit ends it.
source "$(dirname "$0")/scenario_lib.sh" "$@"
lay_out_data_folder_as_run_script_does
skip_start_questions
start_program
shot main_frame

# The File menu opens as a window of its own.
before=$(program_windows)
keys "$frame" alt+f
wait_new_window "$before" >/dev/null || fail "the File menu does not open"
shot file_menu
keys "$frame" Escape
quit_program
echo "started on a new home folder with menus, and quit"
