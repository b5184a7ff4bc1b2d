#!/usr/bin/env bash
# Polar calculations in Survey mode on the example project: Survey,
# Calculations, Polar; a Field polar with its height from the base P1, which
# the database lacks and is typed in, then a second one from the same base
# under the advanced name C2. Each new point is listed where the slope
# distance brought to the horizontal and to sea level, the orientation and
# the trigonometric height (with curvature and refraction) put it, worked
# here from the observations; the dialog's picture is taken beside the
# listing. Then the join from P1 to C2 gives that direction and distance
# back.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
open_example_in_survey_mode sized
draw_up_output_bar 380 >/dev/null

: >"$report"
dialog=$(menu_dialog "Polar Calculation" alt+u c p) || fail "Survey, Calculations, Polar shows no \"Polar Calculation\""
# Above the listing, at the screen's right.
move_window "$dialog" 1180 60
# The base name has the focus; Field opens the vertical and orientation
# angles and the height box, the box the two heights.
retype P1
xdotool key Tab space Tab
retype 45.3020
xdotool key Tab
retype 25.450
xdotool key Tab
retype 88.1500
xdotool key Tab
retype 0.0130
xdotool key Tab
retype C1
xdotool key Tab space Tab
retype 1.55
xdotool key Tab
retype 1.8
xdotool key Return
enter_coordinate P1 4980 4990 102.4
report_lists "^ *C1 " "the first Process"
# The focus is back on the base name: the direction is two fields on, the
# slope distance after it, long enough that the reduction to sea level and
# the curvature and refraction show in the listed millimetres.
keys "$dialog" Tab Tab
retype 120.0000
xdotool key Tab
retype 2545.000
xdotool key Return
report_lists "^ *C2 " "the second Process"
sleep 0.5
shot calculation
keys "$dialog" Escape
wait_window_gone "^Polar Calculation$" 10 || fail "Close leaves \"Polar Calculation\" open"

# The join from the base back to the second new point: the polar's oriented
# direction and reduced distance again.
dialog=$(menu_dialog "Join Calculations" alt+u c j) || fail "Survey, Calculations, Join shows no \"Join Calculations\""
retype P1
xdotool key Tab
retype C2
xdotool key Return
report_lists "^  Join$" "the join"
keys "$dialog" Escape
wait_window_gone "^Join Calculations$" 10 || fail "Close leaves \"Join Calculations\" open"
report_settled

tr -d '\r' <"$report" >"$work/listing.txt"
grep -q "^  Polar Calculations$" "$work/listing.txt" || fail "no title listed: $(head -3 "$work/listing.txt")"
[[ $(grep -c "^  Polar$" "$work/listing.txt") == 2 ]] || fail "not two Standard polars listed: $(cat "$work/listing.txt")"
# Each new point as worked from the observations, to the millimetre.
"$python" - "$work/listing.txt" <<'PY' || fail "the listing is not what the observations give: $(cat "$work/listing.txt")"
import math, re, sys
listing = open(sys.argv[1]).read()

def dms(packed):
    degrees = int(packed)
    minutes = int(round((packed - degrees) * 100, 6))
    seconds = round(((packed - degrees) * 100 - minutes) * 100, 4)
    return math.radians(degrees + minutes / 60 + seconds / 3600)

yb, xb, hb = 4980.0, 4990.0, 102.4
zenith, orientation = dms(88.15), dms(0.0130)
for name, observed, slope in (("C1", 45.3020, 25.45), ("C2", 120.0, 2545.0)):
    level = slope * math.sin(zenith)
    mean = hb + level / math.tan(zenith) / 2
    h = level - level * mean / 6373000
    theta = dms(observed) + orientation
    y, x = yb + h * math.sin(theta), xb + h * math.cos(theta)
    z = hb + 1.55 - 1.8 + h / math.tan(zenith) + (1 - 0.13) / (2 * 6370000) * h * h
    found = re.search(r"^ {21}%s +(\S+) +(\S+) +(\S+)$" % name, listing, re.M)
    assert found, name + " not listed"
    listed = [float(v) for v in found.groups()]
    for got, worked in zip(listed, (y, x, z)):
        assert abs(got - worked) < 0.0011, (name, listed, (y, x, z))
    seconds = round(math.degrees(theta) * 3600)
    angle = "%3d %02d %02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)
    assert re.search(r"^  P1 +to %s +%s +%.3f +field$" % (name, angle, h), listing, re.M), name + " observation"
    print("%s listed at %.3f %.3f %.3f as worked" % (name, *listed))
# The join block under its title: base and its direction, target and distance.
join = re.search(r"^  Join Calculations\n  =================\n\n  Join\n(.*)\n(.*)\n", listing, re.M)
assert join, "no join block"
seconds = round(math.degrees(theta) * 3600)
angle = "%3d %02d %02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)
assert join.group(1) == "     %-16s  %12.3f  %12.3f          %s" % ("P1", yb, xb, angle), join.group(1)
listed = join.group(2).split()
assert listed[0] == "C2" and abs(float(listed[1]) - y) < 0.0011 and abs(float(listed[2]) - x) < 0.0011, listed
assert abs(float(listed[3]) - h) < 0.0011, listed
print("join P1 to C2 listed %s %s as worked" % (angle, listed[3]))
PY

quit_program_saving_nothing
