#!/usr/bin/env bash
# Road, Vertical, Sight Distance Check on the Access Road over a crest: the
# template applied on three VPIs (a crest at 40 m), then the check's
# settings dialog answered with OK for a sight of 60 m; the listing names
# vertical failures before the crest, and the long section the check opens
# shows the no-sight bars in the two directions' pens (7 cyan, 8 blue).
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
report_to_list_file
start_program
find_example_project
template="$shared/Examples/Pave.tem"
printf '[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n' >"$template"
printf '[TemplateIndex]\n1,%s,Pave\n' "$template" >>"$shared/Examples/Site.1.des"
add_access_road_vpis
set_project_setting "$project" Vazuv BaseSurf 1
set_project_setting "$project" Vazuv WorkSurf 2
# Sight 60 m, eye 1.5 m, object 0.25 m on the centre line; batter layer 2,
# ground layer 1, a reserve of 20 m each side; shown in the vertical
# alignment afterwards.
set_project_setting "$project" Vazuv SightDist "60,1.5,0.25,0,0,7,8,0,0,2,0,SIGHT_CHECK,1,-20,20,50,1"
open_found_road
apply_templates_over_range
: >"$report"
dialog=$(window_by_menu "^Sight distance check$" alt+r v s) ||
  fail "Road, Vertical, Sight Distance Check shows no settings dialog"
shot settings
keys "$dialog" Return
wait_window_gone "^Sight distance check$" 10 || fail "OK leaves the sight distance dialog open"
accept_print_manager "the sight distance check"
for _ in $(seq 1 50); do
  grep -q "failed" "$report" 2>/dev/null && break
  sleep 0.2
done
grep -q "^  Check Sight Distance for LHS" "$report" || fail "the check wrote no listing: $(cat "$report")"
grep -q "^  Minimum Sight distance : 60.000 m" "$report" || fail "the listing is not on the settings given: $(cat "$report")"
grep -Eq "^  Vertically failed \(Solid Line\): +[0-9.]+ - +[0-9.]+ Acending" "$report" ||
  fail "no ascending vertical failure over the crest: $(cat "$report")"
grep -Eq "^  Vertically failed \(Solid Line\): +[0-9.]+ - +[0-9.]+ Decending" "$report" ||
  fail "no descending vertical failure over the crest: $(cat "$report")"
eval "$(client_area "$frame")"
box=($((X + 200)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 130)))
bars() {
  local up down
  up=$(count_pixels "$1" "#00ffff" "${box[@]}")
  down=$(count_pixels "$1" "#0000ff" "${box[@]}")
  (( up >= 20 && down >= 20 )) || { missing="$up cyan and $down blue pixels"; return 1; }
}
for _ in $(seq 1 20); do
  shot long_section
  bars long_section && break
  sleep 0.5
done
bars long_section || fail "the long section shows no sight bars in ${box[*]}: $missing"
quit_program_saving_nothing
echo "the check listed the crest's failures both ways and the long section shows its bars"
