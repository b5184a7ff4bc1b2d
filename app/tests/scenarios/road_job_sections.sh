#!/usr/bin/env bash
# The road job's sections stage on the Access Road, after its design stage
# (the kerbed template and the edge control, as road_job_design leaves
# them, on VPIs near the ground): the levels and edge levels generated over
# the first 60 m, the template applied to the design layer over the ground
# (Road, Areas and Volumes, Apply Template) and the earthworks listed with
# their mass haul (Mass Haul); then the section at 30 m edited in Road,
# Sections, Edit Section (its second point raised to 103 m) and saved, and
# the section wizard's point removal run on that chainage alone, its result
# stored to layer 4.
# Each interval's cut and fill is the end areas' mean times its length,
# the areas those between the listed ground and design sections as worked
# out here with shapely; the mass haul ordinate is the running sum of fill
# less cut. The edited section reads back with the new level at 30 m and
# the others as they were; layer 4 holds that section alone, without the
# points the removal took.
source "$(dirname "$0")/scenario_lib.sh" "$@"
open_templated_job_road "Vazuv VolBaseSurf 1" "Vazuv VolWorkSurf 2" "Vazuv Volume 0,100" \
  "Vazuv ManipSwitch 1,0,0,1,0" "Vazuv Process -1.000,1.000,-1,1"
list_layer_sections ground 1 60.000
list_layer_sections design 2 60.000

: >"$report"
dialog=$(window_by_menu "^Volume Calculation Details$" alt+r a m) ||
  fail "Road, Areas and Volumes, Mass Haul shows no \"Volume Calculation Details\""
shot volume_details
keys "$dialog" Return
print_manager_if_asked
report_lists "^  60\.000" "the mass haul"
# The listing done, the dialog offers to go on from its last section:
# "Results to Output" ends it with the totals.
dialog=$(wait_window "^Volume Calculation Details$" 10) || fail "the mass haul does not offer to go on"
click_dialog_control "$dialog" 30 150 217 193
print_manager_if_asked
wait_window_gone "^Volume Calculation Details$" 10 || fail "\"Results to Output\" leaves the volume dialog open"
report_lists "Total fill" "the mass haul's totals"
report_settled
shot mass_haul
expect_nothing_over_frame "the mass haul"
tr -d '\r' <"$report" >"$work/volumes.txt"

# The section editor on the design layer at 30 m: row 2's level, the
# second point's from the left, typed as 103 and saved. Its buttons and chainage field in
# its layout of 322 by 229 units.
click_editor() {
  local X Y WIDTH HEIGHT at
  case $2 in
    chainage) at=26 ;;
    find) at=43 ;;
    save) at=157 ;;
    exit) at=215 ;;
  esac
  eval "$(client_area "$1")"
  click_screen $((X + 280 * WIDTH / 322)) $((Y + at * HEIGHT / 229))
}
selection=$(window_by_menu "^Layer Selection$" alt+r s e) || fail "Road, Sections, Edit Section shows no \"Layer Selection\""
# The layer box offers the design layer, the volumes' batter layer.
keys "$selection" Return
wait_window_gone "^Layer Selection$" 10 || fail "OK leaves \"Layer Selection\" open"
editor=$(wait_window "^Editing Layer Layer 2$" 10) || fail "the design layer opens no section editor"
click_editor "$editor" chainage
keys "$editor" ctrl+a
type_text 30
click_editor "$editor" find
sleep 0.5
keys "$editor" Down Right
type_text 103
sleep 0.3
xdotool key Return
shot section_edited
click_editor "$editor" save
click_editor "$editor" exit
wait_window_gone "^Editing Layer " 10 || fail "Exit after the save leaves the editor open"
list_layer_sections edited 2 60.000

# The section wizard's point removal on the same chainage alone: the
# design layer at 30 m processed, its points between -1 and 1 m (the
# project's details) removed and the rest stored to layer 4. The process
# page's fields in their order: the range, the process layer, the store
# switch and the store layer, each layer box from its first layer.
wizard=$(window_by_menu "^Section Wizard$" alt+r s w r) ||
  fail "Road, Sections, Section Wizard, Point Removal shows no \"Section Wizard\""
# The start chainage's field, 219 by 33 pixels into the sheet.
eval "$(client_area "$wizard")"
click_screen $((X + 219)) $((Y + 33))
keys "$wizard" ctrl+a
type_text 30
keys "$wizard" Tab ctrl+a
type_text 30
keys "$wizard" Tab Home Down Tab Tab Home Down Down Down
shot wizard_process
keys "$wizard" alt+n
shot wizard_details
# Finish stands where Next stood, the second button from the left along
# the foot of the sheet.
click_screen $((X + 135)) $((Y + HEIGHT - 22))
wait_window_gone "^Section Wizard$" 10 || fail "Finish leaves the wizard open"
accept_print_manager "the point removal"
report_lists "^  Station :- 30\.000" "the point removal"
report_settled
# The wizard keeps its range as the road's: the listing is of 30 m alone.
list_layer_sections removed 4 30.000
quit_program_saving_nothing

"$python" - "$work" <<'PY' || fail "the volumes or the edited section are not the sections': $(cat "$work/volumes.txt")"
import re, sys
from shapely.geometry import Polygon, box
work = sys.argv[1]
number = r"(-?\d+\.\d{3})"
def sections(name):
    found = {}
    for block in re.split(r"^  Station :- ", open("%s/%s.txt" % (work, name)).read(), flags=re.M)[1:]:
        found[float(block.split()[0])] = [(float(m.group(1)), float(m.group(2))) for m in
                                          re.finditer(r"^\s+\d+\s+%s\s+%s\s*$" % (number, number), block, re.M)]
    return found
ground, design, edited = sections("ground"), sections("design"), sections("edited")
chainages = sorted(design)
if chainages != [5.0 * k for k in range(13)] or sorted(ground) != chainages:
    sys.exit("sections at %s and %s" % (sorted(ground), chainages))
# The cut and fill areas between a design and the ground under it, over the
# design's width: the region under each line closed down to a datum.
def under(points, datum=80.0):
    return Polygon(points + [(points[-1][0], datum), (points[0][0], datum)])
def areas(c):
    d, g = design[c], ground[c]
    if d[0][0] < g[0][0] or d[-1][0] > g[-1][0]:
        sys.exit("at %.3f the design %s reaches beyond the ground %s" % (c, d, g))
    width = box(d[0][0], 0, d[-1][0], 200)
    below_design, below_ground = under(d), under(g).intersection(width)
    return below_ground.difference(below_design).area, below_design.difference(below_ground).area
listed = re.findall(r"^ {6}" + r"([ \d.-]{8})" + r"([ \d-]{4})" * 2 + r"([ \d.-]{7})([ \d.-]{8})([ \d-]{4})([ \d.-]{7})  ([ \d.-]{9})([ \d.-]{9})$",
                    open(work + "/volumes.txt").read(), re.M)
# The heading's rules fit the columns too.
listed = [row for row in listed if all(re.search(r"\d", field) for field in row)]
if len(listed) != len(chainages) - 1:
    sys.exit("%d intervals listed for %d sections" % (len(listed), len(chainages)))
haul = total_cut = total_fill = 0.0
for (a, b), row in zip(zip(chainages, chainages[1:]), listed):
    basic_cut, _, _, final_cut, basic_fill, _, final_fill, haul_cut, haul_fill = map(float, row)
    (cut_a, fill_a), (cut_b, fill_b) = areas(a), areas(b)
    cut, fill = (b - a) * (cut_a + cut_b) / 2, (b - a) * (fill_a + fill_b) / 2
    # The areas come from the listed levels, to the millimetre.
    within = 0.06 + 0.003 * (b - a) * 14
    if abs(basic_cut - cut) > within or abs(basic_fill - fill) > within:
        sys.exit("%.3f to %.3f: cut %.1f fill %.1f, the sections give %.2f and %.2f" % (a, b, basic_cut, basic_fill, cut, fill))
    # No topsoil and no compaction: the final volumes are the basic ones.
    if (final_cut, final_fill) != (basic_cut, basic_fill):
        sys.exit("%.3f to %.3f: final %s, basic %s" % (a, b, (final_cut, final_fill), (basic_cut, basic_fill)))
    haul += fill - cut
    total_cut, total_fill = total_cut + cut, total_fill + fill
    shown = haul_fill - haul_cut
    if haul_cut * haul_fill != 0 or abs(shown - haul) > 0.06 + 0.2 * len([1 for c in chainages if c <= b]):
        sys.exit("at %.3f the mass haul is %s cut %s fill, the running sum %.2f" % (b, haul_cut, haul_fill, haul))
# The edit: the second point at 30 m raised to 103, the rest as it was.
for c in chainages:
    want = list(design[c])
    if c == 30.0:
        want[1] = (want[1][0], 103.0)
    if edited[c] != want:
        sys.exit("at %.3f the edited layer holds %s, not %s" % (c, edited[c], want))
totals = re.search(r"([\d.]+) cu\.m\. Total cut\.\s+([\d.]+) cu\.m\. Total fill\.", open(work + "/volumes.txt").read())
if not totals or abs(float(totals.group(1)) - total_cut) > 0.5 or abs(float(totals.group(2)) - total_fill) > 0.5:
    sys.exit("totals %s, the sections give %.2f cut and %.2f fill" % (totals and totals.groups(), total_cut, total_fill))
# The wizard's layer at 30 m: the edited section without its points
# strictly between -1 and 1 m.
removed = sections("removed")
want = [p for p in edited[30.0] if not -1 < p[0] < 1]
if sorted(removed) != [30.0] or removed[30.0] != want or len(want) == len(edited[30.0]):
    sys.exit("layer 4 holds %s, the edited section without its middle %s" % (removed, want))
print("mass haul at 60: %.1f" % haul)
PY
echo "the template's sections measured as the ground and design give them, the mass haul their running sum, the edit and the point removal read back"
