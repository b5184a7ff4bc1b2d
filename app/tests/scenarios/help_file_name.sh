#!/usr/bin/env bash
# Help, Contents where the help is not installed: the program's libraries
# without the help folders beside them. The message box comes up over the
# frame (it names the help file and the folder help is looked for in), and
# goes with Enter.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
# The libraries and the files of the program folder, found first, in a
# folder of their own.
bare="$work/lib"
mkdir -p "$bare"
for file in "$(dirname "$program")"/../lib/*; do
  [[ -f "$file" ]] && ln -s "$(realpath "$file")" "$bare/"
done
[[ -d "$(dirname "$program")/../lib/CAD" ]] || fail "the build made no help beside the libraries"
export LD_LIBRARY_PATH="$bare${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
start_program

keys "$frame" alt+h c
box=$(wait_window "^Error$" 5) || fail "Help, Contents shows no message"
shot missing_help_file
keys "$box" Return
wait_window_gone "^Error$" 5 || fail "the message stays"
quit_program
echo "Help, Contents without a help file told so and went on"
