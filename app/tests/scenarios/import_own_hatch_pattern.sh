#!/usr/bin/env bash
# A DXF file whose pattern hatch names a pattern the hatch table lacks,
# imported from the File menu into a new drawing: the hatch shows as the
# dashed lines of its own pattern, not as a solid fill, the island inside it
# left clear, and the import names no pattern as a fill. The pixels its lines
# take are counted against ezdxf's hatching of the same file.
source "$(dirname "$0")/scenario_lib.sh" "$@"
"$python" -c 'import ezdxf' 2>/dev/null || missing "ezdxf for $python (python3-ezdxf, scripts/packages.txt)"
skip_start_questions
start_program

# An oblong of 60 by 36 with an island of 20 by 12 in its middle, hatched in
# colour 1 with two dashed families at odd angles.
dxf="$work/own_pattern.dxf"
"$python" - "$dxf" <<'EOF'
import sys, ezdxf
doc = ezdxf.new('R2000')
h = doc.modelspace().add_hatch(color=1)
h.set_pattern_fill('OWNPAT', style=0, definition=[[31.7, (0.3, -0.7), (-1.9, 1.6), [3.2, -0.8]],
                                                  [-21.4, (5.3, -4.1), (1.1, 1.8), [1.5, -1.0]]])
h.paths.add_polyline_path([(0, 0), (60, 0), (60, 36), (0, 36)], flags=1)
h.paths.add_polyline_path([(20, 12), (40, 12), (40, 24), (20, 24)], flags=16)
doc.saveas(sys.argv[1])
EOF

keys "$frame" alt+f d
sleep 1
maximise_drawing_window
shot before_import
keys "$frame" alt+f i
asked=$(wait_window "^Filename to Read$" 10) || fail "File, Import Drawing File asks for no file"
keys "$asked" alt+n
type_text "$dxf"
xdotool key Return
wizard=$(wait_window "^Wizard$" 30) || fail "importing the file shows no wizard"
keys "$wizard" alt+n
sleep 0.5
# Finish, the second of the buttons at the wizard's foot.
eval "$(client_area "$wizard")"
click_screen $((X + WIDTH * 44 / 100)) $((Y + HEIGHT - 23))
wait_window_gone "^Wizard$" 30 || fail "Finish leaves the wizard open"
sleep 1
# A hatch drawn from its own lines is no solid fill to be named in a box.
expect_nothing_over_frame "importing the hatch"
command_line "ZOOM A"
shot imported

# Colour 1 comes in as the pen the exchange settings give it, cyan.
cyan="#00ffff"
box=$(appeared_box before_import imported "$cyan")
[[ "$box" != none ]] || fail "the hatch shows no lines"
read -r left top right bottom <<<"$box"
width=$((right - left + 1))
height=$((bottom - top + 1))
# The lines reach the oblong's sides: its shape on the screen is 60 by 36.
(( width > 300 && height * 60 > width * 36 * 9 / 10 && height * 60 < width * 36 * 11 / 10 )) ||
  fail "the hatch's lines fill $width by $height pixels, not an oblong of 60 by 36"
# The island, a little inside its sides, is left clear.
at() { echo $(( $1 + $2 * $3 / 60 )); }
inside=$(count_pixels imported "$cyan" $(($(at "$left" 20 "$width") + 3)) $(($(at "$top" 12 "$width") + 3)) \
  $(($(at "$left" 40 "$width") - 3)) $(($(at "$top" 24 "$width") - 3)))
(( inside == 0 )) || fail "$inside pixels of the hatch in the island"
# The pixels the dashes take, about the length of each along its steeper
# axis: ezdxf's dashes of the file at the screen's scale, less where the
# two families cross.
drawn=$(count_pixels imported "$cyan" "$left" "$top" $((right + 1)) $((bottom + 1)))
expected=$("$python" - "$dxf" "$width" <<'EOF'
import sys, ezdxf
from ezdxf.render import hatching
scale = (int(sys.argv[2]) - 1) / 60
h = ezdxf.readfile(sys.argv[1]).modelspace().query('HATCH')[0]
print(int(sum(max(abs(e.x - s.x), abs(e.y - s.y)) for s, e in hatching.hatch_entity(h)) * scale))
EOF
)
(( drawn * 100 > expected * 75 && drawn * 100 < expected * 115 )) ||
  fail "the hatch takes $drawn pixels, ezdxf's dashes about $expected"
# A solid fill would take the whole oblong less the island.
(( drawn * 3 < width * height )) || fail "the hatch is filled: $drawn pixels of $((width * height))"
quit_program_discarding_drawing
echo "a hatch of a pattern the hatch table lacks drawn from its own lines, ${drawn} pixels against ezdxf's ${expected}"
