#!/usr/bin/env bash
# Road, Kerb Paths on the Access Road, whose design file lists a kerb
# library of two kerbs and a library that is no longer on disk, then after
# a gap a third path the road never reads: "Kerb Group Paths" shows both
# libraries in its tree, the missing one with "<File missing, or Empty>",
# and Close writes the list again, the two paths kept and the unread one
# gone.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
folder="$shared/Examples/Scenario Kerbs"
mkdir -p "$folder"
library="$folder/Urban.krb"
missing="$folder/Gone.krb"
printf '%s\n' "[Lookup]" "kerb1=Barrier" "kerb2=Mountable" "" \
  "[Barrier]" "geom0=0.000,0.000,0" "geom1=0.000,0.150,0" "geom2=0.150,0.000,1" "" \
  "[Mountable]" "geom0=0.000,0.000,0" "geom1=0.200,0.100,1" >"$library"
printf '%s\n' "[KerbFiles]" "path1=$library" "path2=$missing" "path4=$folder/Unread.krb" \
  >>"$shared/Examples/Site.1.des"
open_found_road
dialog=$(window_by_menu "^Kerb Group Paths$" alt+r p) ||
  fail "Road, Kerb Paths shows no \"Kerb Group Paths\""
eval "$(client_area "$dialog")"
# The tree fills the dialog's left (7 to 197 of 272 units across, 7 to 173
# of 180 down): the libraries' paths and their kerbs' names in black. The
# smoothed text has few pixels of pure black, and how many depends on the
# letters of the run's temporary folder, which the paths show.
tree=($((X + WIDTH * 7 / 272)) $((Y + HEIGHT * 7 / 180)) $((X + WIDTH * 197 / 272)) $((Y + HEIGHT * 173 / 180)))
expect_pixels - collapsed "#000000" ">= 10" "the tree shows no libraries" "${tree[@]}"
collapsed=$pixels
# Each library opened from the keyboard, the first holding the focus: its
# two kerbs, then the missing library's one line below them.
keys "$dialog" Right Down Down Down Right
expect_pixels - selector "#000000" ">= $((collapsed + 20))" "the libraries open on no entries ($collapsed before)" "${tree[@]}"
# Close, the lowest button on the right.
click_screen $((X + WIDTH * 235 / 272)) $((Y + HEIGHT * 166 / 180))
wait_window_gone "^Kerb Group Paths$" 10 || fail "Close leaves \"Kerb Group Paths\" open"
"$python" - "$shared/Examples/Site.1.des" "$library" "$missing" <<'PY' || fail "Close did not write the list: $(cat "$shared/Examples/Site.1.des")"
import re, sys
design, library, missing = sys.argv[1:4]
text = open(design).read()
section = re.search(r"^\[KerbFiles\]\n(.*?)(?=^\[|\Z)", text, re.S | re.M)
assert section, "no [KerbFiles]"
lines = [line for line in section.group(1).splitlines() if line.strip()]
assert lines == ["path1=" + library, "path2=" + missing], lines
PY
quit_program_saving_nothing
echo "Kerb Group Paths listed the road's libraries and Close wrote them back without the unread path"
