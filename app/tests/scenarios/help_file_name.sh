#!/usr/bin/env bash
# Help, Contents where no help file is installed: the message box that says
# so comes up over the frame (it names the file), and goes with Enter.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program

keys "$frame" alt+h c
box=$(wait_window "^Error$" 5) || fail "Help, Contents shows no message"
shot missing_help_file
keys "$box" Return
wait_window_gone "^Error$" 5 || fail "the message stays"
quit_program
echo "Help, Contents without a help file told so and went on"
