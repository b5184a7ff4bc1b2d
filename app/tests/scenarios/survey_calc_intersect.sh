#!/usr/bin/env bash
# Intersection, resection and trilateration in Survey mode on the example
# project, through Survey, Calculations. An intersection of 30 and 330
# degrees from S1 and S2, which the database lacks and are typed in a
# hundred apart: C1 is listed 86.603 off the base and 50 along it, a hundred
# from each. A resection of R1 from directions to S1, S2 and C1 read with a
# circle turned by 23 17 40: R1 and the correction come back as a Gauss-
# Newton fit worked here from the listed stations puts them. R2, standing on
# the circle through S1, S2 and a typed-in S3 and read to the second, is
# refused with "Point lies on the danger circle" and not listed. A
# trilateration from S1 and S2 with 60 and 80: both solutions listed, the
# second adopted in "Point Adoption" and listed as adopted. The dialogs'
# pictures are taken beside their listings.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode sized
draw_up_output_bar 380 >/dev/null

# The calculation's dialog of caption $1 opened by the menu key $2, put
# above the listing at the screen's right; echoes the window.
open_calculation() {
  local dialog
  dialog=$(menu_dialog "$1" alt+u c "$2") || fail "Survey, Calculations shows no \"$1\""
  move_window "$dialog" 1040 60
  echo "$dialog"
}
close_calculation() {
  keys "$2" Escape
  wait_window_gone "^$1$" 10 || fail "Close leaves \"$1\" open"
}
listing="$work/listing.txt"

# Intersection: the first station's name has the focus.
: >"$report"
dialog=$(open_calculation "Intersection Calculation" i)
fill_fields S1 30 S2 330
xdotool key Return
enter_coordinate S1 5000 5000 0
enter_coordinate S2 5100 5000 0
report_lists "^  C1 " "the intersection"
sleep 0.5
shot intersection
close_calculation "Intersection Calculation" "$dialog"

# Resection of R1, the directions worked from where it is meant to stand.
read -r toS1 toS2 toC1 < <("$python" - <<'PY'
import math
def bearing(fy, fx, ty, tx):
    return math.degrees(math.atan2(ty - fy, tx - fx)) % 360
def packed(degrees):
    s = round(degrees * 3600)
    return "%d.%02d%02d" % (s // 3600, s // 60 % 60, s % 60)
ry, rx, turn = 5020.0, 4940.0, 23 + 17 / 60 + 40 / 3600
points = ((5000, 5000), (5100, 5000), (5050, 5000 + 50 * math.sqrt(3)))
print(*(packed((bearing(ry, rx, y, x) - turn) % 360) for y, x in points))
PY
)
dialog=$(open_calculation "Resection Calculation" r)
fill_fields S1 "$toS1" S2 "$toS2" C1 "$toC1" R1
xdotool key Return
report_lists "^  R1 .*Corr. Angle" "the resection"
sleep 0.5
shot resection
# R2 on the circle through S1, S2 and S3 (typed in at 5071.5, 4962.25), at
# 203.7 degrees about its centre, the circle turned by 41.2345 degrees.
read -r toS1 toS2 toS3 < <("$python" - <<'PY'
import math
def packed(degrees):
    s = round(degrees % 360 * 3600)
    return "%d.%02d%02d" % (s // 3600, s // 60 % 60, s % 60)
points = ((5000.0, 5000.0), (5100.0, 5000.0), (5071.5, 4962.25))
(ay, ax), (by, bx), (cy, cx) = points
d = 2 * (ay * (bx - cx) + by * (cx - ax) + cy * (ax - bx))
oy = ((ay**2 + ax**2) * (bx - cx) + (by**2 + bx**2) * (cx - ax) + (cy**2 + cx**2) * (ax - bx)) / d
ox = ((ay**2 + ax**2) * (cy - by) + (by**2 + bx**2) * (ay - cy) + (cy**2 + cx**2) * (by - ay)) / d
radius = math.hypot(ay - oy, ax - ox)
ry, rx = oy + radius * math.sin(math.radians(203.7)), ox + radius * math.cos(math.radians(203.7))
print(*(packed(math.degrees(math.atan2(y - ry, x - rx)) - 41.2345) for y, x in points))
PY
)
fill_fields S1 "$toS1" S2 "$toS2" S3 "$toS3" R2
xdotool key Return
enter_coordinate S3 5071.5 4962.25 0
box=$(wait_window "^Error$" 10) || fail "a station on the danger circle is not refused"
keys "$box" Return
wait_window_gone "^Error$" 10 || fail "the refusal's box stays"
close_calculation "Resection Calculation" "$dialog"

# Trilateration, the second solution adopted.
dialog=$(open_calculation "Trilateration Calculation" t)
fill_fields S1 60 S2 80 T1
xdotool key Return
adoption=$(wait_window "^Point Adoption$" 10) || fail "the trilateration offers no \"Point Adoption\""
report_lists "^  Point 2:" "the trilateration"
sleep 0.5
shot adoption
keys "$adoption" Down Return
wait_window_gone "^Point Adoption$" 10 || fail "OK leaves \"Point Adoption\" open"
report_lists "^  Adopted :-" "the adoption"
close_calculation "Trilateration Calculation" "$dialog"
report_settled

tr -d '\r' <"$report" >"$listing"
for title in "Intersection Calculations" "Resection Calculations" "Trilateration Calculations"; do
  grep -qx "  $title" "$listing" || fail "no \"$title\" listed: $(head -3 "$listing")"
done
"$python" - "$listing" <<'PY' || fail "the listing is not what the observations give: $(cat "$listing")"
import math, re, sys
listing = open(sys.argv[1]).read()

def point(name, text=listing):
    found = re.search(r"^  %s +(-?\d+\.\d{3}) +(-?\d+\.\d{3})" % re.escape(name), text, re.M)
    assert found, name + " not listed"
    return tuple(float(v) for v in found.groups())

def near(got, worked, what, tolerance=0.0011):
    assert all(abs(a - b) < tolerance for a, b in zip(got, worked)), (what, got, worked)

def angle(degrees):
    s = round(degrees * 3600) % (360 * 3600)
    return "%3d %02d %02d" % (s // 3600, s // 60 % 60, s % 60)

# Intersection: y then x, the base S1 to S2 along y.
intersection = listing.split("  Resection Calculations")[0]
c1 = point("C1", intersection)
near(c1, (5050.0, 5000 + 50 * math.sqrt(3)), "C1")
for name, direction in (("S1", 30), ("S2", 330)):
    assert re.search(r"^  %s +\S+ +\S+ +%s +100\.000$" % (name, angle(direction)), intersection, re.M), name
print("C1 listed at %.3f %.3f, a hundred from S1 and S2" % c1)

# Resection: the station and the turn of the circle fitted here by
# Gauss-Newton to the directions typed, from where R1 was meant to be.
resection = listing.split("  Resection Calculations")[1].split("  Trilateration Calculations")[0]
stations = [(5000.0, 5000.0), (5100.0, 5000.0), c1]
observed = []
for name in ("S1", "S2", "C1"):
    found = re.search(r"^  %s +\S+ +\S+ +(\d+) (\d\d) (\d\d) " % name, resection, re.M)
    assert found, name + " resection line"
    d, m, s = (int(v) for v in found.groups())
    observed.append(math.radians(d + m / 60 + s / 3600))
y, x, turn = 5020.0, 4940.0, math.radians(23)
for _ in range(20):
    rows, residuals = [], []
    for (sy, sx), o in zip(stations, observed):
        dy, dx = sy - y, sx - x
        r2 = dy * dy + dx * dx
        b = math.atan2(dy, dx)
        residuals.append((o + turn - b + math.pi) % (2 * math.pi) - math.pi)
        # d(bearing)/dy = -dx/r2, d(bearing)/dx = dy/r2; minus the turn.
        rows.append((-dx / r2, dy / r2, -1.0))
    # Three equations, three unknowns: solved by Cramer's rule.
    def det(m):
        return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
    full = det(rows)
    steps = []
    for k in range(3):
        m = [list(r) for r in rows]
        for i in range(3):
            m[i][k] = residuals[i]
        steps.append(det(m) / full)
    y, x, turn = y + steps[0], x + steps[1], turn + steps[2]
r1 = point("R1", resection)
near(r1, (y, x), "R1")
correction = re.search(r"Corr\. Angle +(\d+ \d\d \d\d)$", resection, re.M).group(1)
assert correction == angle(math.degrees(turn)).strip(), (correction, math.degrees(turn))
print("R1 listed at %.3f %.3f, corrected by %s, as fitted" % (r1 + (correction,)))
assert not re.search(r"^  R2 ", resection, re.M), "R2 on the danger circle listed"

# Trilateration: 60 from S1 and 80 from S2 cut at 48 either side of the base,
# 36 along it; the second (to +x) adopted.
trilateration = listing.split("  Trilateration Calculations")[1]
near(point("Point 1:", trilateration), (5036.0, 4952.0), "solution 1")
near(point("Point 2:", trilateration), (5036.0, 5048.0), "solution 2")
adopted = trilateration.split("  Adopted :-")[1]
near(point("T1", adopted), (5036.0, 5048.0), "T1 adopted")
print("T1 adopted at %.3f %.3f" % point("T1", adopted))
PY

quit_program_saving_nothing
