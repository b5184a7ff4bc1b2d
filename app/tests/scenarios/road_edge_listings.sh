#!/usr/bin/env bash
# The Access Road's edge listings from the road mode's Road, Edges menu: its
# design file holds a normal crown of 2 % on 3.5 m lanes up to 20 m and a
# rotation to one way at 6 % by 40 m. Review Control lists the four control
# points with "Constant" or "Varies" between them; after Generate Levels has
# stored the edges in layer 5, List Kerbs lists, over the range the dialog
# opens on, each chainage's edge points (the road has no kerbs and no
# vertical alignment levels, so the centre line lies at 0) as worked out
# here from the crossfalls.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
open_road_with_edge_control

# The list file once it holds a line matching $1, kept as $2.txt.
listed() {
  local pattern=$1 name=$2
  for _ in $(seq 1 50); do
    grep -q "$pattern" "$report" 2>/dev/null && break
    sleep 0.2
  done
  grep -q "$pattern" "$report" || fail "$name lists no line matching '$pattern': $(cat "$report")"
  tr -d '\r' <"$report" >"$work/$name.txt"
}
# The range dialog of a menu command accepted as it opens, then the report's
# destinations when they are asked.
accept_range() {
  local what=$1 range manager
  shift
  range=$(window_by_menu "^Range Details$" "$@") || fail "$what shows no range dialog"
  keys "$range" Return
  if manager=$(wait_window "^Print Manager$" 5); then
    keys "$manager" Return
  fi
  wait_window_gone "^Range Details$" 10 || fail "OK leaves the range dialog of $what open"
}

: >"$report"
keys "$frame" alt+r e r
accept_print_manager "Road, Edges, Review Control"
listed "^        60.000 " control
accept_range "Road, Edges, Generate Levels" alt+r e g
listed "^     50.000 " levels
: >"$report"
accept_range "Road, Edges, List Kerbs" alt+r e k
listed "^     50.000 |" kerbs
shot listed
expect_nothing_over_frame "the edge listings"
quit_program_saving_nothing

"$python" - "$work/control.txt" "$work/kerbs.txt" <<'PY' || fail "the edge listings are not the road's: $(cat "$work/control.txt" "$work/kerbs.txt")"
import re, sys
control = open(sys.argv[1]).read().split("\n")
kerbs = open(sys.argv[2]).read().split("\n")

# The control points as the design file gives them: the sheet's left
# crossfall (the fall to the left), the right one, widths 3.5 m, no template.
points = [(0, -2, -2), (20, -2, -2), (40, 6, -6), (60, 6, -6)]
want = ["  Edge Control Data", "  =================", "",
        "      Chainage  % Left   % Right  Round   W. Left W. Right Temp.",
        "  ============ ======== ======== ======= ======== ======== =====", ""]
for i, (c, left, right) in enumerate(points):
    if i:
        before = points[i - 1]
        want.append("  %10s" % ("Varies" if (left, right) != before[1:] else "Constant"))
    want.append("  %12.3f %8.3f %8.3f %7.3f %8.3f %8.3f  %s" % (c, left, right, 0, 3.5, 3.5, ""))
want.append("")
start = control.index("  Edge Control Data") if "  Edge Control Data" in control else sys.exit("no control heading")
if control[start:start + len(want)] != want:
    sys.exit("control listing %s, want %s" % (control[start:start + len(want)], want))

heading = ["", "  Kerb Data", "  =========", "",
           "       Stn. |%-30s |%-30s" % ("LEFT", "RIGHT"),
           "            |%-10s |%-18s|%-10s |%-18s|" % ("", "Carriageway Edge", "", "Carriageway Edge"),
           "            |%-10s |%-8s %-9s|%-10s |%-8s %-9s|" % ("Kerb", "Offset", "Elevation", "Kerb", "Offset",
                                                              "Elevation"),
           "  ----------|------------------------------|------------------------------|"]
start = kerbs.index("  Kerb Data") - 1 if "  Kerb Data" in kerbs else sys.exit("no kerb heading")
if kerbs[start:start + len(heading)] != heading:
    sys.exit("kerb heading %s, want %s" % (kerbs[start:start + len(heading)], heading))
number = r"([ \-\d.]{%d})"
line = re.compile(r"^  %s \|(.{10}) %s %s \|(.{10}) %s %s \|$" % (number % 9, number % 8, number % 9,
                                                                number % 8, number % 9))
rows = [line.match(l) for l in kerbs[start + len(heading):] if l]
if not all(rows):
    sys.exit("kerb lines out of their columns: %s" % kerbs[start + len(heading):])
def sheet(c):
    # -2, -2 to 20 m, then to +6, -6 at 40 m.
    if c <= 20:
        return -2.0, -2.0
    t = min((c - 20) / 20, 1.0)
    return -2 + 8 * t, -2 - 4 * t
got = [float(r.group(1)) for r in rows]
if got != [5.0 * k for k in range(11)]:
    sys.exit("chainages %s listed, the range's are 0 to 50 every 5" % got)
for r in rows:
    c = float(r.group(1))
    sl, sr = sheet(c)
    if r.group(2).strip() or r.group(5).strip():
        sys.exit("at %.3f a kerb is named on a road without kerbs" % c)
    values = [float(r.group(k)) for k in (3, 4, 6, 7)]
    expect = [-3.5, sl * 3.5 / 100, 3.5, sr * 3.5 / 100]
    if any(abs(a - b) > 0.0015 for a, b in zip(values, expect)):
        sys.exit("at %.3f the edge points are %s, the crossfalls give %s" % (c, values, expect))
print(len(rows))
PY
echo "the edge control data listed point by point, and the edge points the levels stored over the range"
