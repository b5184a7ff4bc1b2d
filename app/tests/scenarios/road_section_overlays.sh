#!/usr/bin/env bash
# The graphical section editor's overlays on the Access Road: Road, Edges,
# Generate Levels puts the shipped barrier kerb at the left edge and the
# mountable one at the right edge of each section of the level layer (5),
# naming them and the road's template in its layer records; the editor,
# showing that layer with kerbs and crossing pipes switched on, draws the
# two kerb profiles in the kerb pen (blue) and a pipe of the project's pipe
# database that crosses the first chainage's section line, with its label,
# in the crossing pen (magenta).
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
examples="$shared/Examples"
design="$examples/Site.1.des"
template="$examples/Pave.tem"
printf '[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n[LeftLayerWorks]\n[RightLayerWorks]\n' >"$template"
# A normal crown of 2 % on 3.5 m lanes from 0 to 50, the barrier kerb
# (kerb 100, the library's first) on the left and the mountable one (101)
# on the right, both ways of the crossfall.
printf '%s\n' "[Carriageways]" "Dual=0" "[DesignCriteria]" "TRH_Method=0" "[Vazuv]" "Range=0.000,50.000" \
  "[SuperElevation_Grade]" "0,-2,-2,0,0" "50,-2,-2,0,0" "[SuperElevation_Width]" "0,3.5,3.5" \
  "[SuperElevation_KerbL]" "0,100,100" "[SuperElevation_KerbR]" "0,101,101" \
  "[SuperElevation_Template]" "0,Pave" "[TemplateIndex]" "1,$template,Pave" \
  "[KerbFiles]" "path1=$examples/Tarnwick Kerbs/BarrierKerbs.krb" >>"$design"
# A 600 mm pipe crossing the first section line (east 4945 at chainage 0)
# aslant, 2.5 m left of the centre line (north 4978.5), its invert 1.2 m
# below the edge levels' centre line there.
"$python" - "$examples/Mains.dbf" <<'PY'
import sys
import pipe_database
pipe_database.write(sys.argv[1], [{"NAME": "M7", "Y1": 4941, "X1": 4981, "Y2": 4949, "X2": 4976, "INVERT1": -1.0,
                                   "INVERT2": -1.4, "INSIZE1": 500, "OUTSIZE1": 600}])
PY
set_project_setting "$project" PipeDatabase Line1 "Mains,$examples/Mains.dbf"
set_project_setting "$project" LongSection CrossingPipes "16,1"
set_project_setting "$project" Vazuv ApplyWorkSurf 5
# The road expert not asked to check the steps before (the user's "Don't
# interrupt me"), so that Generate Levels runs on its own; the section
# window at equal scales across and down, the pipe a circle.
printf '[Vazuv]\nWizardPrompt=0\nRatio=1\n' >>"$user_folder/Tevan6.INI"
set_project_setting "$project" Vazuv ShowKerbs 1
set_project_setting "$project" Vazuv CrossCrossingPipes "1,11"
set_project_setting "$project" Vazuv KerbPen 8
# The level layer alone, in green.
for line in "Line1 5,4,1" "Line2 2,2,0" "Line3 3,11,0"; do
  set_project_setting "$project" Vazuv ${line% *} "${line#* }"
done
open_found_road

range=$(window_by_menu "^Range Details$" alt+r e g) || fail "Road, Edges, Generate Levels shows no range dialog"
keys "$range" Return
print_manager_if_asked
wait_window_gone "^Range Details$" 10 || fail "OK leaves the range dialog open"
for _ in $(seq 1 50); do
  grep -q "50.000" "$report" 2>/dev/null && break
  sleep 0.2
done
grep -q "50.000" "$report" || fail "Generate Levels lists no chainage 50: $(cat "$report")"

mode_by_menu "[Access Road]" alt+r s g || fail "Road, Sections, Graphical Editor opens no road window: $(xdotool getwindowname "$frame")"
eval "$(client_area "$frame")"
# The road window's view, right of the legend and the tool bars, above its
# status line.
box=($((X + 200)) $((Y + 200)) $((X + WIDTH - 60)) $((Y + HEIGHT - 130)))
overlays_drawn() {
  local colour_what colour least
  for colour_what in "#0000ff:kerbs" "#ff00ff:crossing pipe and its label" "#00ff00:level layer"; do
    colour=${colour_what%%:*}
    least=$(count_pixels section_overlays "$colour" "${box[@]}")
    (( least >= 100 )) || { missing="the ${colour_what#*:} ($least pixels of $colour)"; return 1; }
  done
}
for _ in $(seq 1 20); do
  shot section_overlays
  overlays_drawn && break
  sleep 0.5
done
overlays_drawn || fail "the section editor does not draw $missing in ${box[*]}"
quit_program_saving_nothing
echo "the section editor drew the level layer's kerbs and the pipe crossing its section with its label"
