#!/usr/bin/env bash
# Road, Kerb Editor on the sample kerb library shipped with the examples:
# the editor opens on its own with an empty list; Load asks for a kerb
# library and opens Tarnwick Kerbs/BarrierKerbs.krb, its work copy made
# beside it, and the preview draws the first kerb, the barrier, in the kerb
# pen (8, blue); Close leaves with nothing to save, the library as it was
# and the work copy gone.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
sample="$shared/Examples/Tarnwick Kerbs/BarrierKerbs.krb"
[[ -s "$sample" ]] || fail "no sample kerb library at $sample"
cp "$sample" "$work/sample.krb"
open_found_road
editor=$(window_by_menu "^Kerb Editor$" alt+r k) || fail "Road, Kerb Editor shows no kerb editor"
shot empty
eval "$(client_area "$editor")"
# The preview's frame and the Load button, by their places in the table
# (430 by 262 dialog units).
preview=($((X + WIDTH * 8 / 430)) $((Y + HEIGHT * 43 / 262)) $((X + WIDTH * 207 / 430)) $((Y + HEIGHT * 181 / 262)))
click_screen $((X + WIDTH * 198 / 430)) $((Y + HEIGHT * 239 / 262))
asked=$(wait_window "^Select Kerb Library$" 10) || fail "Load asks for no kerb library"
keys "$asked" alt+n
type_text "$sample"
xdotool key Return
wait_window_gone "^Select Kerb Library$" 10 || fail "the kerb library dialog stays open"
for _ in $(seq 1 50); do
  [[ "$(xdotool getwindowname "$editor")" == *BarrierKerbs.krb ]] && break
  sleep 0.1
done
[[ "$(xdotool getwindowname "$editor")" == *BarrierKerbs.krb ]] ||
  fail "the editor's caption does not name the library: $(xdotool getwindowname "$editor")"
[[ -s "${sample}b" ]] || fail "no work copy beside the library"
expect_pixels empty loaded "#0000ff" ">= 80" "the preview draws no kerb outline in the kerb pen" "${preview[@]}"
# Close, the default button at the foot on the right.
click_screen $((X + WIDTH * 399 / 430)) $((Y + HEIGHT * 247 / 262))
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name "BarrierKerbs.krb$" >/dev/null 2>&1 || break
  sleep 0.1
done
question=$(wait_window "^Save File$" 1) && fail "Close asks to save a library nothing changed in"
xdotool search --onlyvisible --name "BarrierKerbs.krb$" >/dev/null 2>&1 && fail "Close leaves the editor open"
[[ ! -e "${sample}b" ]] || fail "the work copy stays after Close"
cmp -s "$sample" "$work/sample.krb" || fail "the library changed without an edit"
quit_program_saving_nothing
echo "the editor opened the sample library, drew its barrier kerb and closed leaving it as it was"
