#!/usr/bin/env bash
# Road, Template Editor on the example project: the editor opens on a new
# template with its data page, the single carriageway's picture and the
# component grid; Load asks for a template at the shipped sample
# RoadTemplates/Single6.tem and opens it, the caption naming it; Escape with
# nothing changed closes the editor without a question, the sample as it was.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
sample="$shared/Examples/RoadTemplates/Single6.tem"
[[ -s "$sample" ]] || fail "no sample template at $sample"
cp "$sample" "$work/sample.tem"
open_found_road
editor=$(window_by_menu "^Template Editor - \(New\)$" alt+r t) || fail "Road, Template Editor shows no template editor"
shot new
eval "$(client_area "$editor")"
# The picture's dimension lines, dark blue, in the upper part of the page.
picture=($X $Y $((X + WIDTH)) $((Y + HEIGHT / 3)))
[[ $(count_pixels new "#0000a0" "${picture[@]}") -ge 40 ]] || fail "the data page shows no carriageway picture"
keys "$editor" alt+l
asked=$(wait_window "^Select Template to load$" 10) || fail "Load asks for no template"
keys "$asked" alt+n
type_text "$sample"
xdotool key Return
wait_window_gone "^Select Template to load$" 10 || fail "the template dialog stays open"
for _ in $(seq 1 50); do
  [[ "$(xdotool getwindowname "$editor")" == *Single6.tem ]] && break
  sleep 0.1
done
[[ "$(xdotool getwindowname "$editor")" == "Template Editor - "*Single6.tem ]] ||
  fail "the editor's caption does not name the template: $(xdotool getwindowname "$editor")"
shot data_page
keys "$editor" Escape
wait_window_gone "Single6.tem$" 10 || fail "Escape leaves the editor open"
question=$(wait_window "^Save Template$" 1) && fail "Escape asks to save a template nothing changed in"
cmp -s "$sample" "$work/sample.tem" || fail "the sample changed without an edit"
quit_program_saving_nothing
echo "the editor opened on a new template, loaded the sample and closed on Escape leaving it as it was"
