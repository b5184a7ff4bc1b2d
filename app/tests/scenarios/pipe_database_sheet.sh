#!/usr/bin/env bash
# A pipe database made from the pipe database sheet as a user makes one: the
# sheet opened from a user's menu item, a new database added from its bar,
# one pipe typed cell by cell, the sheet closed with its changes saved. The
# table reads back in dbfread with the typed values in their fields, and the
# project lists the database.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
# The terrain mode's menu has no item for the sheet (the design environment's
# Pipes menu has): a user's menu file adds one.
add_terrain_model_items "&Pipe Databases...|EDITPIPEDBASE|Edit the pipe databases"
start_program
find_example_project
open_project "$project"
terrain_mode

keys "$frame" alt+t m p
sleep 3
shot sheet
# The sheet opens in the frame's first place for a window: its bar's
# "Add New Database", its first cell and its close box lie so far from the
# frame's client area whatever frames the frame.
eval "$(client_area "$frame")"
click_screen $((X + 464)) $((Y + 274))
add=$(wait_window "^Add new Pipe Database$" 10) || fail "Add New Database shows no dialog"
table="$work/Cables.dbf"
type_text "$table"
keys "$add" Tab Tab
type_text "Cables"
keys "$add" Return
wait_window_gone "^Add new Pipe Database$" 10 || fail "OK leaves the new database's dialog open"
sleep 1
click_screen $((X + 268)) $((Y + 347))
for value in P1 100.5 200.25 98.1 110.5 190.25 97.6; do
  type_text "$value"
  keys "$frame" Tab
done
shot typed
click_screen $((X + 607)) $((Y + 228))
confirm=$(wait_window "^Confirm$" 10) || fail "closing the changed sheet asks nothing"
keys "$confirm" y
wait_window_gone "^Confirm$" 10 || fail "Yes leaves the question open"
sleep 2
expect_nothing_over_frame "the sheet's save"
quit_program_answering "^Save$" n
wait_file "$table" || fail "the sheet's save wrote no $table"

"$python" - "$table" <<'PY' || fail "the table does not hold the typed pipe"
import sys
import dbfread
rows = [dict(r) for r in dbfread.DBF(sys.argv[1])]
if len(rows) != 1:
    sys.exit("%d rows: %s" % (len(rows), rows))
want = {"NAME": "P1", "Y1": 100.5, "X1": 200.25, "INVERT1": 98.1, "Y2": 110.5, "X2": 190.25, "INVERT2": 97.6}
wrong = {k: rows[0].get(k) for k, v in want.items() if rows[0].get(k) != v}
if wrong:
    sys.exit("fields %s, typed %s" % (wrong, want))
PY
grep -A20 '^\[PipeDatabase\]' "$project" | grep -q "=Cables,$table$" ||
  fail "the project does not list the database: $(grep -A3 '^\[PipeDatabase\]' "$project")"
echo "a pipe database made, typed and saved from the pipe database sheet"
