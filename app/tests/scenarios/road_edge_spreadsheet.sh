#!/usr/bin/env bash
# The Access Road's edge control data edited in the edge-level spreadsheet
# from the road mode's Road, Edges, Edit Control: the design file holds a
# normal crown of 2 % on 3.5 m lanes up to 20 m and a rotation to one way
# at 6 % by 40 m. With the spreadsheet given the focus (Vazuv
# EdgeSpreadFocus) the sheets open on top on those rows (the road's
# templates named as none, its empty sheets get no defaults); the left crossfall
# of the row at 20 m is typed as -3, and Generate Levels first asks to save
# the edited data: Yes writes the row to the design file, and the levels
# listed follow the typed crossfall, as worked out here.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
printf "[Vazuv]\nEdgeSpreadFocus=1\n" >>"$user_folder/Tevan6.INI"
open_road_with_edge_control
shot before
keys "$frame" alt+r e e
# The sheets are the frame's active window, over the road window.
for _ in $(seq 1 50); do
  [[ "$(xdotool getwindowname "$frame")" == *"[Edge Control Single Carriageway - Access Road]" ]] && break
  sleep 0.2
done
[[ "$(xdotool getwindowname "$frame")" == *"[Edge Control Single Carriageway - Access Road]" ]] ||
  fail "Road, Edges, Edit Control leaves the caption at: $(xdotool getwindowname "$frame")"
shot sheets
# The left crossfall of the row at 20 m clicked, which gives the sheets the
# keyboard too: the sheets stand maximised in the frame, their second row's
# "% Left" cell at (354, 241) of its client area.
eval "$(client_area "$frame")"
click_screen $((X + 354)) $((Y + 241))
keys "$frame" minus 3
keys "$frame" Return
shot typed

keys "$frame" alt+r e g
question=$(wait_window "^Data changed$" 10) || fail "Generate Levels does not offer the edited sheets for saving"
keys "$question" y
range=$(wait_window "^Range Details$" 10) || fail "Road, Edges, Generate Levels shows no range dialog after the save"
keys "$range" Return
if manager=$(wait_window "^Print Manager$" 5); then
  keys "$manager" Return
fi
wait_window_gone "^Range Details$" 10 || fail "OK leaves the range dialog open"
for _ in $(seq 1 50); do
  grep -q "50.000" "$report" 2>/dev/null && break
  sleep 0.2
done
shot listed
quit_program_saving_nothing

"$python" - "$design" "$report" <<'PY' || fail "the saved rows or the listing are not the typed crossfall's: $(cat "$report")"
import re, sys
design = open(sys.argv[1]).read().replace("\r", "")
grade = re.search(r"^\[SuperElevation_Grade\]\n((?:[^\[\n][^\n]*\n?)*)", design, re.M)
rows = [line for line in (grade.group(1).split("\n") if grade else []) if line.strip()]
want = ["0.000,-2.000,-2.000,0.000,0", "20.000,-3.000,-2.000,0.000,0", "40.000,6.000,-6.000,0.000,0",
        "60.000,6.000,-6.000,0.000,0"]
if rows != want:
    sys.exit("the design file's crossfalls are %s, the sheet's %s" % (rows, want))
text = open(sys.argv[2]).read()
listed = re.findall(r"^\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})"
                    r"\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s*$", text, re.M)
def sheet(c):
    # The sheet's crossfalls: left -2 to -3 by 20 m, then to +6 at 40 m;
    # right -2 to 20 m, then to -6.
    if c <= 20:
        return -2.0 - c / 20, -2.0
    t = min((c - 20) / 20, 1.0)
    return -3 + 9 * t, -2 - 4 * t
got = [float(r[0]) for r in listed]
if got != [5.0 * k for k in range(11)]:
    sys.exit("chainages %s listed" % got)
for r in listed:
    c, left_edge, left_width, left_fall, centre, right_fall, right_width, right_edge = map(float, r)
    sl, sr = sheet(c)
    expect = (sl * 3.5 / 100, 3.5, sl, 0.0, sr, 3.5, sr * 3.5 / 100)
    values = (left_edge, left_width, left_fall, centre, right_fall, right_width, right_edge)
    if any(abs(a - b) > 0.0015 for a, b in zip(values, expect)):
        sys.exit("at %.3f the listing has %s, the typed crossfalls give %s" % (c, values, expect))
PY
echo "the edited crossfall saved from the spreadsheet and its levels listed"
