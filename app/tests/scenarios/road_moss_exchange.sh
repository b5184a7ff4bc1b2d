#!/usr/bin/env bash
# Road, Import/Export, MOSS Export and MOSS Alignment Import on the Access
# Road: the export dialog shows the files, the ID and the layer the project
# keeps; OK writes the HALGN file (the straights S to P1 to E with P1's
# left-hand arc of 25 m between them), the VERAT file of the road's three
# VPIs and the strings file of layer 1's sections. The design file's PIs
# then replaced by others and the HALGN and VERAT files imported: the PIs
# come back at the straights' crossing, P1 with its radius, and the PI sheet
# shows them. A file without an alignment changes nothing and is told.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
design="$shared/Examples/Site.1.des"
add_access_road_vpis
out="$shared/Examples"
set_project_setting "$project" MossExport HorFile "$out/access.hal"
set_project_setting "$project" MossExport VerFile "$out/access.ver"
set_project_setting "$project" MossExport StrFile "$out/access.str"
set_project_setting "$project" MossExport IDs "3,"
set_project_setting "$project" MossExport Surf 1
set_project_setting "$project" MossImport HorFile "$out/access.hal"
set_project_setting "$project" MossImport VerFile "$out/access.ver"
open_found_road

# Road, then from the menu's foot: Service Clashes, Import/Export.
dialog=$(window_by_menu "^Export to MOSS.MX Vazuv$" alt+r Up Up Right x) ||
  fail "Road, Import/Export, MOSS Export shows no export dialog"
shot export_dialog
keys "$dialog" Return
wait_window_gone "^Export to MOSS.MX Vazuv$" 10 || fail "OK leaves the export dialog open"
wait_file "$out/access.str" 20 || fail "no strings file written"
sleep 1
expect_nothing_over_frame "the export"

"$python" - "$out" <<'PY' || fail "the exported files are not the road's"
import sys
out = sys.argv[1]
lines = lambda name: open(f"{out}/{name}").read().split("\n")[:-1]
hal = lines("access.hal")
assert hal == ["MOSS", "EDIT,Access Road", "004,3=MC4M", "004,3=GC4M", "999", "HALGN,Access Road,Access Road",
               "300,LB=MC4M,SC=0.000,CF=0.000,CE=10,TL=0.5",
               "301,1,SX,X1=4945.000000,Y1=4976.000000,X2=5030.000000,Y2=4976.000000",
               "301,2,LE,RA=25.000000",
               "301,3,SX,X1=5030.000000,Y1=4976.000000,X2=5030.000000,Y2=5038.000000", "999"], hal
ver = lines("access.ver")
assert ver == ["MOSS", "VERAT,Access Road,Access Road", "MC4M,0.000,100.000,7=3", "0.000000,100.000000",
               "40.000000,103.000000,0.000000", "100.000000,101.000000", "999"], ver
strings = lines("access.str")
assert strings[:5] == ["MOSS", "GENIO,Access Road", "017,NORM", "001FORMAT(3F12.3)", "003,ORDR,4=1,1,2,3"], strings[:5]
labels = [line for line in strings if line.startswith("080,")]
for n, label in enumerate(labels):
    assert label == "080,TV%s%d,7=3" % ("A", n), labels
for line in strings[5:]:
    assert line.startswith("080,") or len(line) == 36, line
print(len(labels), "strings")
PY

# Other PIs in the design file, then the import of the files just written.
"$python" - "$design" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
text = re.sub(r"\[HorizontalAlignment\]\n(?:[^\[\n][^\n]*\n)*",
              "[HorizontalAlignment]\nS,0,0,0,1,1,0,0\nE,0,0,0,2,2,1,0\n", text)
open(sys.argv[1], "w").write(text)
PY
dialog=$(window_by_menu "^Import MX Alignment$" alt+r Up Up Right m) ||
  fail "Road, Import/Export, MOSS Alignment Import shows no import dialog"
shot import_dialog
keys "$dialog" Return
wait_window_gone "^Import MX Alignment$" 10 || fail "OK leaves the import dialog open"
sleep 2
expect_nothing_over_frame "the import"
"$python" - "$design" <<'PY' || fail "the imported alignment is not the file's: $(cat "$design")"
import sys
text = open(sys.argv[1]).read()
assert ("[HorizontalAlignment]\n,0.000,0.000,0.000,4945.000,4976.000,0.000\n"
        ",25.000,0.000,0.000,5030.000,4976.000,0.000\n,0.000,0.000,0.000,5030.000,5038.000,0.000\n") in text, text
assert "[LeftVertAlignment]\n0.000,100.000,0.000\n40.000,103.000,0.000\n100.000,101.000,0.000\n" in text, text
PY

# A file without its alignment: the design file stays as it is, and says so.
cp "$design" "$work/design_before"
printf '%s\n' "MOSS" "GENIO,Other" >"$out/wrong.txt"
dialog=$(window_by_menu "^Import MX Alignment$" alt+r Up Up Right m) || fail "the import dialog does not open again"
# The HALGN file's edit has the focus; the VERAT file's is two tabs on.
keys "$dialog" ctrl+a
type_text "$out/wrong.txt"
keys "$dialog" Tab Tab ctrl+a
type_text "<None>"
keys "$dialog" Return
told=$(wait_window "^Information$" 10) || fail "a file without an alignment is not told"
keys "$told" Return
wait_window_gone "^Information$" 10 || fail "the message stays"
cmp -s "$design" "$work/design_before" || fail "a file without an alignment changed the design file"

mode_by_menu "[Horizontal Alignment - Access Road]" alt+r h e || fail "Road, Horizontal, Edit Alignment shows no sheet"
sleep 1
shot pi_sheet
# The sheet names the imported PIs, which have no names in the file: its
# edit is not kept.
keys "$frame" alt+f x
answer_exit_questions "Data Changed"
echo "the Access Road's alignments went out as HALGN and VERAT files with its strings and came back from them"
