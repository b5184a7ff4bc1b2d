#!/usr/bin/env bash
# Road, Setting Out on the Access Road over the range its design file keeps
# (20 to 60): List Sections gives the ground (layer 1) and the design
# (layer 2) the range dialogs open on; Profile Boards with "Spreadsheet
# output" writes the board file, which reads back as the report window
# lists it and as the design's outer batters give it; Offset Poles lists
# both string lines where the design's segments at the targets put them;
# Cross Check lists where the ground reaches the design's edge levels.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
set_road_range 20.000,60.000
for setting in "Vazuv BaseSurf 1" "Vazuv WorkSurf 1" "SetOut BatterBoard 1.5" "SetOut BoneDist 0.75" \
  "SetOut Offset 5,6" "SetOut Target 2,3" "SetOut Layer 0.1" "SetOut ListType 0"; do
  # shellcheck disable=SC2086
  set_project_setting "$project" $setting
done
open_found_road

# The list file once it holds a line matching $1 and has stopped growing,
# kept as $work/$2.txt.
listed_as() {
  local size=-1
  for _ in $(seq 1 100); do
    grep -q "$1" "$report" 2>/dev/null && break
    sleep 0.2
  done
  grep -q "$1" "$report" || fail "$2 lists no line matching '$1': $(cat "$report")"
  for _ in $(seq 1 40); do
    [[ $(stat -c %s "$report") == "$size" ]] && break
    size=$(stat -c %s "$report")
    sleep 1
  done
  tr -d '\r' <"$report" >"$work/$2.txt"
  : >"$report"
}
# OK in the dialog $2 (named $1), its window gone, and in the Print Manager
# when it asks.
accept_dialog() {
  local manager
  keys "$2" Return
  wait_window_gone "^$1$" 10 || fail "OK leaves \"$1\" open"
  if manager=$(wait_window "^Print Manager$" 5); then
    keys "$manager" Return
  fi
}

: >"$report"
dialog=$(window_by_menu "^Listing Details$" alt+r s l) || fail "Road, Sections, List Sections shows no \"Listing Details\""
accept_dialog "Listing Details" "$dialog"
listed_as "^  Station :- 60.000 " ground
dialog=$(window_by_menu "^Listing Details$" alt+r s l) || fail "Road, Sections, List Sections shows no \"Listing Details\""
# The layer box, after the range and the list type: layer 2.
keys "$dialog" Tab Tab Tab Down
accept_dialog "Listing Details" "$dialog"
listed_as "^  Station :- 60.000 " design

boards="$work/boards.lst"
range=$(window_by_menu "^Chainage Range$" alt+r o p) || fail "Road, Setting Out, Profile Boards shows no \"Chainage Range\""
# "Spreadsheet output", after the range and the layer to check ("Compare
# against" is not the boards').
keys "$range" Tab Tab Tab space
shot boards_range
keys "$range" Return
wait_window_gone "^Chainage Range$" 10 || fail "OK leaves the boards' \"Chainage Range\" open"
details=$(wait_window "^Profile/Batter Boards$" 10) || fail "the boards' range leads to no \"Profile/Batter Boards\""
keys "$details" Return
wait_window_gone "^Profile/Batter Boards$" 10 || fail "OK leaves \"Profile/Batter Boards\" open"
for _ in 1 2; do
  asked=$(wait_window "^(Print Manager|Select ASCII file to write to)$" 10) || fail "the boards ask for no board file"
  if [[ "$(xdotool getwindowname "$asked")" == "Print Manager" ]]; then
    keys "$asked" Return
    wait_window_gone "^Print Manager$" 10 || fail "OK leaves the Print Manager open"
    continue
  fi
  type_text "$boards"
  keys "$asked" Return
  break
done
listed_as "^      60.000 " boards
wait_file "$boards" 10 || fail "the boards wrote no $boards"

range=$(window_by_menu "^Chainage Range$" alt+r o o) || fail "Road, Setting Out, Offset Poles shows no \"Chainage Range\""
accept_dialog "Chainage Range" "$range"
poles=$(wait_window "^Poles at Distance from CL$" 10) || fail "the poles' range leads to no \"Poles at Distance from CL\""
accept_dialog "Poles at Distance from CL" "$poles"
listed_as "^       60.00 " poles

range=$(window_by_menu "^Chainage Range$" alt+r o c) || fail "Road, Setting Out, Cross Check shows no \"Chainage Range\""
shot cross_check_range
accept_dialog "Chainage Range" "$range"
listed_as "^        60.00 " cross_check
shot cross_checked
expect_nothing_over_frame "the setting-out listings"
quit_program_saving_nothing

"$python" - "$work" <<'PY' || fail "the setting-out listings are not the design's: $(cat "$work"/{boards,poles,cross_check}.txt)"
import csv, math, re, sys
work = sys.argv[1]
text = lambda name: open("%s/%s.txt" % (work, name)).read()
number = r"(-?\d+\.\d+)"

def sections(name):
    found = {}
    for block in re.split(r"^  Station :- ", text(name), flags=re.M)[1:]:
        chainage = float(block.split()[0])
        found[chainage] = [(float(m.group(1)), float(m.group(2))) for m in
                           re.finditer(r"^\s+\d+\s+%s\s+%s\s*$" % (number, number), block, re.M)]
    return found

ground, design = sections("ground"), sections("design")
chainages = [20.0 + 5 * k for k in range(9)]
for name, found in (("ground", ground), ("design", design)):
    if sorted(found) != chainages:
        sys.exit("the %s is listed at %s, the design file's range holds %s" % (name, sorted(found), chainages))
    if any(len(points) < 3 for points in found.values()):
        sys.exit("the %s has too few points: %s" % (name, found))

def close(a, b, within, what):
    if abs(a - b) > within:
        sys.exit("%s: %.4f, worked out %.4f" % (what, a, b))

# Profile boards: 1.5 m beyond each outermost batter's toe, nails 0.75 m
# above the batter carried on to the board.
board, boning = 1.5, 0.75
# The angles are listed in whole degrees.
value = r"(-?\d+(?:\.\d+)?)"
rows = re.findall(r"^  +(\d+\.\d{3})" + r" +" + value + (r" +" + value) * 5 + r"\n {12} *" + value
                  + (r" +" + value) * 5 + r"\s*$", text("boards"), re.M)
with open(work + "/boards.lst", newline="") as f:
    lines = list(csv.reader(f))
if lines[0] != ["Chg", "YCoord", "XCoord", "NailEle", "PoleOff", "Angle", "BankLen"]:
    sys.exit("the board file's header is %s" % lines[0])
if [float(r[0]) for r in rows] != chainages or len(lines) != 1 + 2 * len(chainages):
    sys.exit("boards listed at %s, %d file lines" % ([r[0] for r in rows], len(lines)))
for row, left, right in zip(rows, lines[1::2], lines[2::2]):
    c = float(row[0])
    label = "%d" % c
    if left[0] != label + "l" or right[0] != label + "r":
        sys.exit("at %.3f the file's labels are %s and %s" % (c, left[0], right[0]))
    points = design[c]
    for side, line, listed, (inner, outer) in (("left", left, row[1:7], (points[1], points[0])),
                                               ("right", right, row[7:13], (points[-2], points[-1]))):
        y, x, nail, pole, angle, bank = map(float, line[1:])
        offset, ang, dist, ly, lx, lz = map(float, listed)
        # The file carries what the report window lists, to more decimals.
        for got, shown, what in ((pole, offset, "pole offset"), (angle, ang, "angle"), (bank, dist, "bank length"),
                                 (y, ly, "Y"), (x, lx, "X"), (nail, lz, "nail level")):
            close(got, shown, 0.51 if what == "angle" else 0.0051, "%s %s at %.3f, file against report" % (side, what, c))
        # The batter's rise per metre outward, carried on to the board.
        run, rise = abs(outer[0] - inner[0]), outer[1] - inner[1]
        outward = rise / run
        close(pole, outer[0] + math.copysign(board, outer[0]), 0.002, "%s pole offset at %.3f" % (side, c))
        close(nail, outer[1] + outward * board + boning, 0.004, "%s nail level at %.3f" % (side, c))
        close(bank, math.hypot(run, rise) + math.hypot(outward * board, board), 0.004, "%s bank length at %.3f" % (side, c))
        # Positive for a batter falling away from the road.
        close(angle, -math.degrees(math.atan(outward)), 0.1, "%s angle at %.3f" % (side, c))
    # Both poles lie on the chainage's square across the road, as far apart
    # as their offsets; up to 60 m the road runs east along 4976 north from
    # 4945 east, and its centre line lies between the two.
    (yl, xl), (yr, xr) = (tuple(map(float, left[1:3])), tuple(map(float, right[1:3])))
    pl, pr = float(left[4]), float(right[4])
    close(math.hypot(yr - yl, xr - xl), pr - pl, 0.002, "the poles' distance apart at %.3f" % c)
    t = -pl / (pr - pl)
    centre = (yl + t * (yr - yl), xl + t * (xr - xl))
    on_line = [(4945 + c, 4976), (4976, 4945 + c)]
    if min(math.hypot(centre[0] - e, centre[1] - n) for e, n in on_line) > 0.003:
        sys.exit("at %.3f the centre line between the poles lies at %s, not at 4976 north, %.3f east" % (c, centre, 4945 + c))

# Offset poles 5 m left and 6 m right, string lines in the planes of the
# design's segments at 2 m left and 3 m right, 0.75 m up less the 0.1 m
# layer deduction; slopes outward from the centre line.
poles = text("poles")
if "Left Line" not in poles or "Right Line" not in poles:
    sys.exit("the poles are not listed as two lines")
rows = [tuple(map(float, r)) for r in re.findall(r"^  +(\d+\.\d{2})" + r" +(-?\d+\.\d+)" * 8 + r"\s*$", poles, re.M)]
if [r[0] for r in rows] != chainages:
    sys.exit("poles listed at %s" % [r[0] for r in rows])
def segment(points, t):
    for a, b in zip(points, points[1:]):
        if a[0] <= t < b[0]:
            return a, b
    sys.exit("no segment at %.3f in %s" % (t, points))
for c, pl, sl, el1, el2, er1, er2, sr, pr in rows:
    close(pl, -5, 0.005, "left pole at %.3f" % c)
    close(pr, 6, 0.005, "right pole at %.3f" % c)
    for target, slope, at_left, at_right, outward, what in ((-2, sl, el1, el2, -1, "left"), (3, sr, er1, er2, 1, "right")):
        a, b = segment(design[c], target)
        s = (b[1] - a[1]) / (b[0] - a[0])
        close(slope, outward * s * 100, 0.011, "%s line's slope at %.3f" % (what, c))
        close(at_left, s * (-5 - a[0]) + a[1] + 0.75 - 0.1, 0.003, "%s line at the left pole at %.3f" % (what, c))
        close(at_right, s * (6 - b[0]) + b[1] + 0.75 - 0.1, 0.003, "%s line at the right pole at %.3f" % (what, c))

# Cross check of the design (layer 2) against the ground (layer 1): at each
# side the design's edge point, and where the ground first reaches its
# level from that side's end.
# Its rows in fixed columns: chainage, left actual distance, the left
# side's 16 characters (theoretical distance and difference, or "not
# reached"), the right side's, the right actual distance.
rows = [(line[2:13], line[15:23], line[24:40], line[42:58], line[59:67])
        for line in text("cross_check").split("\n") if re.match(r"^ +\d+\.\d{2}  ", line)]
if [float(r[0]) for r in rows] != chainages:
    sys.exit("cross checked at %s" % [r[0] for r in rows])
# The first segment from that end that the level lies on; from the left a
# distance from the centre line, from the right an offset. With it how far
# the listed levels, to a millimetre, may move it.
def reach(ground, level, left):
    for a, b in zip(ground, ground[1:]):
        if a[1] < level <= b[1] or b[1] <= level < a[1]:
            along = abs(a[0] - b[0]) * (level - a[1]) / (b[1] - a[1])
            within = 0.006 + abs(a[0] - b[0]) * 0.0015 / abs(b[1] - a[1])
            return (abs(a[0]) - along if left else a[0] - along), within
    return None, 0
for c, acl, left, right, acr in rows:
    c, acl, acr = float(c), float(acl), float(acr)
    points = design[c]
    close(acl, abs(points[1][0]), 0.005, "left actual distance at %.3f" % c)
    close(acr, abs(points[-2][0]), 0.005, "right actual distance at %.3f" % c)
    for what, columns, level, scan, actual in (("left", left, points[1][1], ground[c], acl),
                                               ("right", right, points[-2][1], ground[c][::-1], acr)):
        at, within = reach(scan, level, what == "left")
        if at is None:
            if columns.strip() != "not reached":
                sys.exit("at %.3f the ground never reaches the %s edge's level, listed %r" % (c, what, columns))
            continue
        values = [float(v) for v in columns.split()]
        theoretical, diff = (values[0], values[1]) if what == "left" else (values[1], values[0])
        close(theoretical, at, within, "%s theoretical distance at %.3f" % (what, c))
        close(diff, actual - at, within, "%s difference at %.3f" % (what, c))
print(len(chainages))
PY
echo "the boards' file, the offset poles and the cross check follow the design over the design file's range"
