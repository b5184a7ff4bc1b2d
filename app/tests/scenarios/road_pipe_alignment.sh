#!/usr/bin/env bash
# Road, Pipes, Edit Alignment on the Access Road: its design file holds a
# pipeline of four entries, the third of a type the sheet does not take.
# With the sheet given the focus (Vazuv PipeSpreadFocus) the "Pipe Alignment
# - Access Road" sheet opens over the road on the three nodes it takes; the
# second node's invert in is typed as 99.4, and File, Exit offers the edited
# pipeline for saving: Yes writes the three nodes to the design file as MH1
# to MH3 with the typed level.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
printf "[Vazuv]\nPipeSpreadFocus=1\n" >>"$user_folder/Tevan6.INI"
start_program
find_example_project
design="$shared/Examples/Site.1.des"
printf '%s\n' "[PipeLong]" "MH1=A1,0,100,1,99.8" "MH2=,20,99.5,0,0" "MH3=X9,30,99,7,99" "MH4=B2,40,99,1,98.9" \
  >>"$design"
open_found_road

# Pipes is the sixth item from the Road menu's foot, above Intersections.
keys "$frame" alt+r Up Up Up Up Up Up Right a
for _ in $(seq 1 50); do
  [[ "$(xdotool getwindowname "$frame")" == *"[Pipe Alignment - Access Road]" ]] && break
  sleep 0.2
done
[[ "$(xdotool getwindowname "$frame")" == *"[Pipe Alignment - Access Road]" ]] ||
  fail "Road, Pipes, Edit Alignment leaves the caption at: $(xdotool getwindowname "$frame")"
shot sheet
# The current cell starts at the first node's name: down to the second
# node, right to its invert in.
keys "$frame" Down Right Right
type_text 99.4
keys "$frame" Return
shot typed

keys "$frame" alt+f x
question=$(wait_window "^Data changed$" 10) || fail "File, Exit does not offer the edited pipeline for saving"
keys "$question" y
answer_exit_questions

"$python" - "$design" <<'PY' || fail "the saved pipeline is not the sheet's: $(cat "$design")"
import re, sys
design = open(sys.argv[1]).read().replace("\r", "")
section = re.search(r"^\[PipeLong\]\n((?:[^\[\n][^\n]*\n?|\n)*)", design, re.M)
rows = [line for line in (section.group(1).split("\n") if section else []) if line.strip()]
want = ["MH1=A1,0.000,100.000,1,99.800", "MH2=,20.000,99.400,0,0.000", "MH3=B2,40.000,99.000,1,98.900"]
if rows != want:
    sys.exit("PipeLong %s" % rows)
PY
echo "Edit Alignment showed the pipeline's three nodes, and the typed invert was saved with them as MH1 to MH3"
