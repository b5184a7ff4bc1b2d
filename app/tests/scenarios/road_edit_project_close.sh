#!/usr/bin/env bash
# The example project closed (File, Close Project) while the Access Road's
# horizontal alignment is still open in its sheet (Road, Horizontal, Edit
# Alignment), edited to a transition of 10 m either side of its 25 m curve:
# the close offers to save the edit, the save to coordinate the road along
# it, and Yes coordinates the whole road with a listing file, its chainages
# up to the road's end as it now is, the transitions' and the curve's ends
# where a clothoid transition puts them as worked out here. Nothing else is
# saved.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
report_to_list_file
open_example_road

type_access_road_transitions 10
keys "$frame" alt+f c
question=$(wait_window "^Data Changed$" 10) || fail "closing the project with the changed sheet asks nothing"
keys "$question" y
offer=$(wait_window "^Coordinate$" 10) || fail "saving the edited alignment offers no coordination"
keys "$offer" y
details=$(wait_window "^Coordination Details$" 10) || fail "Yes to the coordination shows no coordination details"
coordination_details_to_spreadsheet "$details"
run_coordination_to_listing "$details" "$listing"
shot coordinated_closing
# The close goes on: nothing of the project is kept.
for _ in 1 2 3 4; do
  question=$(wait_window "^(Save|Vellmora CAD .*)$" 5) || break
  keys "$question" n
  sleep 1
done
quit_program_saving_nothing

"$python" - "$listing" <<'PY' || fail "the listing is not the road's: $(cat "$listing")"
import sys
import example_site
# A curve of 25 m between clothoids of 10 m.
ts, sc, cs, st, end = example_site.access_road_chainages(25.0, 10.0)
chainages = [float(line.split(",")[0]) for line in open(sys.argv[1]) if line.strip()]
for name, at in (("start", 0.0), ("TS", ts), ("SC", sc), ("CS", cs), ("ST", st), ("end", end)):
    if not any(abs(c - at) < 0.002 for c in chainages):
        sys.exit("the listing has no chainage %.3f (%s), it runs %s" % (at, name, chainages))
if abs(chainages[-1] - end) > 0.002:
    sys.exit("the listing ends at %.3f, the road at %.3f" % (chainages[-1], end))
print("%d chainages listed to %.3f" % (len(chainages), end))
PY
echo "the road coordinated whole along its edited alignment as the project closed"
