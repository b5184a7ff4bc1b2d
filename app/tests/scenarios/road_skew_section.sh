#!/usr/bin/env bash
# Road, Chainage Index, Graphical Skew Insert on the Access Road: "Graphical
# Chainage Insert" with a typed skew of 20 degrees, the new chainage's
# position clicked on the straight between chainages 30 and 35 and its
# insertion confirmed; the ground is read along the turned section line,
# the vertical levels, edges and template applied, and the section editor
# opens at the new chainage with its ground and design lines. The
# template's run lists the new chainage alone, and the design file's range
# is as it was afterwards.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
design="$shared/Examples/Site.1.des"
template="$shared/Examples/Pave.tem"
printf '[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n[LeftLayerWorks]\n%s\n[RightLayerWorks]\n' \
  "Line1=0,-100,100,0,0.150,Surfacing" >"$template"
printf '%s\n' "[TemplateIndex]" "1,$template,Pave" "[LeftVertAlignment]" "0.000,100.000,0.000" \
  "40.000,103.000,0.000" "100.000,101.000,0.000" "[Carriageways]" "Dual=0" "[DesignCriteria]" "TRH_Method=0" \
  "[SuperElevation_Grade]" "0,-2,-2,0,0" "100,-2,-2,0,0" "[SuperElevation_Width]" "0,4,4" "100,4,4" \
  "[SuperElevation_Template]" "0,Pave" "100,Pave" >>"$design"
set_road_range 0.000,100.000
set_project_setting "$project" Vazuv InsertChainage "0,20"
set_project_setting "$project" Vazuv ApplyBaseSurf 1
set_project_setting "$project" Vazuv ApplyWorkSurf 2
set_project_setting "$project" Terrain BaseSurf 1
set_project_setting "$project" Terrain StoreSurf 1
# The template's run lists its sections after the Print Manager.
set_project_setting "$project" Vazuv AutoEdit "0,1,0,0,0,0,0,0"
set_project_setting "$project" Vazuv AutoList "1,1,1,1,1,1,1,1"
# Within the site's ground either side of the road.
set_project_setting "$project" Section Offsets "15,15"
set_display_switches "$project" "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
open_found_road
shot road
view_from_site_boundary road

dialog=$(window_by_menu "^Graphical Chainage Insert$" alt+r i g) ||
  fail "Road, Chainage Index, Graphical Skew Insert shows no \"Graphical Chainage Insert\""
shot dialog
keys "$dialog" Return
wait_window_gone "^Graphical Chainage Insert$" 10 || fail "OK leaves the dialog open"
wait_prompt prompt || fail "no prompt for the new chainage's position"
# The straight runs east along northing 4976 from easting 4945 at chainage 0.
click_drawing 4977.5 4976
question=$(wait_window "^Insert Chainage$" 10) || fail "the position clicked asks no insertion"
keys "$question" Return
another=$(wait_window "^Insert another chainage$" 10) || fail "no question for another chainage"
keys "$another" n
# The steps' reports each ask for their destinations; the editor opens
# after the last.
for _ in $(seq 1 120); do
  [[ "$(xdotool getwindowname "$frame")" == *"[Access Road]"* ]] && break
  if manager=$(xdotool search --onlyvisible --name "^Print Manager$" 2>/dev/null | head -1) && [[ -n "$manager" ]]; then
    keys "$manager" Return
  fi
  sleep 0.5
done
[[ "$(xdotool getwindowname "$frame")" == *"[Access Road]"* ]] ||
  fail "no section editor opens: $(xdotool getwindowname "$frame")"
# The legend fills in after the window's first paint.
sleep 2
eval "$(client_area "$frame")"
box=($((X + 200)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 130)))
for _ in $(seq 1 20); do
  shot editor
  ground=$(count_pixels editor "#ff0000" "${box[@]}")
  designed=$(count_pixels editor "#808000" "${box[@]}")
  (( ground >= 150 && designed >= 150 )) && break
  sleep 0.5
done
(( ground >= 150 && designed >= 150 )) ||
  fail "the editor shows $ground pixels of the ground line and $designed of the design line"
expect_nothing_over_frame "the section editor"
quit_program_saving_nothing
listing=$(tr -d '\r' <"$report")
# The template ran at the chainage clicked alone, within a few centimetres
# of 32.5.
sections=$(grep -oE "^  SECTION +[0-9.]+" <<<"$listing" | awk '{print $2}') || fail "no template run listed: $listing"
[[ $(wc -l <<<"$sections") == 1 ]] || fail "the template ran at $sections, not at the new chainage alone"
awk -v c="$sections" 'BEGIN { exit !(c > 32.4 && c < 32.6) }' || fail "the new chainage is $sections, not 32.5"
grep -q '^Range=0.000,100.000' <(tr -d '\r' <"$design") || fail "the design file's range is not as it was: $(grep Range "$design")"
echo "a skew section inserted at $sections with a skew of 20 degrees was designed and opened in the section editor"
