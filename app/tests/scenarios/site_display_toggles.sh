#!/usr/bin/env bash
# The site display's switches flipped on the example project by the names
# and heights buttons of the terrain bar: each shows its labels on the site
# at once and a second click takes them away; a switch flipped is kept in
# the project.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
# Points alone, labels sized to the drawing.
"$python" - "$project" <<'PY'
import configparser, sys
ini = configparser.RawConfigParser()
ini.optionxform = str
ini.read(sys.argv[1])
if not ini.has_section("Terrain"):
    ini.add_section("Terrain")
ini.set("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")
with open(sys.argv[1], "w") as f:
    ini.write(f, space_around_delimiters=False)
PY

open_project "$project"
sleep 3
eval "$(client_area "$frame")"
# The names and heights buttons on the terrain bar along the drawing
# window's left side, just left of its view; what they change is checked in
# the drawing window's view, against the points alone.
until_picture points_only true
read -r view_left _ <<<"$(drawing_view points_only)"
click_button() { click_screen $((view_left - 12)) $((Y + $1)); sleep 2; }
names_button() { click_button 229; }
heights_button() { click_button 251; }

names_button
expect_pixels points_only names_on any '> 300' "the names button shows no names"
names_button
expect_pixels points_only names_off any '< 50' "the names button again leaves names"

heights_button
expect_pixels points_only heights_on any '> 300' "the heights button shows no heights"
expect_pixels names_on heights_on any '> 300' "the heights button shows the names"
heights_button
expect_pixels points_only heights_off any '< 50' "the heights button again leaves heights"
heights_button
quit_program
control=$(sed -n 's/^DisplayControl=//p' "$project" | tr -d '\r')
[[ "$control" == "1,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0" ]] || fail "the project keeps the switches $control"
echo "names and heights shown and hidden by their buttons, and kept in the project"
