#!/usr/bin/env bash
# Points entered, edited and deleted in Survey mode on the example project,
# from Survey, Points. Enter Point: the constants 1000, 2000 and 100 in
# "Constants", then in "Survey Point Entry" the point ENT1 typed as 1, 2 and
# 3 and added twice: listed twice at 1001, 2002 and 103. Edit Point: ENT1
# searched in "Point Details" (its picture taken) and its height changed,
# "Previous" and "Altered" listed. Delete Point: ENT1 found in "Single Point
# Deletion" and deleted, listed with its height. Delete Batch through the
# filter of the names ENT*: the other ENT1 listed and removed. The saved
# database holds the example's points as they were and no ENT1.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
cp "$database" "$work/before.dtm"
set_project_setting "$project" Terrain NameFilt "ENT*,--,--,--,--,NONE,--,--,--,--,8192"
open_example_in_survey_mode sized
maximise_drawing_window

# The report's lines as listed, without carriage returns.
listed() { tr -d '\r' <"$report"; }
# A point line: name, the two coordinates in either order, height, surface.
point_line() { echo "^ +$1 +($2 +$3|$3 +$2) +$4 +1\$"; }

: >"$report"
keys "$frame" alt+u p e
dialog=$(wait_window "^Constants$" 10) || fail "Survey, Points, Enter Point shows no \"Constants\""
sleep 0.5
fill_fields 1000 2000 100
keys "$dialog" Return
print_manager_if_asked
dialog=$(wait_window "^Survey Point Entry$" 10) || fail "the constants lead to no \"Survey Point Entry\""
sleep 0.5
fill_fields ENT1 1 2
retype 3
xdotool key Return
sleep 0.5
xdotool key Return
sleep 0.5
keys "$dialog" Escape
wait_window_gone "^Survey Point Entry$" 10 || fail "Close leaves \"Survey Point Entry\" open"
report_settled
added=$(listed | grep -E -c "$(point_line ENT1 1001.000 2002.000 103.000)") || true
[[ $added == 2 ]] || fail "ENT1 is listed $added times: $(listed)"
echo "ENT1 entered twice with the constants: $(listed | grep ENT1 | head -1 | tr -s ' ')"

: >"$report"
dialog=$(menu_dialog "Point Details" alt+u p d) || fail "Survey, Points, Edit Point shows no \"Point Details\""
sleep 0.5
retype ENT1
xdotool key alt+s
sleep 0.5
# The focus stays on the name: past the button, y and x to the height.
xdotool key Tab Tab Tab Tab
retype 50.5
shot point_details
xdotool key Return
sleep 0.5
keys "$dialog" Escape
wait_window_gone "^Point Details$" 10 || fail "Close leaves \"Point Details\" open"
report_settled
listed | grep -E -q "^  Previous: ENT1 +(1001\.000 +2002\.000|2002\.000 +1001\.000) +103\.000  1$" ||
  fail "no Previous line: $(listed)"
listed | grep -E -q "^   Altered: ENT1 +(1001\.000 +2002\.000|2002\.000 +1001\.000) +50\.500  1$" ||
  fail "no Altered line: $(listed)"
echo "ENT1 edited: $(listed | grep Altered | tr -s ' ')"

: >"$report"
dialog=$(menu_dialog "Single Point Deletion" alt+u p l) || fail "Survey, Points, Delete Point shows no \"Single Point Deletion\""
sleep 0.5
retype ENT1
xdotool key Return
sleep 0.5
xdotool key alt+d
sleep 0.5
keys "$dialog" Escape
wait_window_gone "^Single Point Deletion$" 10 || fail "Close leaves \"Single Point Deletion\" open"
report_settled
listed | grep -E -q "^  ENT1 +(1001\.000 +2002\.000|2002\.000 +1001\.000) +(50\.500|103\.000)  1$" ||
  fail "the deleted point is not listed: $(listed)"
deleted=$(listed | grep ENT1 | grep -E -o "(50\.500|103\.000)")
echo "one ENT1 deleted (height $deleted)"

: >"$report"
keys "$frame" alt+u p b
answer_box Filter Return
print_manager_if_asked
report_lists "Batch Coordinate Deletion" "Delete Batch"
report_settled
[[ $(listed | grep -c ENT1) == 1 ]] || fail "the batch deletion lists: $(listed)"
listed | grep -q "$deleted" && fail "the batch deletion met the point deleted already: $(listed)"
echo "the other ENT1 deleted by the filter: $(listed | grep ENT1 | tr -s ' ')"

quit_program_keeping_database
"$python" - "$work/before.dtm" "$database" <<'PY' || fail "the saved database is not the example's"
import sys
from collections import Counter
from point_database import point_list
before, after = Counter(point_list(sys.argv[1])), Counter(point_list(sys.argv[2]))
if before != after:
    sys.exit("gained %s, lost %s" % (list((after - before).elements()), list((before - after).elements())))
print("the saved database holds the example's %d points and no ENT1" % sum(after.values()))
PY
