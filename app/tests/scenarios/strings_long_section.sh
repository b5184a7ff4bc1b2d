#!/usr/bin/env bash
# A string edited in profile on the example site from Terrain, Strings, Long
# Section: the master KERB clicked along three points at 10 m, picked (No to
# going on with the selected string). The editor "Long Section of String:
# KERB" opens with the string fitted into its graph; Close without a change
# asks nothing and leaves the strings file as it was, byte for byte. Run
# again on the selected string, its middle vertex moved down with the move
# tool: Close asks to save, Yes writes the new height, worked out here from
# the picture's own scale (its ends at chainage 0 and the string's plan
# length), and the ends keep theirs.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
open_example_site_for_strings before_strings KERB

define_example_kerb

# The editor opened on KERB: picked when PICK is given, else the selected
# string; its client area in X, Y, WIDTH, HEIGHT.
open_editor() {
  keys "$frame" alt+t t l
  question=$(wait_window "^Continue\?$" 10) || fail "no question whether to go on with the selected string"
  if [[ "$1" == pick ]]; then
    keys "$question" n
    wait_prompt view_pick || fail "Terrain, Strings, Long Section asks for no string"
    click_drawing 4985 4988
  else
    keys "$question" y
  fi
  editor=$(wait_window "^Long Section of String: KERB$" 15) || fail "no long section editor for KERB"
  sleep 1
  eval "$(client_area "$editor")"
}
# The string bar's Close, at its place from the window's top right.
close_editor() { click_screen $((X + WIDTH - 48)) $((Y + 455)); }

open_editor pick
# Placed by its frame: under a window manager its title bar is on the screen.
[[ "$wm" == none ]] || (( Y > 0 )) || fail "the editor's title bar lies above the screen"
first_size="$WIDTH $HEIGHT"
shot editor
# The string's pen, drawn across the graph (left of the string bar).
line=$("$python" "$source/app/tests/scenarios/screen_image.py" box "$work/shots/editor.png" '#ff8040' \
  "$X" "$Y" $((X + WIDTH - 270)) $((Y + HEIGHT - 120)))
[[ "$line" != none ]] || fail "the editor opened with no string drawn"
read -r left top right bottom <<<"$line"
(( right - left > (WIDTH - 270) / 2 )) || fail "the string is not fitted into the graph: it spans $left to $right"
close_editor
wait_window_gone "^Long Section of String: KERB$" 10 || fail "Close leaves the editor open"
expect_nothing_over_frame "Close without a change"
cmp "$work/clicked.str" "$strings" || fail "Close without a change changed the strings file"

open_editor selected
# The place it was closed at, its size not grown by its frame.
[[ "$WIDTH $HEIGHT" == "$first_size" ]] || fail "the editor opened again at $WIDTH by $HEIGHT, first at $first_size"

# The graph's scale from the picture: the string's plan length across the
# pixels its line spans; five times finer upright (the editor's
# exaggeration). The middle vertex where its chainage falls.
read -r middle metres <<<"$("$python" - "$work" "$strings" "$left" "$right" <<'PY'
import math, sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
v = read_strings(sys.argv[2])["KERB"]
legs = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(v, v[1:])]
left, right = int(sys.argv[3]), int(sys.argv[4])
metres = sum(legs) / (right - left) / 5
print(round(left + (right - left) * legs[0] / sum(legs)), metres)
PY
)"

# The edit tool (the tool bar's second button) on the middle vertex: its
# dialog is the editor's, kept over the editor by the window manager;
# Escape changes nothing.
click_screen $((X + 13)) $((Y + 70))
click_screen "$middle" "$top"
vertex=$(wait_window "^Edit Vertex$" 10) || fail "the edit tool shows no vertex dialog"
owner=$(xprop -id "$vertex" WM_TRANSIENT_FOR | awk '{print $NF}')
(( owner == editor )) || fail "the vertex dialog belongs to window $owner, not to the editor $editor"
keys "$vertex" Escape
wait_window_gone "^Edit Vertex$" 10 || fail "Escape leaves the vertex dialog open"

# The move tool (the tool bar's third button), the middle vertex picked
# on the line and moved 40 pixels down.
click_screen $((X + 13)) $((Y + 99))
click_screen "$middle" "$top"
click_screen "$middle" $((top + 40))
shot moved
close_editor
save=$(wait_window "^Confirm$" 10) || fail "Close after a move asks nothing"
keys "$save" y
wait_window_gone "^Long Section of String: KERB$" 10 || fail "Yes to saving leaves the editor open"
expect_nothing_over_frame "the save"
cat >"$work/moved.py" <<'PY'
import math, sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
vertices = read_strings(sys.argv[2]).get("KERB", [])
metres = float(sys.argv[3])
want = 10 - 40 * metres
clicked = [(4965, 4988), (5005, 4988), (5025, 5028)]
if len(vertices) != 3 or any(math.hypot(v[0] - c[0], v[1] - c[1]) > 0.5 for v, c in zip(vertices, clicked)):
    sys.exit("KERB in plan %s" % [v[:2] for v in vertices])
# Within a pixel and a half of the place clicked.
if abs(vertices[1][2] - want) > 1.5 * metres or any(abs(vertices[i][2] - 10) > 1e-9 for i in (0, 2)):
    sys.exit("KERB heights %s, the middle one moved to %.3f" % ([v[2] for v in vertices], want))
print([v[2] for v in vertices])
PY
out=$(check_strings_file "$work/moved.py" "$metres") || fail "the strings file does not hold the height moved: $out"
shot saved
quit_program
echo "a string's profile shown fitted in its editor; Close without a change kept the file, a vertex moved down and saved"
