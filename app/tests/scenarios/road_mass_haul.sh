#!/usr/bin/env bash
# Road, Areas and Volumes, Mass Haul on the Access Road once Apply Template
# has worked its sections: "Volume Calculation Details" with its
# spreadsheet box ticked asks for the file, lists the range and comes back
# for the next one, where "Results to Output" closes the listing with its
# totals. The file's intervals and mass haul ordinates, and the totals, are
# those the template run's own listing of each section's areas and strip
# lengths gives by end areas, topsoil 0.2 m and no compaction.
source "$(dirname "$0")/scenario_lib.sh" "$@"
road_steps_alone
start_reporting_on_example_project
template="$shared/Examples/Layers.tem"
printf '[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n[LeftLayerWorks]\nLine1=0,-100,100,0,0.04,Surfacing\n' >"$template"
printf '[TemplateIndex]\n1,%s,Layers\n' "$template" >>"$shared/Examples/Site.1.des"
set_road_range 0,100
set_project_setting "$project" Vazuv WorkSurf 2
set_project_setting "$project" Vazuv BaseSurf 1
open_found_road
apply_templates_over_range
for _ in $(seq 1 100); do
  grep -q "SECTION" "$report" 2>/dev/null && break
  sleep 0.2
done
sections="$work/sections.txt"
cp "$report" "$sections"
: >"$report"

dialog=$(window_by_menu "^Volume Calculation Details$" alt+r a m) ||
  fail "Road, Areas and Volumes, Mass Haul shows no \"Volume Calculation Details\""
eval "$(client_area "$dialog")"
# "Spreadsheet output" stands at 7..127 by 134..144 of the dialog's 217 by 193 units.
click_screen $((X + WIDTH * 12 / 217)) $((Y + HEIGHT * 139 / 193))
shot details
keys "$dialog" Return
file="$work/masshaul.lst"
name_file "Save volume calculation as" "$file"
if manager=$(wait_window "^Print Manager$" 5); then
  keys "$manager" Return
fi
# The range listed, the dialog comes back for the next one.
for _ in $(seq 1 50); do
  [[ "$(xdotool search --onlyvisible --name '^Volume Calculation Details$' 2>/dev/null | head -1)" != "" ]] && break
  sleep 0.2
done
again=$(wait_window "^Volume Calculation Details$" 10) || fail "the listing does not come back for the next range"
shot continuing
eval "$(client_area "$again")"
# "Results to Output" at 7..87 by 150..164.
click_screen $((X + WIDTH * 47 / 217)) $((Y + HEIGHT * 157 / 193))
wait_window_gone "^Volume Calculation Details$" 10 || fail "\"Results to Output\" leaves the dialog open"
# The totals go to the report's destination as it is set up again.
if manager=$(wait_window "^Print Manager$" 5); then
  keys "$manager" Return
fi
for _ in $(seq 1 100); do
  grep -q "of topsoil to be stripped" "$report" 2>/dev/null && break
  sleep 0.2
done
shot totals
quit_program_saving_nothing

"$python" - "$sections" "$report" "$file" <<'PY' || fail "the mass haul is not the sections' areas by end areas"
import re, sys
sections_text, report, csv = (open(p).read() for p in sys.argv[1:4])
# Each section's chainage, areas and strip lengths as the template run listed them.
stations = []
for block in sections_text.split("  SECTION  ")[1:]:
    chainage = float(block.split()[0])
    areas = re.search(r"Areas\s+(-?\d+\.\d+)\s+(-?\d+\.\d+)", block)
    strips = re.search(r"Strip len\.\s*(-?\d+\.\d+)\s+(-?\d+\.\d+)", block)
    if areas and strips:
        stations.append((chainage, *map(float, areas.groups()), *map(float, strips.groups())))
stations = [s for s in stations if 0 <= s[0] <= 100]
if len(stations) < 3:
    sys.exit("the template run listed %d sections" % len(stations))
if max(max(s[1], s[2]) for s in stations) <= 0:
    sys.exit("no section has areas")
depth, factor = 0.2, 100.0
rows = [[float(v) for v in line.split(",")] for line in csv.split("\n") if line.strip()]
if len(rows) != len(stations):
    sys.exit("%d file lines for %d sections:\n%s" % (len(rows), len(stations), csv))
ordinate = 0.0
cut_available = fill_total = 0.0
expected = [(stations[0][0], 0.0, 0.0, 0.0)]
for a, b in zip(stations, stations[1:]):
    length = b[0] - a[0]
    vc, vf = length * (a[1] + b[1]) / 2, length * (a[2] + b[2]) / 2
    tc, tf = length * (a[3] + b[3]) * depth / 2, length * (a[4] + b[4]) * depth / 2
    final_cut = (vc - tc) * factor / 100 if vc > tc else 0.0
    final_fill = vf + tf + (tc - vc if vc <= tc else 0.0)
    ordinate += final_fill - final_cut
    cut_available += final_cut
    fill_total += final_fill
    expected.append((b[0], -ordinate, final_cut, final_fill))
for got, want in zip(rows, expected):
    # The areas are listed to the millimetre: a metre-wide error over the interval.
    if abs(got[0] - want[0]) > 0.0015 or any(abs(g - w) > 0.05 for g, w in zip(got[1:], want[1:])):
        sys.exit("file line %s, not %s" % (got, want))
available = float(re.search(r"(-?\d+\.\d+) cu\.m\. Cut available for fill", report).group(1))
fill = float(re.search(r"(-?\d+\.\d+) cu\.m\. Total fill\.", report).group(1))
if abs(available - cut_available) > 0.05 or abs(fill - fill_total) > 0.05:
    sys.exit("totals %.2f available, %.2f fill; by hand %.2f, %.2f" % (available, fill, cut_available, fill_total))
if "Mass Haul" not in report:
    sys.exit("no mass haul heading:\n" + report)
print(len(rows))
PY
echo "the mass haul's file and totals are the template run's section areas by end areas"
