#!/usr/bin/env bash
# DXF files imported from the File menu: the first into a new drawing, the
# second into that drawing, which now holds objects. The import asks for the
# file with the drawing types on offer and shows its wizard with labelled
# grids; the drawing saved afterwards holds the objects of both files.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
samples="$source/../shared/samples/cad-exchange"
[[ -f "$samples/sample_2000.dxf" && -f "$samples/2000-entities-2d.dxf" ]] || { echo "no exchange samples in $samples"; exit 77; }

# File, Import Drawing File with a file of the samples' folder, through the
# wizard's two pages to Finish. With "types", the DXF type (the third) is
# chosen first and must show other files than the type shown before.
import_file() {
  local name=$1 step=$2 asked wizard changed notice
  keys "$frame" alt+f i
  asked=$(wait_window "^Filename to Read$" 10) || fail "File, Import Drawing File asks for no file"
  type_text "$samples/"
  xdotool key Return
  sleep 1
  if [[ "${3:-}" == types ]]; then
    shot "${step}_drawing_type"
    # The type list sits left of Cancel, at the foot of the question.
    eval "$(client_area "$asked")"
    click_screen $((X + WIDTH / 3)) $((Y + HEIGHT - 24))
    xdotool key Home Down Down Return
    sleep 0.5
    shot "${step}_dxf_type"
    changed=$(differing_pixels "${step}_drawing_type" "${step}_dxf_type" "$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT)))
    (( changed > 200 )) || fail "choosing the third file type (DXF) shows no other files ($changed pixels)"
  fi
  keys "$asked" alt+n
  type_text "$name"
  xdotool key Return
  wizard=$(wait_window "^Wizard$" 30) || fail "importing $name shows no wizard"
  shot "${step}_wizard_pens"
  keys "$wizard" alt+n
  shot "${step}_wizard_fonts"
  # Finish, the second of the buttons at the wizard's foot.
  eval "$(client_area "$wizard")"
  click_screen $((X + WIDTH * 44 / 100)) $((Y + HEIGHT - 23))
  wait_window_gone "^Wizard$" 30 || fail "Finish leaves the wizard of $name open"
  # A file with 3D objects says that they may not show as drawn.
  if notice=$(wait_window "^Information$" 3); then
    keys "$notice" Return
    wait_window_gone "^Information$" 5 || fail "the import's notice stays"
  fi
  sleep 1
}

keys "$frame" alt+f d
sleep 1
import_file sample_2000.dxf first types
shot first_import
import_file 2000-entities-2d.dxf second
shot second_import

saved="$work/imported.DRG"
keys "$frame" alt+f a
asked=$(wait_window "^Filename to Write$" 10) || fail "File, Save Drawing As asks for no name"
type_text "$saved"
xdotool key Return
for _ in $(seq 1 50); do
  [[ -s "$saved" ]] && break
  sleep 0.1
done
[[ -s "$saved" ]] || fail "the drawing was not saved"
grep -qa "TAVOLO_1" "$saved" || fail "the layer imported first is gone"
grep -qa "Jen teksto simpla" "$saved" || fail "the text imported first is gone"
grep -qa "FOO" "$saved" || fail "the second file's text was not imported"
quit_program
echo "imported DXF files from the File menu into a new drawing and into one with objects"
