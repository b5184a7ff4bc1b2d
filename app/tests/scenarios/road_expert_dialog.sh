#!/usr/bin/env bash
# Road, Road Expert on the Access Road, its project flagging the horizontal
# alignment's edit, its coordination and the ground sections done and the
# steps after them to do, some with their dialogs: the dialog shows the
# eight steps, "done" beside the first ones the road holds, and the rest
# ticked to do next, with the dialogs of those flagged. Cancel closes it and
# the flags stay as they were.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
list="0,0,0,1,1,1,1,1"
edit="1,1,1,1,0,1,0,1"
set_project_setting "$project" Vazuv AutoList "$list"
set_project_setting "$project" Vazuv AutoEdit "$edit"
open_found_road

dialog=$(window_by_menu "^Road Expert$" alt+r x) || fail "Road, Road Expert shows no \"Road Expert\""
shot dialog
eval "$(client_area "$dialog")"
echo "$X $Y $WIDTH $HEIGHT" >"$work/shots/dialog.box"
keys "$dialog" Escape
wait_window_gone "^Road Expert$" 10 || fail "Escape leaves \"Road Expert\" open"
expect_nothing_over_frame "the cancelled Road Expert"
quit_program_saving_nothing

"$python" - "$project" "$list" "$edit" <<'PY' || fail "the cancelled Road Expert changed the design step flags"
import configparser, sys
path, list_, edit = sys.argv[1:4]
ini = configparser.RawConfigParser()
ini.optionxform = str
ini.read(path)
kept = (ini.get("Vazuv", "AutoList", fallback=None), ini.get("Vazuv", "AutoEdit", fallback=None))
if kept != (list_, edit):
    sys.exit("AutoList and AutoEdit are %s, set %s" % (kept, (list_, edit)))
PY
echo "the Road Expert shows the road's design steps and writes nothing when cancelled"
