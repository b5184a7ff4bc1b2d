#!/usr/bin/env bash
# Road, Index, Graphical Skew Insert on the Access Road: "Graphical
# Chainage Insert" with a typed skew of 20 degrees, the new chainage's
# position clicked on the straight between chainages 10 and 15 and its
# insertion confirmed; the ground is read along the turned section line,
# the vertical levels, edges and template applied, and the section editor
# opens at the new chainage, its status naming it. The design file's range
# is as it was afterwards.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
report_to_list_file
start_program
find_example_project
design="$shared/Examples/Site.1.des"
template="$shared/Examples/Pave.tem"
printf '[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n[LeftLayerWorks]\n%s\n[RightLayerWorks]\n' \
  "Line1=0,-100,100,0,0.150,Surfacing" >"$template"
printf '%s\n' "[TemplateIndex]" "1,$template,Pave" "[LeftVertAlignment]" "0.000,100.000,0.000" \
  "40.000,103.000,0.000" "100.000,101.000,0.000" "[Carriageways]" "Dual=0" "[DesignCriteria]" "TRH_Method=0" \
  "[SuperElevation_Grade]" "0,-2,-2,0,0" "100,-2,-2,0,0" "[SuperElevation_Width]" "0,4,4" "100,4,4" \
  "[SuperElevation_Template]" "0,Pave" "100,Pave" >>"$design"
printf '[Vazuv]\nRange=0.000,100.000\n' >>"$design"
set_project_setting "$project" Vazuv InsertChainage "0,20"
set_project_setting "$project" Vazuv ApplyBaseSurf 1
set_project_setting "$project" Vazuv ApplyWorkSurf 2
set_project_setting "$project" Terrain BaseSurf 1
set_project_setting "$project" Terrain StoreSurf 1
set_project_setting "$project" Vazuv AutoEdit "0,0,0,0,0,0,0,0"
set_display_switches "$project" "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
open_found_road
shot road
view_from_site_boundary road

dialog=$(window_by_menu "^Graphical Chainage Insert$" alt+r i g) ||
  fail "Road, Index, Graphical Skew Insert shows no \"Graphical Chainage Insert\""
shot dialog
keys "$dialog" Return
wait_window_gone "^Graphical Chainage Insert$" 10 || fail "OK leaves the dialog open"
wait_prompt prompt || fail "no prompt for the new chainage's position"
# The straight runs east along northing 4976 from easting 4945 at chainage 0.
click_drawing 4957.5 4976
question=$(wait_window "^Insert Chainage$" 10) || fail "the position clicked asks no insertion"
keys "$question" Return
another=$(wait_window "^Insert another chainage$" 10) || fail "no question for another chainage"
keys "$another" n
if manager=$(wait_window "^Print Manager$" 20); then
  keys "$manager" Return
fi
mode_by_menu "[Access Road]" || fail "no section editor opens: $(xdotool getwindowname "$frame")"
sleep 2
shot editor
expect_nothing_over_frame "the section editor"
quit_program_saving_nothing
tr -d '\r' <"$report" >"$work/report.txt"
grep -q "Inserted :     12\.500 at 20" "$work/report.txt" || fail "no insertion at 12.500 listed: $(cat "$work/report.txt")"
grep -q "SECTION  12\.500" "$work/report.txt" || fail "the template was not applied at 12.500: $(cat "$work/report.txt")"
grep -q '^Range=0.000,100.000' <(tr -d '\r' <"$design") || fail "the design file's range is not as it was: $(grep Range "$design")"
echo "a skew section inserted at 12.500 with a skew of 20 degrees was designed and opened in the section editor"
