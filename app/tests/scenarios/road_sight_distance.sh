#!/usr/bin/env bash
# Road, Vertical, Sight Distance Check on the Access Road, its sections
# worked by a template: the settings dialog answered with OK for a sight of
# 60 m. The chord of 60 m across the road's curve of radius 25 m leaves the
# sections, so the listing names horizontal failures both ways, and the long
# section the check opens (its display box set) shows the no-sight bars in
# the two directions' pens (7 cyan ascending, 8 blue descending).
source "$(dirname "$0")/scenario_lib.sh" "$@"
road_steps_alone
start_reporting_on_example_project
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
# Ascending from where the object comes round the curve, descending in
# travel order from the higher chainage.
"$python" - "$report" <<'PY' || fail "the listing's runs are not the curve's: $(cat "$report")"
import re, sys
text = open(sys.argv[1]).read()
up = re.findall(r"^  Horizontally failed \(Broken Line\): +([0-9.]+) - +([0-9.]+) Acending$", text, re.M)
down = re.findall(r"^  Horizontally failed \(Broken Line\): +([0-9.]+) - +([0-9.]+) Decending$", text, re.M)
if not up or not down:
    sys.exit("no horizontal run each way")
for first, last in up:
    if not 0 <= float(first) < float(last) <= 136.27:
        sys.exit("ascending run %s - %s" % (first, last))
for first, last in down:
    if not 0 <= float(last) < float(first) <= 136.27:
        sys.exit("descending run %s - %s" % (first, last))
PY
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
echo "the check listed the curve's failures both ways and the long section shows its bars"
