#!/usr/bin/env bash
# Road, Sections, Section Wizard, Point Removal on the Access Road: the
# wizard opens on its process page (the range, the process layer 1, stored
# to layer 4, details by offset over the whole range, Next shown), Next goes
# to the removal's details page with the saved offsets -5 to 5, Finish walks
# the range, lists each chainage's pair under "  Point Removal" and stores
# the ground without its points between the offsets.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
set_project_setting "$project" Vazuv BaseSurf 1
set_project_setting "$project" Vazuv WorkSurf 4
set_project_setting "$project" Vazuv ManipSwitch "1,0,0,1,0"
set_project_setting "$project" Vazuv Process "-5.000,5.000,-1,1"
printf '[Vazuv]\nRange=0,40\n' >>"$shared/Examples/Site.1.des"
open_found_road
: >"$report"
shot before
wizard=$(window_by_menu "^Section Wizard$" alt+r s w r) ||
  fail "Road, Sections, Section Wizard, Point Removal shows no \"Section Wizard\""
shot process_page
eval "$(client_area "$wizard")"
# The page's fields, labels and group boxes drawn over the road's view.
drawn=$(differing_pixels before process_page "$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT)))
(( drawn > 5000 )) || fail "the process page shows next to nothing ($drawn pixels drawn)"
keys "$wizard" alt+n
shot details_page
changed=$(differing_pixels process_page details_page "$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT)))
(( changed > 500 )) || fail "Next left the process page shown ($changed pixels changed)"
# Finish stands where Next stood, the second button from the left along
# the foot of the sheet.
eval "$(client_area "$wizard")"
click_screen $((X + 135)) $((Y + HEIGHT - 22))
wait_window_gone "^Section Wizard$" 10 || fail "Finish leaves the wizard open"
accept_print_manager "the point removal"
for _ in $(seq 1 50); do
  grep -q "^  Station :- " "$report" 2>/dev/null && break
  sleep 0.2
done
grep -q "^  Point Removal" "$report" || fail "the removal wrote no report: $(cat "$report")"
grep -q "^  =============" "$report" || fail "the title has no underline: $(cat "$report")"
"$python" - "$report" <<'PY' || fail "the listing is not the removal's: $(cat "$report")"
import re, sys
text = open(sys.argv[1]).read()
stations = re.findall(r"^  Station :- ([0-9.]+)", text, re.M)
if not stations:
    sys.exit("no chainage listed")
if any(not 0 <= float(s) <= 40 for s in stations):
    sys.exit("a chainage outside 0 to 40: %s" % stations)
# The stored side (right column) keeps no offset strictly between -5 and 5.
for line in text.splitlines():
    m = re.match(r"^.{28}\s+\d+\s+(-?[0-9.]+)\s+(-?[0-9.]+)$", line)
    if m and -5 < float(m.group(1)) < 5:
        sys.exit("offset %s kept: %s" % (m.group(1), line))
PY
quit_program_saving_nothing
echo "the wizard walked the range from its process page and details page and removed the points between the offsets"
