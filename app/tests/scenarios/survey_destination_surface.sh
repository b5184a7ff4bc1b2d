#!/usr/bin/env bash
# "Destination Surface" in the real program, as Survey, Traverse, Reduce Flat
# asks it on the example project: the surface combo alone (no strings file
# outside MOSS mode), surface 2 chosen from it and OK (its activation asked
# when the project has it off). The reduction's adjusted stations are stored
# on surface 2, and the project keeps surface 2 as its [Terrain] BaseSurf,
# where the next import's dialog opens.
source "$(dirname "$0")/scenario_lib.sh" "$@"
remember_output_bar_height 620
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized

worked="$work/worked.txt"
"$python" "$source/survey/adjustments/tests/data/traverse_reference.py" flat 20 0.03 closed o adjust \
  origin=4700,4800 >"$worked" || fail "the hand-worked traverse cannot be made"
book="$work/traverse.dat"
sed -n 's/^row //p' "$worked" >"$book"
known() { awk -v n="$1" '$1 == "point" && $2 == n {printf "%.3f %.3f %.3f\n", $3, $4, $5}' "$worked"; }
load_traverse_book "$book"
enter_point() {
  local y x z
  read -r y x z < <(known "$1")
  enter_coordinate "$1" "$y" "$x" "$z"
}

: >"$report"
sleep 1
keys "$frame" Escape
keys "$frame" alt+u r f
dialog=$(wait_window "^Destination Surface$" 10) || fail "Reduce Flat asks no destination surface"
sleep 0.5
# The combo has the focus: the next surface down the list.
keys "$dialog" Down
shot dialog
keys "$dialog" Return
if box=$(wait_window "^Activate$" 3); then
  keys "$box" y
fi
wait_window_gone "^Destination Surface$" 10 || fail "OK leaves \"Destination Surface\" open"
enter_point A
enter_point B
answer_box Orientation n
print_manager_if_asked
enter_point R1
answer_box Adjustment y
answer_box Adjustment y
report_lists "^  Final Vertical Adjustments" "Survey, Traverse, Reduce Flat"
report_settled

quit_program_answering "^Save$" y "leaving asks nothing of the changed database"
stations=$(awk '$1 == "station" {print $2}' "$worked")
"$python" - "$database" $stations <<'PY' || fail "the adjusted stations are not on surface 2"
import sys
from point_database import read_points
points = read_points(sys.argv[1])
for name in sys.argv[2:]:
    if name not in points:
        sys.exit("station %s not stored" % name)
    if points[name][3] != 2:
        sys.exit("station %s stored on surface %d" % (name, points[name][3]))
print("%d stations on surface 2" % len(sys.argv[2:]))
PY
grep -qE '^BaseSurf *= *2' <(sed -n '/^\[Terrain\]/,/^\[/p' "$project") ||
  fail "the project keeps [Terrain] BaseSurf at '$(sed -n '/^\[Terrain\]/,/^\[/p' "$project" | grep BaseSurf)'"
