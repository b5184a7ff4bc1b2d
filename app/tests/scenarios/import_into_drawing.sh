#!/usr/bin/env bash
# DXF files imported from the File menu: the first into a new drawing, the
# others into that drawing, which now holds objects and blocks. The import
# asks for the file with the drawing types on offer and shows its wizard with
# labelled grids; no import warns of the drawing's blocks, and the drawing
# saved afterwards holds the objects and blocks of every file.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
samples="$source/../shared/samples/cad-exchange"
for sample in example_r12.dxf sample_2000.dxf 2000-entities-2d.dxf; do
  [[ -f "$samples/$sample" ]] || missing "the exchange sample $sample in $samples"
done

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
  # Nothing else is left over the frame (a warning of the drawing's blocks).
  expect_nothing_over_frame "importing $name"
}

keys "$frame" alt+f d
sleep 1
import_file example_r12.dxf first types
shot first_import
# Into a drawing with blocks: the wizard's rescale draws their inserts.
import_file sample_2000.dxf second
shot second_import
import_file 2000-entities-2d.dxf third
shot third_import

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
grep -qa "CIRKLO_PUNKTOJ" "$saved" || fail "the block imported first is gone"
grep -qa "TAVOLO_1" "$saved" || fail "the layer imported second is gone"
grep -qa "Jen teksto simpla" "$saved" || fail "the text imported second is gone"
grep -qa "FOO" "$saved" || fail "the third file's text was not imported"
quit_program
echo "imported DXF files from the File menu into a new drawing and into one with objects and blocks"
