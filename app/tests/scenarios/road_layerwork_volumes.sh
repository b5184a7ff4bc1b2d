#!/usr/bin/env bash
# Road, Areas and Volumes, Layerwork Volumes on the Access Road, whose
# sections were never worked by a template run: "Layerworks" opens with its
# spreadsheet box off, and OK starts the listing, which stops at the first
# section with "There is no base surface - Run Apply Template" and still
# gives its heading and the (empty) totals. Once Apply Template has worked
# them with a template of two layers, the listing measures each interval
# and totals both layers.
source "$(dirname "$0")/scenario_lib.sh" "$@"
road_steps_alone
start_reporting_on_example_project
template="$shared/Examples/Layers.tem"
printf '[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n[LeftLayerWorks]\nLine1=0,-100,100,0,0.04,Surfacing\nLine2=0,-100,100,0,0.15,Base\n' >"$template"
printf '[TemplateIndex]\n1,%s,Layers\n' "$template" >>"$shared/Examples/Site.1.des"
set_road_range 0,100
set_project_setting "$project" Vazuv WorkSurf 2
set_project_setting "$project" Vazuv BaseSurf 1
open_found_road
shot before
dialog=$(window_by_menu "^Layerworks$" alt+r a l) ||
  fail "Road, Areas and Volumes, Layerwork Volumes shows no \"Layerworks\""
expect_dialog_drawn before layerworks "$dialog" 1500 "the layerworks dialog"
keys "$dialog" Return
if manager=$(wait_window "^Print Manager$" 5); then
  keys "$manager" Return
fi
error=$(wait_window "^Error$" 10) || fail "OK in \"Layerworks\" brings no error over the unworked sections"
shot no_base
keys "$error" Return
wait_window_gone "^Error$" 10 || fail "the error stays open after Return"
for _ in $(seq 1 50); do
  grep -q "Layerworks volumes" "$report" 2>/dev/null && break
  sleep 0.2
done
expect_nothing_over_frame "the layerwork volumes"
grep -q "^  Layerworks volumes" "$report" || fail "the listing has no totals: $(cat "$report")"
if grep -q " CUT " "$report"; then fail "a section without base surface was measured: $(cat "$report")"; fi
: >"$report"

apply_templates_over_range
: >"$report"
dialog=$(window_by_menu "^Layerworks$" alt+r a l) || fail "a second Layerwork Volumes shows no \"Layerworks\""
keys "$dialog" Return
if manager=$(wait_window "^Print Manager$" 5); then
  keys "$manager" Return
fi
for _ in $(seq 1 100); do
  grep -q "Layerworks volumes" "$report" 2>/dev/null && break
  sleep 0.2
done
expect_nothing_over_frame "the layerwork volumes after the template run"
quit_program_saving_nothing
"$python" - "$report" <<'PY' || fail "the listing does not measure the layers: $(cat "$report")"
import re, sys
text = open(sys.argv[1]).read()
rows = re.findall(r"^\s+(\d+) (CUT |FILL) +(-?\d+\.\d{3}) ->\s*(-?\d+\.\d{3}) =\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3}) (\S+)\s*$",
                  text, re.M)
if not rows:
    sys.exit("no interval lines")
names = {r[6] for r in rows}
if names != {"Surfacing", "Base"}:
    sys.exit("layers %s listed" % sorted(names))
totals = {m[0]: [float(v) for v in m[1:]] for m in re.findall(
    r"^  (Surfacing|Base)\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s+(-?\d+\.\d{3})\s*$",
    text, re.M)}
if set(totals) != {"Surfacing", "Base"}:
    sys.exit("totals of %s" % sorted(totals))
# Both layers lie between the road's edges, 8 m apart, over its 100 m:
# the thickness times 800 m2 of volume, 800 m2 to prepare in cut and fill.
for name, thick in (("Surfacing", 0.04), ("Base", 0.15)):
    cut_prep, fill_prep, cut, fill, total = totals[name]
    if abs(total - thick * 800) > 0.05 or abs(cut + fill - total) > 0.002:
        sys.exit("%s totals %.3f m3, not %.3f" % (name, total, thick * 800))
    if abs(cut_prep + fill_prep - 800) > 0.2:
        sys.exit("%s has %.3f m2 to prepare, not 800" % (name, cut_prep + fill_prep))
print(len(rows))
PY
echo "the unworked sections stopped the listing with the error; after the template run both layers were measured and totalled"
