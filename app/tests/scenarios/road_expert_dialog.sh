#!/usr/bin/env bash
# Road, Road Expert on the Access Road, its project flagging the horizontal
# alignment's edit, its coordination and the ground sections done and the
# steps after them to do, some with their dialogs: the dialog shows the
# eight steps, "done" beside the three the road holds, and the rest ticked
# to do next, with the dialogs of those flagged. Cancel closes it and the
# flags stay as they were.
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
# The rows as the dialog's table places them (262 by 186 dialog units): a
# "done" is dark text in the status column, a tick a dark mark in its box.
"$python" - "$work/shots/dialog.png" "$X" "$Y" "$WIDTH" "$HEIGHT" <<'PY' || fail "the Road Expert's rows are not the road's"
import sys
from PIL import Image
path, x, y, width, height = sys.argv[1], *map(int, sys.argv[2:6])
image = Image.open(path).convert("RGB")
sx, sy = width / 262, height / 186
def dark(x0, y0, x1, y1):
    box = (round(x + x0 * sx), round(y + y0 * sy), round(x + x1 * sx), round(y + y1 * sy))
    return sum(1 for p in image.crop(box).getdata() if max(p) < 90)
def column(x0, x1, top, bottom, mark):
    return "".join(mark if dark(x0, top + 14 * k, x1, bottom + 14 * k) > 8 else "." for k in range(8))
found = (column(150, 180, 33, 41, "d"), column(194, 206, 32, 42, "1"), column(230, 242, 32, 42, "1"))
# Edit, coordination and ground sections done; the rest to do, the dialogs
# of the vertical alignment, the superelevation and the template flagged.
wanted = ("ddd.....", "...11111", "...1.1.1")
if found != wanted:
    sys.exit("status, Do Next and Edit Data show %s, the road and its flags give %s" % (found, wanted))
PY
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
