#!/usr/bin/env bash
# A new drawing saved under a name typed in lower case, kept as spelled, closed
# and opened again: its window and the Windows menu take the file's name while
# the frame keeps its mode. Ctrl+P asks for a printer; printed to a PDF file
# from the File menu, the drawing comes out on its own paper (B 11x17,
# landscape) with its texts whole.
# Layers, New Layer... with a typed name makes that layer.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
# The printer a user has chosen: a PDF file.
export PRINTER=$work/printed.pdf
drawing=$work/test1.drg
start_program
mode_caption="Terravane [Orvanta mode]"

# The frame's caption is its mode's, followed by the maximised window's title.
frame_keeps_mode() {
  local caption
  caption=$(xdotool getwindowname "$frame")
  [[ "$caption" == "$mode_caption" || "$caption" == "$mode_caption - ["* ]]
}

# The drawing window's title as the frame shows it while the window is
# maximised.
maximised_title() {
  maximise_drawing_window
  xdotool getwindowname "$frame"
}

keys "$frame" alt+f d
sleep 1
# B 11x17 paper at 1:1 about the origin, so that drawing units are paper
# millimetres from its centre; a text near its left edge and one near its top right.
command_line "NEWSCALE 3 1 [0,0]"
command_line "TEXT [-200,0] \"Terravane test 123\""
keys "$frame" Escape
command_line "TEXT [120,120] \"North east\""
keys "$frame" Escape
shot new_drawing
# Ctrl+P asks for the printer too; cancelled, it prints nothing.
keys "$frame" ctrl+p
print=$(wait_window "^Print$" 10) || fail "Ctrl+P shows no print dialog"
keys "$print" Escape
wait_window_gone "^Print$" 5 || fail "the print dialog stays"
window_shown "^Printer Defaults$" && fail "a cancelled print dialog goes on to the printer defaults"
[[ -e "$PRINTER" ]] && fail "a cancelled print wrote $PRINTER"

keys "$frame" alt+f a
ask=$(wait_window "^Filename to Write$" 5) || fail "Save Drawing As shows no file question"
type_text "$drawing"
keys "$ask" Return
wait_file "$drawing" 5 || fail "Save Drawing As wrote no file"
frame_keeps_mode || fail "after Save As the frame's caption is '$(xdotool getwindowname "$frame")'"
title=$(maximised_title)
[[ "$title" == "$mode_caption - [test1.drg]" ]] || fail "after Save As the drawing window shows '$title'"

keys "$frame" alt+w l
sleep 1
# The design environment's menu is the frame's now: File, Open Drawing...
keys "$frame" alt+f w
ask=$(wait_window "^(Open|Select drawing)" 5) || fail "Open Drawing shows no file question"
type_text "$drawing"
keys "$ask" Return
sleep 2
frame_keeps_mode || fail "after Open the frame's caption is '$(xdotool getwindowname "$frame")'"
title=$(maximised_title)
[[ "$title" == "$mode_caption - [test1.drg]" ]] || fail "after Open the drawing window shows '$title'"
keys "$frame" alt+w
shot windows_menu
keys "$frame" Escape

keys "$frame" alt+f p
print=$(wait_window "^Print$" 10) || fail "File, Print shows no print dialog"
shot print_dialog
keys "$print" Return
defaults=$(wait_window "^Printer Defaults$" 10) || fail "no Printer Defaults after the print dialog"
shot printer_defaults
# OK, clicked: Enter stays in the profile box the dialog opens in.
eval "$(xdotool getwindowgeometry --shell "$defaults")"
xdotool mousemove --window "$defaults" --sync $((WIDTH - 137)) $((HEIGHT - 23)) click 1
wait_file "$PRINTER" 15 || fail "the print wrote no PDF file"
sleep 1
page=$(pdfinfo "$PRINTER" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p')
# B 11x17 landscape: 17 x 11 inches.
awk -v p="$page" 'BEGIN { split(p, s, " "); exit !(s[1] > 1222 && s[1] < 1226 && s[2] > 790 && s[2] < 794) }' ||
  fail "the printed page is '$page' points, not B 11x17 landscape"
text=$(pdftotext -layout "$PRINTER" - | tr -s ' \n' ' ')
[[ "$text" == *"Terravane test 123"* && "$text" == *"North east"* ]] || fail "the printed texts are '$text'"
# Whole on the page: the left text begins inside it, near the paper's edge.
left=$(pdftotext -bbox "$PRINTER" - | sed -n 's/.*<word xMin="\([0-9.]*\)".*>Terravane<.*/\1/p')
awk -v x="$left" 'BEGIN { exit !(x > 30 && x < 60) }' || fail "the left text begins at $left points"

keys "$frame" alt+l n
ask=$(wait_window "^New current layer$" 5) || fail "Layers, New Layer... shows no dialog"
keys "$ask" Tab
type_text "Roads"
shot new_layer
keys "$ask" Return
wait_window_gone "^New current layer$" 5 || fail "the New Layer dialog stays"
command_line "LINE [0,0] [100,50] [#]"
keys "$frame" ctrl+s
sleep 2
grep -qa "ROADS" "$drawing" || fail "the layer named in New Layer... is not in the saved drawing"

quit_program
echo "saved, reopened, printed on its own paper and a layer named in New Layer..."
