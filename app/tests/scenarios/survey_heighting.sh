#!/usr/bin/env bash
# Trigonometric heighting in Survey mode on the example project's spot
# heights, from Survey, Heighting: Forward (SH1 to SH25, both faces within
# the rejection limit), Simultaneous (SH5 and SH21 observed from each other),
# Mean Elevation (a new point MH1, typed in, from three known stations, its
# height saved) and Traverse (from MH1 over SH8 and SH18 to SH24, the
# misclosure spread and the heights added to the database). Every listed
# figure is checked against the same observations worked by hand, and the
# database saved at the end holds MH1, SH8 and SH18 at the heights worked.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
open_example_in_survey_mode sized
maximise_drawing_window

# The observations, and what they give worked by hand.
worked="$work/worked.txt"
"$python" - >"$worked" <<'PY'
import math
def spot(n):
    """SHn of the example: y, x on the 20 m grid from 4960, its height."""
    z = {1: 103.024, 2: 102.551, 5: 101.001, 8: 102.544, 14: 102.229, 18: 103.549, 21: 104.178, 22: 103.878,
         24: 102.584, 25: 102.009}[n]
    return 4960 + 20 * ((n - 1) % 5), 4960 + 20 * ((n - 1) // 5), z
def dms(d, m, s):
    return math.radians(d + m / 60 + s / 3600)
def curvature(d):
    # Refraction 0.13 on an earth of 6370 km.
    return (1 - 0.13) / (2 * 6370000) * d * d
def elevation(left, right):
    # The zenith pair's mean, with the index error taken out, as an elevation.
    return math.pi / 2 - (left - (left + right - 2 * math.pi) / 2)

# Forward: SH1 to SH25.
b, t = spot(1), spot(25)
d = math.dist(b[:2], t[:2])
dh = d * math.tan(elevation(dms(88, 30, 20), dms(271, 29, 45))) + 1.55 - 1.80 + curvature(d)
print("forward %.3f %.3f %.3f" % (d, curvature(d), dh))

# Simultaneous: SH5 and SH21, slope distance 113.2.
s1, s2 = spot(5), spot(21)
d = math.dist(s1[:2], s2[:2])
a1 = elevation(dms(89, 58, 30), dms(270, 1, 40))
a2 = elevation(dms(90, 1, 50), dms(269, 58, 20))
print("simul %.3f %.3f %.3f %.3f %.3f" % (d, curvature(d),
      d * math.tan(a1) + 1.50 - 1.45 + curvature(d), d * math.tan(a2) + 1.45 - 1.50 + curvature(d),
      113.2 * math.sin((a1 - a2) / 2) + 1.50 - 1.45))

# Mean elevation of MH1 from SH2, SH14 and SH22, each weighed by the
# inverse of its distance.
m = (5010.0, 4990.0)
known = [(2, -0.5), (14, -0.3), (22, 1.2)]
estimates = [(1 / (math.dist(m, spot(n)[:2]) / 1000), spot(n)[2] - diff) for n, diff in known]
H = sum(w * e for w, e in estimates) / sum(w for w, _ in estimates)
for (n, diff), (w, e) in zip(known, estimates):
    print("mean SH%d %.3f %.3f %.3f %.3f %.3f" % (n, spot(n)[2], diff, 1000 / w, e, H - e))
print("final %.3f" % H)

# Traverse MH1 - SH8 - SH18 - SH24: the misclosure at SH24 spread by distance.
legs = [(8, 0.1), (18, 0.9), (24, -1.1)]
places = [m] + [spot(n)[:2] for n, _ in legs]
distances = [math.dist(places[k], places[k + 1]) for k in range(3)]
# MH1 starts at the height saved, unrounded.
carried = H + sum(diff for _, diff in legs)
misclosure = spot(24)[2] - carried
print("misclosure %.3f %.3f" % (misclosure, sum(distances)))
height = H
for (n, diff), leg in zip(legs, distances):
    correction = leg / sum(distances) * misclosure
    height += diff + correction
    print("adjusted SH%d %.3f %.3f %.3f" % (n, leg, correction, height))
PY
row() { grep "^$1 " "$worked" | grep -E "${2:-.}" | head -1; }
# Numbers listed against numbers worked, to the last listed millimetre.
same_numbers() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    n = split(a, x, " "); m = split(b, y, " ")
    if (n != m) exit 1
    for (i = 1; i <= n; i++) if ((x[i] - y[i]) ^ 2 > 0.0011 ^ 2) exit 1
  }'
}
listed() { tr -d '\r' <"$report" | grep -E "$1" | tail -1; }

# The heighting dialog of caption $1 opened by the Heighting menu's key $2,
# its first field focused; the window in $dialog.
open_heighting() {
  dialog=$(menu_dialog "$1" alt+u h "$2") || fail "Survey, Heighting shows no \"$1\""
  keys "$dialog"
  sleep 0.3
}
# The point $1, then each station "name difference" after it, added by Enter.
fill_stations() {
  local station name difference
  fill_fields "$1"
  shift
  for station in "$@"; do
    read -r name difference <<<"$station"
    fill_fields "$name"
    retype "$difference"
    xdotool key Return
    sleep 0.5
  done
}

# Forward: base, target, instrument and target heights, the rejection limit
# (10 seconds), face left and face right; Process, then Close.
: >"$report"
open_heighting "Forward Heighting" f
fill_fields SH1 SH25 1.55 1.80 0.0010 88.3020 271.2945
keys "$dialog" Return
report_lists "^  SH25 " "Forward Heighting's Process"
line=$(listed "^  SH25 ")
read -r d c dh < <(row forward | cut -d' ' -f2-)
same_numbers "$(awk '{print $(NF-4), $(NF-1), $NF}' <<<"$line")" "$d $c $dh" ||
  fail "forward heighting lists '$line', worked by hand D $d, CR $c, height difference $dh"
grep -q "^  Verticals from SH1" <(tr -d '\r' <"$report") || fail "no heading of the base SH1: $(cat "$report")"
keys "$dialog" Escape
wait_window_gone "^Forward Heighting$" || fail "Close leaves Forward Heighting open"
echo "forward heighting SH1 to SH25: $dh"

# Simultaneous: station 1's name, readings and instrument height, then
# station 2's, the limit (20 seconds) and the slope distance.
open_heighting "Simultaneous Heighting" s
fill_fields SH5 89.5830 270.0140 1.50 SH21 90.0150 269.5820 1.45 0.0020 113.2
keys "$dialog" Return
report_lists "Simultaneous Reciprocal" "Simultaneous Heighting's Process"
read -r d c forward back reciprocal < <(row simul | cut -d' ' -f2-)
same_numbers "$(listed "^  SH5 " | awk '{print $(NF-4), $(NF-1), $NF}')" "$d $c $forward" ||
  fail "simultaneous heighting lists '$(listed "^  SH5 ")' from SH5, worked $d $c $forward"
same_numbers "$(listed "^  SH21 " | awk '{print $(NF-4), $(NF-1), $NF}')" "$d $c $back" ||
  fail "simultaneous heighting lists '$(listed "^  SH21 ")' from SH21, worked $d $c $back"
same_numbers "$(listed "Simultaneous Reciprocal" | awk '{print $3, $4}')" "113.200 $reciprocal" ||
  fail "the reciprocal result is '$(listed "Simultaneous Reciprocal")', worked $reciprocal"
keys "$dialog" Escape
wait_window_gone "^Simultaneous Heighting$" || fail "Cancel leaves Simultaneous Heighting open"
echo "simultaneous heighting SH5 and SH21: $reciprocal"

# Mean Elevation: the base, then each known station and its height
# difference, added by Enter; OK asks for MH1, which the database lacks.
open_heighting "Mean Heighting" m
fill_stations MH1 "SH2 -0.5" "SH14 -0.3" "SH22 1.2"
keys "$dialog" alt+o
enter_coordinate MH1 5010 4990 0
answer_box Save y
wait_window_gone "^Mean Heighting$" || fail "the saved height leaves Mean Heighting open"
report_lists "Final elevation for MH1" "Mean Heighting's OK"
while read -r _ name z difference distance estimate residual; do
  same_numbers "$(listed "^  $name +[0-9]" | awk '{print $2, $3, $4, $5, $6}')" "$z $difference $distance $estimate $residual" ||
    fail "mean heighting lists '$(listed "^  $name +[0-9]")', worked $z $difference $distance $estimate $residual"
done < <(grep "^mean " "$worked")
final=$(row final | cut -d' ' -f2)
same_numbers "$(listed "Final elevation for MH1" | awk '{print $NF}')" "$final" ||
  fail "the final elevation is '$(listed "Final elevation for MH1")', worked $final"
echo "mean elevation of MH1: $final"

# Traverse: from MH1, whose saved height it lists, over SH8 and SH18 to
# SH24; the adjustment added to the database.
open_heighting "Traverse Heighting" t
fill_stations MH1 "SH8 0.1" "SH18 0.9" "SH24 -1.1"
keys "$dialog" alt+o
answer_box Save y
report_lists "^  Distance .* m     Misclosure" "the height traverse's adjustment"
same_numbers "$(listed "^ +MH1 +[0-9.]+$" | awk '{print $2}')" "$final" ||
  fail "the traverse starts MH1 at '$(listed "^ +MH1 +[0-9.]+$")', not its saved height $final"
read -r misclosure total < <(row misclosure | cut -d' ' -f2-)
same_numbers "$(listed "^  Misclosure " | awk '{print $2}') $(listed "^  Distance  " | awk '{print $2}')" "$misclosure $total" ||
  fail "the traverse lists misclosure '$(listed "^  Misclosure ")' over '$(listed "^  Distance  ")', worked $misclosure over $total"
while read -r _ name distance correction height; do
  same_numbers "$(listed " to $name " | awk '{print $4, $6}')" "$distance $correction" ||
    fail "the adjustment lists '$(listed " to $name ")', worked distance $distance, correction $correction"
  same_numbers "$(listed "^ {60,}$name +[0-9.]+$" | awk '{print $2}')" "$height" ||
    fail "the adjustment gives $name '$(listed "^ {60,}$name +[0-9.]+$")', worked $height"
done < <(grep "^adjusted " "$worked")
echo "height traverse misclosure $misclosure over $total m, spread"

# The output bar drawn up by its top edge shows the adjustment.
draw_up_output_bar 520 >/dev/null
shot height_traverse

# Leaving saves the database; its points as the commands stored them.
quit_program_answering "^Save$" y "leaving asks nothing of the changed database"
"$python" - "$database" "$worked" <<'PY' || fail "the saved database does not hold the heights worked"
import sys
from point_database import read_points
points = read_points(sys.argv[1])
worked = [line.split() for line in open(sys.argv[2])]
def spot(n):
    return 4960 + 20 * ((n - 1) % 5), 4960 + 20 * ((n - 1) // 5)
want = {"MH1": (5010.0, 4990.0, float(next(w[1] for w in worked if w[0] == "final")))}
want.update({w[1]: spot(int(w[1][2:])) + (float(w[4]),) for w in worked if w[0] == "adjusted"})
for name, (y, x, z) in want.items():
    got = points.get(name)
    if got is None or abs(got[0] - y) > 1e-6 or abs(got[1] - x) > 1e-6 or abs(got[2] - z) > 0.0011:
        sys.exit("%s stored as %s, worked %.3f %.3f %.3f" % (name, got, y, x, z))
print("stored: " + ", ".join("%s %.3f" % (n, points[n][2]) for n in want))
PY
