#!/usr/bin/env bash
# The Access Road's edge levels from the road mode's Road, Edges, Generate
# Levels: the road's design file holds a normal crown of 2 % on 3.5 m
# lanes up to 20 m and a rotation to one way at 6 % by 40 m. The range
# dialog opens on the road's range and layer; OK generates and lists every
# chainage of the range, each edge where the crossfalls put it below or
# above the centre line (the road has no vertical alignment levels yet, so
# the centre line lies at 0), as worked out here.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
open_road_with_edge_control
shot before
range=$(window_by_menu "^Range Details$" alt+r e g) || fail "Road, Edges, Generate Levels shows no range dialog"
expect_dialog_drawn before range "$range" 1500 "the range dialog"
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
expect_nothing_over_frame "the edge levels"
quit_program_saving_nothing

"$python" - "$report" <<'PY' || fail "the listing is not the road's edge levels: $(cat "$report")"
import re, sys
text = open(sys.argv[1]).read()
if not re.search(r"Edge Levels\s+Stored in\s+: Layer 5", text):
    sys.exit("no heading naming layer 5")
rows = re.findall(r"^\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})"
                  r"\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s*$", text, re.M)
def sheet(c):
    # The sheet's crossfalls: -2, -2 to 20 m, then to +6, -6 at 40 m.
    if c <= 20:
        return -2.0, -2.0
    t = min((c - 20) / 20, 1.0)
    return -2 + 8 * t, -2 - 4 * t
want = [5.0 * k for k in range(11)]
got = [float(r[0]) for r in rows]
if got != want:
    sys.exit("chainages %s listed, the range's are %s" % (got, want))
for r in rows:
    c, left_edge, left_width, left_fall, centre, right_fall, right_width, right_edge = map(float, r)
    sl, sr = sheet(c)
    # The left edge lies the sheet's left crossfall times its width from
    # the centre line, the right one likewise.
    expect = (sl * 3.5 / 100, 3.5, sl, 0.0, sr, 3.5, sr * 3.5 / 100)
    values = (left_edge, left_width, left_fall, centre, right_fall, right_width, right_edge)
    if any(abs(a - b) > 0.0015 for a, b in zip(values, expect)):
        sys.exit("at %.3f the listing has %s, the crossfalls give %s" % (c, values, expect))
print(len(rows))
PY
echo "the edge levels of the range listed, each chainage's edges where its crossfalls put them"
