#!/usr/bin/env bash
# The example project opened with its points, names, heights and the grid,
# then its break and feature lines and its contours switched on with the
# buttons of the drawing window: each shows on the site at once.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
[[ -s "$shared/Examples/Site.1.cnt" ]] || fail "the example project has no contour file"
# Points, names, heights, the grid and contours from the contour file;
# lines and contours themselves off until their buttons are pressed.
set_display_switches "$project" "1,0,0,0,0,1,1,1,0,0,1,0,0,0,1,0,0,0,0"
# The DXF export's contours on a layer of their own, the rest on the first.
set_project_setting "$project" "DXF Export" Contours TVCONT
# A window as large as the screen shows the site large enough to read.
xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
sleep 1
shot before_open

open_project "$project"
until_picture site_points true
# The project's grid lines, every 25 m, in pen 8, across the view above its
# scale bar (the view's bottom 30 rows), which has that blue too.
read -r left top right bottom <<<"$(drawing_view site_points)"
expect_pixels before_open site_points '#0000ff' '> 3000' "the grid does not show" "$left" "$top" "$right" $((bottom - 30))

# The site display's buttons on the drawing window's bar, just left of its
# view: names, heights, lines, contours, filter, one under the other.
eval "$(client_area "$frame")"
display_button() {
  click_screen $(( left - 12 )) $(( Y + $1 ))
  sleep 2
}
display_button 273
# The lines in the pen of their surface, 16.
expect_pixels site_points site_lines '#550000' '> 800' "the site's lines do not show"

display_button 293
# Contours every 0.25 m in pen 6, each metre in pen 5.
for pen in '#008080' '#008000'; do
  expect_pixels site_lines site_lines_contours "$pen" '> 1000' "the contours in $pen do not show"
done
# Maximised, the window's bitmap is made anew at its new size and the site
# drawn across all of it: the grid reaches right of where the window ended.
# The names and heights keep their height on the screen, so in the taller
# window they are below the view's text-to-boxes size and show as frames.
read -r _ _ window_right _ <<<"$(drawing_view site_lines_contours)"
maximise_drawing_window
until_picture site_maximised true
read -r _ top right bottom <<<"$(drawing_view site_maximised)"
(( right > window_right + 200 )) || fail "the maximised view ends at $right, the window's at $window_right"
expect_pixels site_lines_contours site_maximised '#0000ff' '> 500' \
  "the maximised window is not drawn across" "$window_right" "$top" "$right" "$bottom"

# The contours' labels are the site's own, as its DXF export writes them:
# each the level of its line (every metre, no decimals), where a file read
# as differences about a datum labels 104 m "-896".
terrain_mode
dxf="$work/site.dxf"
keys "$frame" alt+t m x
layers=$(wait_window "^DXF Layers$" 10) || fail "Terrain, Model, Export DXF shows no layer list"
type_text SURVEY
keys "$layers" Return
type_text TVCONT
keys "$layers" Return alt+o
wait_window_gone "^DXF Layers$" 10 || fail "OK leaves the layer list open"
features=$(wait_window "^DXF Export$" 10) || fail "no feature layers asked after the layer list"
write_site_dxf "$features" "$dxf"
labels=$("$python" - "$dxf" <<'PY'
import sys
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
msp = doc.modelspace()
texts = msp.query('TEXT[layer=="TVCONT"]')
if not msp.query('POLYLINE[layer=="TVCONT"]'):
    sys.exit("no contours on their layer")
wrong = ["%s at %.3f" % (t.dxf.text, t.dxf.insert.z) for t in texts if t.dxf.text != "%.0f" % t.dxf.insert.z]
if wrong:
    sys.exit("labels not at their lines' levels: %s" % wrong[:4])
print(" ".join(sorted({t.dxf.text for t in texts})))
PY
) || fail "the contours' labels are wrong"
[[ " $labels " == *" 103 "* && " $labels " == *" 104 "* ]] || fail "the contours at 103 and 104 m are labelled '$labels'"
quit_program_answering "^Save$" n
echo "the example site shows its lines, contours and grid; its contours are labelled $labels"
