#!/usr/bin/env bash
# The Access Road rated by Road, Vertical, Alignment Analysis: the dialog
# opens on the coordination range 0 to 1000 in its grid; "Add Range" asks
# for 50 to 200 in "Chainage Range", and the grid shows the three ranges
# the new one splits it into. OK asks for the sight distance settings, and
# the listing gives each range's visibility, bendiness and alignment
# constraint: the quarter turn at chainage 99.27 in the middle range, none
# in the first, and the last one beyond the road's end at 136.27 told so;
# the three ranges are stored in the road's design file.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
# The check's layers: the road's sections on layer 2 over the ground on 1.
set_project_setting "$project" Vazuv SightDist "300.0,1.5,0.25,0.0,0.0,2,1,0,0,2,0,0,1,-20,20"
open_found_road
dialog=$(window_by_menu "^Alignment Analysis$" alt+r v y) ||
  fail "Road, Vertical, Alignment Analysis shows no \"Alignment Analysis\""
shot opened
eval "$(client_area "$dialog")"
# The grid's frame in the dialog (170 by 172 units): its cells, right of
# the row numbers and below the headings.
cells=($((X + WIDTH * 30 / 170)) $((Y + HEIGHT * 35 / 172)) $((X + WIDTH * 160 / 170)) $((Y + HEIGHT * 140 / 172)))
click_screen $((X + WIDTH * 32 / 170)) $((Y + HEIGHT * 158 / 172))
range=$(wait_window "^Chainage Range$" 10) || fail "\"Add Range\" asks for no chainage range"
type_text "50"
keys "$range" Tab
type_text "200"
keys "$range" Return
wait_window_gone "^Chainage Range$" 10 || fail "OK leaves \"Chainage Range\" open"
# Two more rows of numbers in the grid's cells.
expect_pixels opened ranges "#000000" ">= 60" "the grid shows no ranges added" "${cells[@]}"
keys "$dialog" Return
settings=$(wait_window "^Sight distance check$" 10) || fail "OK in \"Alignment Analysis\" asks for no sight distance settings"
keys "$settings" Return
if manager=$(wait_window "^Print Manager$" 5); then
  keys "$manager" Return
fi
for _ in $(seq 1 100); do
  grep -q "Ac = .* kph" "$report" 2>/dev/null && [[ $(grep -c "Ac = .* kph" "$report") -ge 3 ]] && break
  sleep 0.2
done
wait_window_gone "^Alignment Analysis$" 10 || fail "\"Alignment Analysis\" stays open after the evaluation"
expect_nothing_over_frame "the alignment analysis"
"$python" - "$report" "$shared/Examples/Site.1.des" <<'PY' || fail "the listing or the stored ranges are wrong: $(cat "$report")"
import re, sys
text = open(sys.argv[1]).read()
ranges = re.findall(r"For Chainage Range: (\S+) - (\S+)\n.*?VISI = (\S+) m\n\s+Bendiness:\s+B = (\S+) deg/km\n(.*?)"
                    r"Ac = 12 - VISI/60 \+ 2B/45\n\s+Ac = (\S+) kph", text, re.S)
assert [(a, b) for a, b, *_ in ranges] == [("0.000", "50.000"), ("50.000", "200.000"), ("200.000", "1000.000")], ranges
for a, b, visi, bend, note, ac in ranges:
    assert abs(float(ac) - (12 - float(visi) / 60 + 2 * float(bend) / 45)) < 2e-3, (a, visi, bend, ac)
bends = [float(r[3]) for r in ranges]
# The quarter turn over the 86.27 m from 50 to the road's end.
assert abs(bends[1] - 90 / 86.27 * 1000) < 1e-3 and bends[0] == 0 and bends[2] == 0, bends
assert "beyond the road" not in ranges[0][4] and "beyond the road" in ranges[2][4], ranges
design = open(sys.argv[2]).read()
assert re.search(r"\[SpeedRanges\]\s*Line1=0\.000,50\.000\s*Line2=50\.000,200\.000\s*Line3=200\.000,1000\.000", design), design
PY
quit_program_saving_nothing
echo "Alignment Analysis split its range by the one added, rated the three ranges and stored them"
