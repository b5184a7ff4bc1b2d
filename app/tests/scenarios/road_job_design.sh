#!/usr/bin/env bash
# The road job's design stage on the example project's Access Road, as a
# user works from the road mode's menus: the road's template, the shipped
# single carriageway, opened in Road, Template Editor and given kerbs from
# the road's kerb library in its Kerb Settings (the Barrier typed on the
# left shoulder, the Mountable picked in the kerb selector on the right),
# saved on leaving; then the levels of the road's three VPIs (Road,
# Vertical, Generate Levels) and the edge levels of its edge control (Road,
# Edges, Generate Levels): a normal crown of 2 % on 3.5 m lanes to 20 m,
# rotated to one way at 6 % by 40 m. The
# saved template carries the two kerbs by their numbers in the library and
# nothing else changed; each edge lies the crossfall times the lane's width
# from the centre line's level, which the VPIs' grades give.
source "$(dirname "$0")/scenario_lib.sh" "$@"
road_steps_alone
start_reporting_on_example_project
add_access_road_vpis
add_access_road_super
add_job_template
# The template the editor is to make; it starts from the sample without kerbs.
cp "$job_template" "$work/kerbed.tem"
cp "$shared/Examples/RoadTemplates/Single6.tem" "$job_template"
open_found_road
# The output bar drawn up, so that the listings show.
draw_up_output_bar 420 >/dev/null

editor=$(window_by_menu "^Template Editor - \(New\)$" alt+r t) || fail "Road, Template Editor shows no template editor"
keys "$editor" alt+l
asked=$(wait_window "^Select Template to load$" 10) || fail "Load asks for no template"
keys "$asked" alt+n
type_text "$job_template"
xdotool key Return
wait_window_gone "^Select Template to load$" 10 || fail "the template dialog stays open"
for _ in $(seq 1 50); do
  [[ "$(xdotool getwindowname "$editor")" == *Job.tem ]] && break
  sleep 0.1
done
[[ "$(xdotool getwindowname "$editor")" == *Job.tem ]] || fail "the editor did not load the road's template: $(xdotool getwindowname "$editor")"
# "Kerb Settings", the last of the data page's buttons on its right (372,
# 74 of the page's units, the page 7 units in and under its tab in the
# editor of 460 by 320).
eval "$(client_area "$editor")"
click_screen $((X + 406 * WIDTH / 460)) $((Y + 102 * HEIGHT / 320))
kerbs=$(wait_window "^Kerb Settings$" 10) || fail "\"Kerb Settings\" does not open from the template editor"
# The shoulders' name fields under the picture (330 by 134 units): the
# left kerb typed by its name in the library, the right one chosen from
# the library's tree in the "..." beside its field (the library opened,
# its second kerb, Apply).
click_dialog_control "$kerbs" 20 92 330 134
keys "$kerbs" ctrl+a
type_text Barrier
click_dialog_control "$kerbs" 303 92 330 134
selector=$(wait_window "^Kerb Selector$" 10) || fail "the right shoulder's \"...\" shows no \"Kerb Selector\""
keys "$selector" Right Down Down
shot kerb_selector
keys "$selector" Return
wait_window_gone "^Kerb Selector$" 10 || fail "Apply leaves the kerb selector open"
shot kerb_settings
keys "$kerbs" Return
wait_window_gone "^Kerb Settings$" 10 || fail "OK leaves \"Kerb Settings\" open (a kerb not found in the library?)"
shot template_editor
keys "$editor" Escape
question=$(wait_window "^Save Template$" 10) || fail "leaving the editor after the kerbs were chosen does not offer to save"
keys "$question" y
wait_window_gone "Job.tem$" 10 || fail "Yes leaves the editor open"
"$python" - "$job_template" "$work/kerbed.tem" "$shared/Examples/Tarnwick Kerbs/BarrierKerbs.krb" <<'PY' ||
import configparser, sys
def read(path):
    ini = configparser.RawConfigParser(strict=False)
    ini.optionxform = str
    ini.read_string(open(path).read().replace("\r", ""))
    return ini
saved, wanted, library = (read(p) for p in sys.argv[1:4])
kind, *fields = saved.get("TemplateType", "Type").split(",")
want_kind, *want_fields = wanted.get("TemplateType", "Type").split(",")
if kind != want_kind or len(fields) != len(want_fields):
    sys.exit("type line %s" % saved.get("TemplateType", "Type"))
# Widths and crossfalls as the sample had them, to the editor's decimals.
if any(abs(float(a) - float(b)) > 1e-9 for a, b in zip(fields[:7], want_fields[:7])):
    sys.exit("the carriageway changed: %s, the sample %s" % (fields, want_fields))
# The library's first kerb is number 100: kerb1 of its lookup.
names = [library.get("Lookup", "kerb%d" % (int(n) - 99), fallback="?") for n in fields[7:9]]
if names != ["Barrier", "Mountable"]:
    sys.exit("the shoulders' kerbs are %s (numbers %s)" % (names, fields[7:9]))
for section in wanted.sections():
    if section == "TemplateType":
        continue
    got = [v for _, v in saved.items(section)] if saved.has_section(section) else []
    want = [v for _, v in wanted.items(section)]
    norm = lambda rows: [[round(float(x), 3) if x.replace(".", "").lstrip("-").isdigit() else x for x in r.split(",")] for r in rows]
    if norm(got) != norm(want):
        sys.exit("[%s] saved as %s, the sample has %s" % (section, got, want))
print("kerbs", fields[7:9])
PY
  fail "the saved template is not the sample with the two kerbs: $(cat "$job_template")"

generate_road_levels 100.000 60.000
shot edge_levels
expect_nothing_over_frame "the edge levels"
quit_program_saving_nothing

"$python" - "$report" <<'PY' || fail "the edge levels are not the crossfalls' on the VPIs' levels: $(cat "$report")"
import re, sys
text = open(sys.argv[1]).read()
# The template column between the chainage and the left edge, when named.
rows = re.findall(r"^\s+(-?\d+\.\d{3})(?:\s+[A-Za-z]\w*|\s+\d+(?=\s))?" + r"\s+(-?\d+\.\d{3})" * 7 + r"\s*$", text, re.M)
def centre(c):
    # The VPIs 0 m at 100, 40 m at 103 and 100 m at 101, straight grades.
    return 100 + 3 * c / 40 if c <= 40 else 103 - 2 * (c - 40) / 60
def rates(c):
    # Left and right crossfalls (%): -2, -2 to 20 m, +6, -6 from 40 m.
    t = min(max((c - 20) / 20, 0.0), 1.0)
    return -2 + 8 * t, -2 - 4 * t
chainages = [float(r[0]) for r in rows]
# The edge control runs to 60 m: the levels stop there.
if chainages != [5.0 * k for k in range(13)]:
    sys.exit("chainages %s listed" % chainages)
for r in rows:
    c, left_edge, left_width, left_fall, mid, right_fall, right_width, right_edge = map(float, r)
    sl, sr = rates(c)
    z = centre(c)
    want = (z + sl * 3.5 / 100, 3.5, sl, z, sr, 3.5, z + sr * 3.5 / 100)
    got = (left_edge, left_width, left_fall, mid, right_fall, right_width, right_edge)
    if any(abs(a - b) > 0.0015 for a, b in zip(got, want)):
        sys.exit("at %.3f the listing has %s, the VPIs and crossfalls give %s" % (c, got, want))
# Halfway through the rotation, at 30 m: the left lane rises at 2 %, the
# right falls at 4 %, from 102.250.
at = {float(r[0]): r for r in rows}[30.0]
print("at 30: left %s, centre %s, right %s" % (at[1], at[4], at[7]))
PY
echo "the template took its kerbs from the library, and the edge levels follow the crossfalls on the VPIs' levels"
