# Sourced by the scenario scripts beside it, with their arguments: the program
# and the source folder. Gives the scenario an empty home folder and a
# virtual screen of 1600x1000 (or the size the scenario set in scenario_screen
# before sourcing this), with the window manager TV_SCENARIO_WM names
# (openbox) or none, and the helpers that drive the real program as a user
# does. Skips (77) where Xvfb, xdotool, the X tools or the window manager is
# missing, and fails then under CI (testing/missing.sh).
# Everything goes when the scenario ends; TV_SCENARIO_KEEP=1 keeps the work
# folder. Screenshots go to $work/shots and, when TV_SCREENSHOT_DIR is set and
# a window manager runs (what a user sees), also there as
# <scenario>_<name>.png.
set -euo pipefail
program=$1
source=$2
scenario=$(basename "$0" .sh)
wm=${TV_SCENARIO_WM:-none}
screen_size=${scenario_screen:-1600x1000}
python=/usr/bin/python3
# The scenarios' checks in Python import their shared modules from here.
export PYTHONPATH="$source/app/tests/scenarios${PYTHONPATH:+:$PYTHONPATH}"
source "$source/testing/missing.sh"
for tool in Xvfb:xvfb xdotool:xdotool xwd:x11-apps xwininfo:x11-utils xprop:x11-utils; do
  command -v "${tool%%:*}" >/dev/null || missing "${tool%%:*} (Debian's ${tool#*:}, scripts/packages.txt)"
done
[[ "$wm" == none ]] || command -v "$wm" >/dev/null || missing "the window manager $wm (scripts/packages.txt)"
"$python" -c 'import PIL' 2>/dev/null || missing "Pillow for $python (python3-pil, scripts/packages.txt)"

work=$(mktemp -d)
mkdir -p "$work/shots"
xvfb_pid=""
wm_pid=""
program_pid=""
frame=""
scenario_cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
  # Waited for, so that the next scenario's server starts after this one has
  # removed its socket.
  [[ -n "$xvfb_pid" ]] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
  if [[ "${TV_SCENARIO_KEEP:-0}" == 1 ]]; then echo "work folder kept: $work"; else rm -rf "$work"; fi
}
trap scenario_cleanup EXIT

# The windows shown, with their places, the last screen and the program's
# log: what it takes to see why a step failed.
fail() {
  echo "FAILED ($scenario, window manager: $wm): $*"
  local name
  for shown in $(xdotool search --onlyvisible --name ".*" 2>/dev/null); do
    # Unnamed windows are the window manager's borders.
    name=$(xdotool getwindowname "$shown" 2>/dev/null) || continue
    [[ -n "$name" ]] || continue
    echo "window $shown: '$name' $(xdotool getwindowgeometry "$shown" 2>/dev/null | tail -n +2 | tr -s '\n ' ' ')"
  done
  shot failed >/dev/null 2>&1 && echo "last screen: $work/shots/failed.png" || true
  echo "--- program log"
  cat "$work/program.log" 2>/dev/null || true
  # A crash leaves its report in the user's folder: its backtrace tells where.
  if [[ -f "$user_folder/ERRORLOG.TXT" ]]; then
    echo "--- crash report"
    tr -d '\r' <"$user_folder/ERRORLOG.TXT" | sed -n -e '1,3p' -e '/^Backtrace:/,/^Modules:/p'
  fi
  exit 1
}

# A fresh account: nothing in its home folder.
export HOME=$work/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME"
# unixODBC finds the user's data sources by the account's passwd entry, not
# by HOME: named here, they are this account's too.
export ODBCINI=$HOME/.odbc.ini
# Work files of the program's own (a point database's, a drawing's swap
# file) stay in this run too.
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"
shared="$XDG_DATA_HOME/Vellmora Software"
user_folder="$shared/Users/Guest"

# A display number drawn at random rather than the lowest free one, which
# the scenario that just ended had. A loaded machine has given a server that
# clients could not reach: the server is checked, and started again on
# another number when taken or unreachable. Without -noreset the server
# resets when its last client leaves (the check's), and a client that
# connects during the reset is refused.
mkfifo "$work/display"
start_server() {
  local number=$(( 100 + RANDOM % 30000 ))
  Xvfb ":$number" -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r -t 20 display <"$work/display" || { kill "$xvfb_pid" 2>/dev/null; return 1; }
  sleep 0.2
  DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
  kill "$xvfb_pid" 2>/dev/null
  return 1
}
for _ in 1 2 3 4 5; do
  start_server && break
  xvfb_pid=""
done
[[ -n "$xvfb_pid" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
if [[ "$wm" != none ]]; then
  # A window manager that runs answers for the desktops; one that gave up
  # on a loaded machine is started again.
  start_window_manager() {
    "$wm" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 1 100); do
      xdotool get_num_desktops >/dev/null 2>&1 && return 0
      kill -0 "$wm_pid" 2>/dev/null || return 1
      sleep 0.1
    done
    return 1
  }
  for _ in 1 2 3; do
    start_window_manager && break
    kill "$wm_pid" 2>/dev/null
    sleep 0.5
  done
  xdotool get_num_desktops >/dev/null 2>&1 || fail "the window manager $wm did not start: $(cat "$work/wm.log")"
fi

# The first window shown whose name matches the pattern (extended regular
# expression), waited for up to the given seconds (15).
# Polled rather than xdotool's --sync: that search gives up at once, with
# nothing, when a window it is looking at goes away meanwhile (a closing
# file question while the next window opens).
wait_window() {
  local found tenths=$(( ${2:-15} * 10 ))
  for _ in $(seq 1 "$tenths"); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [[ -n "$found" ]] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# Whether a window of that name is shown now.
window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Waits up to the given seconds (10) until no window of that name is shown.
wait_window_gone() {
  local tenths=$(( ${2:-10} * 10 ))
  for _ in $(seq 1 "$tenths"); do
    window_shown "$1" || return 0
    sleep 0.1
  done
  return 1
}

# The program's windows shown now, one a line; its menus and pop-ups are
# among them, though they have no name to search for.
program_windows() { xdotool search --onlyvisible --class '^terravane$' 2>/dev/null | sort || true; }

# The names of the program's named windows shown now, one a line: the frame,
# and any dialog or message box over it.
program_window_names() {
  local name
  for shown in $(program_windows); do
    name=$(xdotool getwindowname "$shown" 2>/dev/null) || continue
    [[ -n "$name" ]] && echo "$name"
  done
  return 0
}

# Waits up to the given seconds (5) for a window of the program that was not
# among the earlier answer of program_windows, and echoes it.
wait_new_window() {
  local before=$1 tenths=$(( ${2:-5} * 10 )) found
  for _ in $(seq 1 "$tenths"); do
    found=$(comm -13 <(echo "$before") <(program_windows) | head -n 1)
    [[ -n "$found" ]] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

# Keys pressed in a window, one after another. Without a window manager the
# focus stays where it was, so each call gives it to the window first.
keys() {
  local target=$1
  shift
  xdotool windowactivate --sync "$target" >/dev/null 2>&1 || xdotool windowfocus --sync "$target" || true
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.4
  done
}

# Waits up to the given seconds (5) for a file that is not empty.
wait_file() {
  local tenths=$(( ${2:-5} * 10 ))
  for _ in $(seq 1 "$tenths"); do
    [[ -s "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}

# The file dialog titled $1 given the path $2.
name_file() {
  local files
  files=$(wait_window "^$1$" 10) || fail "no \"$1\" follows"
  keys "$files" ctrl+a
  type_text "$2"
  keys "$files" Return
  wait_window_gone "^$1$" 10 || fail "the file's name leaves \"$1\" open"
}

# name_file, and the file waited for.
save_as() {
  name_file "$1" "$2"
  wait_file "$2" 30 || fail "no exported file $2"
  sleep 1
}

# Text typed where the keyboard is; a text that begins with a minus is typed
# too, not taken as an option.
type_text() { xdotool type --delay 15 -- "$1"; }

# The focused field's text replaced by $1, given a moment to take it.
retype() {
  xdotool key ctrl+a
  type_text "$1"
  sleep 0.2
}

# The fields from the focused one on, each text replaced by its value, then Tab.
fill_fields() {
  local value
  for value in "$@"; do
    retype "$value"
    xdotool key Tab
  done
}

# "Point Selection" (window $1) given the names after it, each typed over
# the last and added by Enter, then OK; the dialog must close.
select_points() {
  local dialog=$1 name
  shift
  sleep 0.5
  for name in "$@"; do
    keys "$dialog"
    retype "$name"
    xdotool key Return
    sleep 0.5
  done
  keys "$dialog" alt+o
  wait_window_gone "^Point Selection$" 10 || fail "OK leaves \"Point Selection\" open"
}

# Window $1 moved to the screen's ($2, $3), as a user drags it clear of what
# it would hide.
move_window() {
  xdotool windowmove --sync "$1" "$2" "$3" 2>/dev/null || xdotool windowmove "$1" "$2" "$3"
  sleep 0.5
}

# Keys that ask a question (screenshot $1) over the waiting command's
# prompt: the prompt field along the frame's top changes.
ask_at_prompt() {
  local name=$1 fx fy fw fh
  shift
  read -r fx fy fw fh < <(xdotool getwindowgeometry --shell "$frame" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
  shot before_question
  keys "$frame" "$@"
  sleep 0.5
  shot "$name"
  (( $(differing_pixels before_question "$name" "$fx" "$fy" $((fx + fw)) $((fy + 45))) > 50 )) ||
    fail "$* asks nothing"
}

# The answer typed at the question (none: the one it offers), with Enter.
answer_question() {
  [[ -z "$1" ]] || type_text "$1"
  xdotool key Return
  sleep 0.5
}

# A command line run from the prompt bar of the frame: Tab takes the keyboard
# to its command line, Enter runs what was typed.
command_line() {
  keys "$frame" Tab
  type_text "$1"
  xdotool key Return
  sleep 0.5
}

# File, Import/Export, Export DXF to the file given, answering "Write
# everything?" with the prompt bar's Yes (at the left under the question).
export_dxf_everything() {
  keys "$frame" alt+f t
  sleep 0.5
  keys "$frame" x
  wait_window "^Enter name of DXF file to be produced$" 10 >/dev/null || fail "Export DXF asks for no file"
  type_text "$1"
  xdotool key Return
  sleep 0.5
  eval "$(client_area "$frame")"
  click_screen $((X + 53)) $((Y + 53))
}

# The site's DXF export (Terrain, Model, Export DXF) on from its feature
# layers (window $1), as they stand, to file $2, written and nothing left open.
write_site_dxf() {
  local features=$1 dxf=$2 ask
  keys "$features" Return
  wait_window_gone "^DXF Export$" 10 || fail "OK leaves the feature layers open"
  ask=$(wait_window "^Select DXF file to write$" 10) || fail "no file asked for the DXF"
  type_text "$dxf"
  keys "$ask" Return
  wait_file "$dxf" 30 || fail "the export wrote no $dxf"
  sleep 2
  expect_nothing_over_frame "the export"
}

# Exports the whole drawing to DXF file $1 from the menu, through the export
# wizard's pages to Finish and its closing box (shot as "written").
export_dxf_through_wizard() {
  export_dxf_everything "$1"
  local wizard written
  wizard=$(wait_window "^Wizard$" 10) || fail "no export wizard after 'Write everything?'"
  keys "$wizard" alt+n
  sleep 0.5
  # Finish, the second button from the left along the wizard's foot.
  eval "$(client_area "$wizard")"
  click_screen $((X + 135)) $((Y + HEIGHT - 22))
  wait_window_gone "^Wizard$" 10 || fail "Finish leaves the export wizard open"
  written=$(wait_window "^Information$" 20) || fail "no closing box after the export"
  shot written
  keys "$written" Return
  wait_window_gone "^Information$" 10 || fail "the closing box stays"
}

# A window's client area on the screen, as X Y WIDTH HEIGHT assignments for
# eval, whether or not a window manager frames it.
client_area() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {printf "X=%d Y=%d WIDTH=%d HEIGHT=%d\n", x, y, w, h}'
}

# Survey, Import, YXZ File on the file named: the text import wizard opened
# on it in $wizard, its client area in X Y WIDTH HEIGHT, and wizard_at and
# wizard_press taking places in the wizard's dialog units (334 by 245).
open_import_wizard() {
  local dialog
  dialog=$(window_by_menu "^ASCII file to import$" alt+u i y) || fail "Survey, Import, YXZ File asks for no file"
  keys "$dialog" ctrl+a
  type_text "$1"
  keys "$dialog" Return
  wizard=$(wait_window "^Import ASCII File$" 10) || fail "the file chosen opens no \"Import ASCII File\""
  sleep 1
  eval "$(client_area "$wizard")"
}
wizard_at() { echo $((X + $1 * WIDTH / 334)) $((Y + $2 * HEIGHT / 245)); }
wizard_press() {
  # shellcheck disable=SC2046
  click_screen $(wizard_at "$1" "$2")
  sleep 0.7
}

# The fields of a survey point file as the example's "Site points.csv" lays
# them out (name, y, x, height, surface and the point's eight lines by the
# numbers of their other ends' lines) remembered as the text import's
# columns, as a layout saved in an earlier session: before the program starts.
remember_point_file_columns() {
  mkdir -p "$user_folder"
  printf '[SurveyImport]\nColumnFields=0,1,2,3,4,5,6,7,8,9,10,11,12\n' >>"$user_folder/Tevan6.INI"
}

# The example project (find_example_project) as a job starts it, before
# its survey: its point database gone, the project opened in Survey mode in
# a frame of 1600 by 1000 without looking for the missing file, then given
# a new database ($database) through File, Edit Project: the DTM box
# checked, the file named and made, its site centred on $1,$2 (y, x) $3 m
# across; the project then opens again with it.
open_example_with_new_database() {
  local settings dimensions
  database="$shared/Examples/Site.dtm"
  rm -f "$database"
  xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
  open_project "$project"
  answer_box "Missing File" n
  mode_by_menu "[Survey mode]" alt+o s || fail "Modes, Survey leaves the caption at: $(xdotool getwindowname "$frame")"
  settings=$(window_by_menu "^Edit Project " alt+f e) || fail "File, Edit Project shows no project settings"
  click_dialog_control "$settings" 7 25 319 303
  wait_window "^Open$" 10 >/dev/null || fail "the DTM box asks for no file"
  sleep 0.5
  type_text "$database"
  xdotool key Return
  answer_box Open y
  keys "$settings" Return
  dimensions=$(wait_window "^Database Dimensions$" 10) || fail "a new point database asks no dimensions"
  sleep 0.5
  fill_fields "$1" "$2"
  retype "$3"
  shot database_dimensions
  keys "$dimensions" Return
  wait_window_gone "^Database Dimensions$" 10 || fail "OK leaves \"Database Dimensions\" open"
  wait_window_gone "^Edit Project " 10 || fail "OK leaves the project settings open"
  wait_file "$database" 10 || fail "no point database made at $database"
  # The project opens again: its surfaces' legend is drawn when it has.
  sleep 2
  expect_nothing_over_frame "the new point database"
}

# File, Save Project, waited for until the project's point database
# ($database) is another file than it was.
save_project_database() {
  cp "$database" "$work/unsaved.dtm"
  keys "$frame" ctrl+s
  for _ in $(seq 1 100); do
    cmp -s "$database" "$work/unsaved.dtm" || { sleep 0.5; return 0; }
    sleep 0.2
  done
  fail "File, Save Project left the point database as it was"
}

# Survey, Import, YXZ File in Survey mode on the comma file $1, laid out as
# remember_point_file_columns has it: the wizard from its options to its
# fields (screenshot "point_file_fields") and Finish, the surfaces kept as
# the file gives them; waits until the points and their lines are in.
import_point_file() {
  local surfaces
  open_import_wizard "$1"
  wizard_press 187 231
  shot point_file_fields
  wizard_press 245 231
  wait_window_gone "^Import ASCII File$" 10 || fail "Finish leaves \"Import ASCII File\" open"
  surfaces=$(wait_window "^Destination Surface Selection$" 20) ||
    fail "the point file leads to no \"Destination Surface Selection\""
  keys "$surfaces" Return
  wait_window_gone "^Destination Surface Selection$" 10 || fail "OK leaves the destination surfaces open"
  for _ in $(seq 1 50); do
    [[ "$(program_window_names | wc -l)" == 1 ]] && break
    sleep 0.2
  done
  expect_nothing_over_frame "the point file's import"
}

# The pointer moved to the screen's ($1, $2) and waited for there, then the
# rest of the arguments run as xdotool's commands from there (a click, a
# button held). xdotool's wait for the move is left out where the pointer
# already stands there: it waits for a change that never comes, 15 s.
pointer_to() {
  local x=$1 y=$2
  shift 2
  if [[ "$(xdotool getmouselocation 2>/dev/null)" == "x:$x y:$y "* ]]; then
    (( $# == 0 )) || xdotool "$@"
  else
    xdotool mousemove --sync "$x" "$y" "$@"
  fi
}

# A click at screen coordinates (pixels from the screen's top left corner),
# with the given button (1).
click_screen() {
  pointer_to "$1" "$2" click "${3:-1}"
  sleep 0.3
}

# Drawing coordinates are mapped to the screen through the view the scenario
# has set up: view_map DX0 DY0 DX1 DY1 SX0 SY0 SX1 SY1 says the drawing's
# (DX0,DY0) is shown at screen (SX0,SY0) and (DX1,DY1) at (SX1,SY1); y grows
# upwards in the drawing and downwards on the screen, and both follow from
# the two points.
view=""
view_map() { view="$*"; }
drawing_to_screen() {
  [[ -n "$view" ]] || fail "drawing coordinates used before view_map"
  awk -v x="$1" -v y="$2" -v v="$view" 'BEGIN {
    split(v, m, " ")
    sx = m[5] + (x - m[1]) * (m[7] - m[5]) / (m[3] - m[1])
    sy = m[6] + (y - m[2]) * (m[8] - m[6]) / (m[4] - m[2])
    printf "%d %d\n", sx + 0.5, sy + 0.5
  }'
}
click_drawing() {
  local at
  at=$(drawing_to_screen "$1" "$2")
  # shellcheck disable=SC2086
  click_screen $at "${3:-1}"
}

# The view from a level line drawn from (X0,Y) to (X1,Y) in the colour
# (#rrggbb) that appeared from screenshot NAME1 to NAME2: its pixels give
# the view's place and scale.
view_from_level_line() {
  local box left top right bottom y
  box=$(appeared_box "$1" "$2" "$3")
  [[ "$box" != none ]] || fail "the line drawn from $4,$6 to $5,$6 does not show"
  read -r left top right bottom <<<"$box"
  y=$(( (top + bottom) / 2 ))
  view_map "$4" "$6" "$5" $(( $6 + $5 - $4 )) "$left" "$y" $(( right + 1 )) $(( y - (right + 1 - left) ))
}

# The whole screen as $work/shots/NAME.png (and its copy, see above).
shot() {
  # What was just shown is painted first.
  sleep 0.5
  shot_now "$1"
}

# The same at once, for what shows only for a moment.
shot_now() {
  local png="$work/shots/$1.png"
  local dumps=("$work/shots/$1.xwd") window
  xwd -root -silent >"${dumps[0]}" || return 1
  for window in $(program_windows); do
    # A window closed since it was listed is left out.
    xwd -id "$window" -screen -silent >"$work/shots/$1.$window.xwd" 2>/dev/null || continue
    dumps+=("$work/shots/$1.$window.xwd")
  done
  "$python" "$source/app/tests/scenarios/screen_image.py" png "${dumps[@]}" "$png" || return 1
  rm -f "${dumps[@]}"
  if [[ -n "${TV_SCREENSHOT_DIR:-}" && "$wm" != none ]]; then
    mkdir -p "$TV_SCREENSHOT_DIR"
    "$python" "$source/app/tests/scenarios/screen_image.py" small "$png" "$TV_SCREENSHOT_DIR/${scenario}_$1.png"
  fi
}

# How many pixels of the colour (#rrggbb, or several joined by commas) lie in
# the rectangle X0 Y0 X1 Y1 (X1, Y1 excluded) of screenshot NAME.
count_pixels() {
  "$python" "$source/app/tests/scenarios/screen_image.py" count "$work/shots/$1.png" "$2" "$3" "$4" "$5" "$6"
}

# How many pixels differ between screenshots NAME1 and NAME2 in the rectangle
# X0 Y0 X1 Y1.
differing_pixels() {
  "$python" "$source/app/tests/scenarios/screen_image.py" differ "$work/shots/$1.png" "$work/shots/$2.png" "$3" "$4" "$5" "$6"
}

# The box "X0 Y0 X1 Y1" (inclusive) of the pixels that took the colour
# (#rrggbb) from screenshot NAME1 to NAME2, or "none".
appeared_box() {
  "$python" "$source/app/tests/scenarios/screen_image.py" appeared "$work/shots/$1.png" "$work/shots/$2.png" "$3"
}

# Maximises the drawing window, unless it is: a double click on its title
# bar (the active one's blue, found down the screen's column 500). It stays
# maximised.
maximise_drawing_window() {
  [[ "$(xdotool getwindowname "$frame")" != *" - ["* ]] || return 0
  shot before_maximised
  local y
  y=$("$python" -c '
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
rows = [y for y in range(image.height) if (lambda p: p[2] > 180 and p[0] < 80)(image.getpixel((500, y)))]
print(rows[0] + 8 if rows else -1)' "$work/shots/before_maximised.png")
  [[ "$y" -ge 0 ]] || fail "no drawing window's title bar on the screen"
  pointer_to 500 "$y" click --repeat 2 --delay 80 1
  sleep 0.8
}

# Answers given in advance, for scenarios about something else than the
# first start: no log-on, exit or version-check question.
skip_start_questions() {
  mkdir -p "$user_folder"
  printf '[Logon]\nAskLogon=0\n[Global]\nPromptForExit=0\n' >>"$shared/vellmor.ini"
  printf '[Version Check]\nConfigured=1\n' >>"$user_folder/Tevan6.INI"
}

# Starts the program with the given arguments and waits for its main frame
# ($frame) and for the splash screen to go, as a user does before typing.
start_program() {
  "$program" "$@" >>"$work/program.log" 2>&1 &
  program_pid=$!
  frame=$(wait_window "Terravane \[[A-Za-z]+ mode\]" 30) || fail "no main window"
  wait_window_gone "^Terravane Splash$" 10 || fail "the splash screen stays"
  sleep 1
}

# Waits up to $1 seconds for the program to end, its exit code then in
# program_code; if it does not, fails saying so, with how it was to end ($2).
await_program_end() {
  local tenths=$(( $1 * 10 ))
  for _ in $(seq 1 "$tenths"); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program did not end${2:+ $2}"
  program_code=0
  wait "$program_pid" || program_code=$?
  program_pid=""
}

# Waits up to the given seconds (10) for the program to end, and fails
# unless it ended by itself with code 0.
wait_program_end() {
  await_program_end "${1:-10}"
  [[ $program_code -eq 0 ]] || fail "the program ended with code $program_code"
}

# Fails unless the frame is the program's only named window: nothing is left
# over it (a box or dialog the step before should not have shown), the step
# named in the message.
expect_nothing_over_frame() {
  local others
  others=$(program_window_names | grep -vxF "$(xdotool getwindowname "$frame")" || true)
  [[ -z "$others" ]] || fail "$1 shows: $others"
}

# File, Exit, a question of that title (a pattern) answered with the key
# when it comes, yes when the program asks to exit, and the program's end.
# With a third argument the question must come; that is the failure's text.
quit_program_answering() {
  local question
  keys "$frame" alt+f x
  if question=$(wait_window "$1" 5); then
    keys "$question" "$2"
  elif [[ -n "${3:-}" ]]; then
    fail "$3"
  fi
  if question=$(wait_window "^Exit$" 2); then
    keys "$question" y
  fi
  wait_program_end 10
}

# File, Exit with a drawing changed: it is not kept, yes when the program
# asks, and the program's end.
quit_program_discarding_drawing() {
  quit_program_answering "^Vellmora CAD" n "no question whether to keep the drawing"
}

# File, Exit with changes kept nowhere: No to each question whether to save
# the database, a road or a drawing, yes when the program asks to exit, and
# the program's end.
quit_program_saving_nothing() {
  keys "$frame" alt+f x
  answer_exit_questions
}

# File, Exit keeping the point database: Yes to its "Save", No to keeping a
# changed drawing, yes when the program asks to exit; then the program's end.
quit_program_keeping_database() {
  local question saved=0
  keys "$frame" alt+f x
  for _ in 1 2 3 4; do
    question=$(wait_window "^(Exit|Save|Vellmora CAD .*)$" 5) || break
    case "$(xdotool getwindowname "$question")" in
      Exit) keys "$question" y ;;
      Save) keys "$question" y; saved=1 ;;
      *) keys "$question" n ;;
    esac
    sleep 1
  done
  (( saved )) || fail "leaving asks nothing of the changed database"
  wait_program_end 10
}

# The questions of a File, Exit under way answered as above (No to keeping,
# yes to exiting), also those whose captions match $1, and the program's end.
answer_exit_questions() {
  local question more=${1:+|$1}
  for _ in 1 2 3 4 5; do
    question=$(wait_window "^(Exit|Save|Vellmora CAD .*$more)$" 5) || break
    if [[ "$(xdotool getwindowname "$question")" == Exit ]]; then keys "$question" y; else keys "$question" n; fi
    sleep 1
  done
  wait_program_end 10
}

# File, Exit, answered yes when the program asks, and the program's end.
quit_program() {
  local question
  keys "$frame" alt+f x
  if question=$(wait_window "^Exit$" 2); then
    keys "$question" y
  fi
  wait_program_end 10
}

# The example project the program copied to the new account on its first
# start, in project.
find_example_project() {
  project="$shared/Examples/Site.tvp"
  [[ -s "$project" ]] || fail "no example project in $shared/Examples"
}

# Whether the caption names the project file within ten seconds (followed by
# the drawing's name when its window opens maximised).
project_caption_shown() {
  local caption="$1 - Terravane [Orvanta mode]" shown
  for _ in $(seq 1 100); do
    shown=$(xdotool getwindowname "$frame")
    [[ "$shown" =~ ^"$caption"( - \[.*\])?$ ]] && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to ten seconds for the caption to name the project file.
wait_project_caption() {
  project_caption_shown "$1" || fail "the caption does not name the project: $(xdotool getwindowname "$frame")"
}

# Opens the project file from File, Open Project: the name typed in its file
# dialog, and the path the caption then names when that is another (a name
# typed relative to the folder the dialog starts in).
open_project() {
  keys "$frame" alt+f o
  local dialog box
  dialog=$(wait_window "^Open$") || fail "File, Open Project shows no file dialog"
  for _ in 1 2 3; do
    # Typed before the dialog holds the keyboard, a busy machine loses the
    # name's first letters and the dialog answers with a missing file: that
    # answer is closed and the name typed again over what was typed.
    keys "$dialog"
    sleep 0.5
    keys "$dialog" ctrl+a
    type_text "$1"
    keys "$dialog" Return
    project_caption_shown "${2:-$1}" && return 0
    box=$(xdotool search --onlyvisible --name "^Open$" 2>/dev/null | grep -vx "$dialog" | head -n 1) || true
    [[ -n "$box" ]] || break
    keys "$box" Return
  done
  fail "the caption does not name the project: $(xdotool getwindowname "$frame")"
}

# Opens the project file last opened from the File menu's recent projects.
open_recent_project() {
  keys "$frame" alt+f 1
  wait_project_caption "$1"
}

# A setting (section, key, value) written into a project file before it is
# opened.
set_project_setting() {
  "$python" - "$@" <<'PY'
import configparser, sys
path, section, key, value = sys.argv[1:5]
ini = configparser.RawConfigParser()
ini.optionxform = str
ini.read(path)
if not ini.has_section(section):
    ini.add_section(section)
ini.set(section, key, value)
with open(path, "w") as f:
    ini.write(f, space_around_delimiters=False)
PY
}

# The road's design steps run alone from the menu as once the user has told
# the road expert not to interrupt (program [Vazuv] WizardPrompt 0): no step
# is refused for the steps the sequence would run before it. Written before
# the program starts, into the [Vazuv] settings a scenario gave already (a
# second [Vazuv] after them would not be read).
road_steps_alone() {
  local settings="$user_folder/Tevan6.INI"
  mkdir -p "$user_folder"
  if grep -q '^\[Vazuv\]$' "$settings" 2>/dev/null; then
    sed -i '0,/^\[Vazuv\]$/s//[Vazuv]\nWizardPrompt=0/' "$settings"
  else
    printf '[Vazuv]\nWizardPrompt=0\n' >>"$settings"
  fi
}

# Survey, Traverse, New, then Load of the book at $1 through the file dialog.
# A field book started from its menu under Survey (the popup's letter) and
# loaded through its file dialog (its caption) with the file given; a dialog
# Load shows first (its caption, fourth) accepted as it opens.
load_field_book() {
  local dialog first
  keys "$frame" alt+u "$1" n
  sleep 1
  if [[ -n "${4:-}" ]]; then
    first=$(window_by_menu "^$4$" alt+u "$1" l) || fail "Survey, Load shows no \"$4\""
    keys "$first" Return
    dialog=$(wait_window "^$2$" 10) || fail "OK in \"$4\" shows no \"$2\" file dialog"
  else
    dialog=$(window_by_menu "^$2$" alt+u "$1" l) || fail "Survey, Load shows no \"$2\" file dialog"
  fi
  keys "$dialog" ctrl+a
  type_text "$3"
  keys "$dialog" Return
  wait_window_gone "^$2$" 10 || fail "the book's name leaves the file dialog open"
}
load_traverse_book() { load_field_book r "Select Traverse fieldbook" "$1"; }
# In the book's own format, the one "Tache File" opens on.
load_tache_book() { load_field_book a "Select Tache fieldbook\\.\\.\\." "$1" "Tache File"; }
# The closed traverse between known points that the hand-worked file $1
# (survey/adjustments/tests/data/traverse_reference.py's answer) books,
# loaded and reduced by Survey, Traverse, Reduce Flat: the new stations onto
# the project's surface as the dialog opens, the known points the database
# lacks typed in from the file as asked, both adjustments asked for; done
# when the list file ($report, emptied first) holds the final vertical
# adjustments.
reduce_flat_traverse() {
  local worked=$1 book="$work/traverse.dat"
  known_point() {
    local y x z
    read -r y x z < <(awk -v n="$1" '$1 == "point" && $2 == n {printf "%.3f %.3f %.3f\n", $3, $4, $5}' "$worked")
    enter_coordinate "$1" "$y" "$x" "$z"
  }
  sed -n 's/^row //p' "$worked" >"$book"
  load_traverse_book "$book"
  : >"$report"
  # The sheet takes the keyboard back after the file dialog: wait for it, so
  # the menu keys are not typed into a cell.
  sleep 1
  keys "$frame" Escape
  keys "$frame" alt+u r f
  answer_box "Destination Surface" Return
  known_point A
  known_point B
  answer_box Orientation n
  print_manager_if_asked
  known_point R1
  answer_box Adjustment y
  answer_box Adjustment y
  report_lists "^  Final Vertical Adjustments" "Survey, Traverse, Reduce Flat"
}

# The message box of that caption answered with the key; the next question
# may have the same caption, so this box must go first.
answer_box() {
  local box
  box=$(wait_window "^$1$" 10) || fail "no \"$1\" question is asked"
  keys "$box" "$2"
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^$1$" 2>/dev/null | grep -qx "$box" || return 0
    sleep 0.2
  done
  fail "$2 leaves the \"$1\" question open"
}
# A point the database lacks typed into "Enter Coordinate": name, y, x, z.
enter_coordinate() {
  local dialog
  dialog=$(wait_window "^Enter Coordinate$" 10) || fail "no point $1 is asked for"
  # The dialog opens with its y field selected; activating it again would
  # put the focus back on the name.
  sleep 0.5
  for value in "$2" "$3" "$4"; do
    xdotool key ctrl+a
    type_text "$value"
    xdotool key Tab
    sleep 0.2
  done
  xdotool key alt+o
  # The next point's dialog has the same caption: this one must go.
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^Enter Coordinate$" 2>/dev/null | grep -qx "$dialog" || return 0
    sleep 0.2
  done
  fail "OK leaves \"Enter Coordinate\" open for $1"
}

# File, Exit with the coordinated road saved: Yes to the exit question when
# it comes and to the road's "Save", then the program's end.
exit_saving_road() {
  local question save
  keys "$frame" alt+f x
  if question=$(wait_window "^Exit$" 2); then
    keys "$question" y
  fi
  save=$(wait_window "^Save$" 10) || fail "no question at exit whether to save the coordinated road"
  keys "$save" y
  wait_program_end 10
}

# Modes, Terrain, and the caption saying so (see mode_by_menu).
terrain_mode() {
  mode_by_menu "[Terrain mode]" alt+o t ||
    fail "Modes, Terrain leaves the caption at: $(xdotool getwindowname "$frame")"
}

# The site display's nineteen switches ([Terrain] DisplayControl) written
# into a project file before it is opened.
set_display_switches() { set_project_setting "$1" Terrain DisplayControl "$2"; }

# Menu keys taken on a loaded machine before the menu opens are lost: keys
# are pressed again, after Escapes close what they left open, until the
# caption holds the text (mode_by_menu) or a window of the name shows
# (window_by_menu, which echoes it).
mode_by_menu() {
  local caption=$1
  shift
  for _ in 1 2 3; do
    keys "$frame" "$@"
    for _ in $(seq 1 50); do
      [[ "$(xdotool getwindowname "$frame")" == *"$caption"* ]] && return 0
      sleep 0.1
    done
    keys "$frame" Escape Escape Escape
  done
  return 1
}
window_by_menu() {
  local name=$1 found
  shift
  for _ in 1 2 3; do
    keys "$frame" "$@"
    found=$(wait_window "$name" 10) && { echo "$found"; return 0; }
    keys "$frame" Escape Escape Escape
  done
  return 1
}

# The program started on the example project in Map mode, its frame 1600 by
# 1000, with the tools the GIS project steps check with at hand.
open_example_project_in_map_mode() {
  command -v sqlite3 >/dev/null || missing "sqlite3 (scripts/packages.txt)"
  command -v odbcinst >/dev/null || missing "odbcinst (Debian's unixodbc, scripts/packages.txt)"
  skip_start_questions
  start_program
  find_example_project
  xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
  sleep 1
  open_project "$project"
  mode_by_menu "[Map mode]" alt+o m || fail "Modes, Map leaves the caption at: $(xdotool getwindowname "$frame")"
}

# Map mode on, the open project joined to a new GIS project NAME through File,
# Edit Project and the MAP box: its database file $work/NAME.sqlite, a source
# of this user's. Sets database and legend_bar (the legend bar's list area);
# the project has opened again with the bar's MAP Legend group shown.
join_new_gis_project() {
  local name=$1 sources
  shot without_map
  # The MAP box checked asks for the data source; a name no source has is made at OK.
  settings=$(window_by_menu "^Edit Project " alt+f e) || fail "File, Edit Project shows no project settings"
  click_dialog_control "$settings" 7 93 319 303
  chooser=$(wait_window "^Select ODBC project file$" 10) || fail "the MAP box asks for no data source"
  type_text "$name"
  keys "$chooser" Return
  wait_window_gone "^Select ODBC project file$" 10 || fail "OK leaves the data source chooser open"
  keys "$settings" Return
  database="$work/$name.sqlite"
  name_file "Select name for new empty database file" "$database"
  answer_box "Select DSN Type" y
  # The legend bar's MAP Legend group shows, opened, in place of the surfaces' key.
  eval "$(client_area "$frame")"
  legend_bar=("$X" $((Y + 150)) $((X + 85)) $((Y + 500)))
  # The project closes and opens again: the bar is waited for until it has settled.
  shot opened
  for _ in $(seq 1 40); do
    cp "$work/shots/opened.png" "$work/shots/opened.previous.png"
    shot opened
    (( $(differing_pixels opened.previous opened "${legend_bar[@]}") == 0 )) &&
      (( $(differing_pixels without_map opened "${legend_bar[@]}") > 500 )) && break
  done
  (( $(differing_pixels without_map opened "${legend_bar[@]}") > 500 )) || fail "the legend bar shows no MAP Legend group"
  sources=$(odbcinst -q -s)
  [[ "$sources" == *"[$name]"* ]] || fail "no user data source $name: $sources"
  grep -qx "Database=$database" "$ODBCINI" || fail "the source $name is not over $database: $(cat "$ODBCINI")"
  grep -qx "MAP=$name" <(tr -d '\r' <"$project") || fail "the project file names no GIS project: $(grep MAP "$project")"
  [[ "$(sqlite3 "$database" .tables | xargs)" == "GGData Themes" ]] || fail "the new database holds: $(sqlite3 "$database" .tables)"
}

# Map, Import, CSV File on the file $1 in the open GIS project: it makes the
# theme $2 of $3 records.
import_csv_theme() {
  local import
  import=$(window_by_menu "^Open$" alt+m i c) || fail "Map, Import, CSV File asks for no file"
  keys "$import" ctrl+a
  type_text "$1"
  keys "$import" Return
  wait_window_gone "^Open$" 10 || fail "the file's name leaves the file dialog open"
  sleep 2
  [[ "$(sqlite3 "$database" "SELECT Name FROM Themes WHERE Name = '$2'; SELECT count(*) FROM [$2_Atr];" | xargs)" == "$2 $3" ]] ||
    fail "the import made: $(sqlite3 "$database" 'SELECT * FROM Themes;')"
}

# Map, Import, Theme on the shapefile $1: the wizard's kinds (ArcView Shape),
# the file and the theme page with the names the file proposes, Finish.
import_shapefile_theme() {
  local wizard
  wizard=$(window_by_menu "^GIS Import$" alt+m i t) || fail "Map, Import, Theme opens no import wizard"
  sleep 1
  shot wizard_kinds
  eval "$(client_area "$wizard")"
  # wizard_spot FX FY: a place in the wizard in hundredths of its width and height.
  wizard_spot() { echo $((X + $1 * WIDTH / 100)) $((Y + $2 * HEIGHT / 100)); }
  # The kinds list opened; A is its one kind of that letter, ArcView Shape.
  click_screen $(wizard_spot 50 19)
  keys "$wizard" a Return
  shot wizard_arcview
  keys "$wizard" alt+n
  sleep 1
  click_screen $(wizard_spot 50 19)
  type_text "$1"
  shot wizard_file
  keys "$wizard" alt+n
  sleep 1
  shot wizard_theme
  # The theme page has grown the wizard: Finish stands beside Back along its foot.
  eval "$(client_area "$wizard")"
  click_screen $((X + 136 * WIDTH / 352)) $((Y + HEIGHT - 22))
  wait_window_gone "^GIS Import$" 10 || fail "Finish leaves the import wizard open"
}

# Map, Export, Theme: the ArcView Shape kind (screenshot "export_kind"), the
# folder $1 (made), up to the chooser of the themes to export ($chooser).
export_shapefiles_into() {
  local exporter folder
  exporter=$(window_by_menu "^Select type of export$" alt+m e t) || fail "Map, Export, Theme asks for no kind of file"
  click_dialog_control "$exporter" 7 27 198 102
  shot export_kind
  keys "$exporter" Return
  folder=$(wait_window "^Select folder for ArcView Shape files$" 10) || fail "the shapefile kind asks for no folder"
  mkdir -p "$1"
  sleep 1
  keys "$folder" ctrl+a
  type_text "$1"
  keys "$folder" Return
  chooser=$(wait_window "^Select Themes to Export$" 10) || fail "the folder chosen asks for no themes"
}

# The example project in Map mode joined to a new GIS project Wells whose
# one theme Wells holds six wells read from a CSV file (NAME, DEPTH about the
# site's middle); the view mapped (view_map) and redrawn (screenshot
# "imported"), reports going to the list file.
open_wells_project() {
  mkdir -p "$user_folder"
  report_to_list_file
  open_example_project_in_map_mode
  join_new_gis_project Wells
  cat >"$work/Wells.csv" <<'CSV'
lon,NAME,DEPTH,lat
4980,W1,12.5,4990
5000,W2,3.25,5010
5020,W3,40,4975
4990,W4,7,5020
5010,W5,18,4985
5025,W6,1.5,5005
CSV
  import_csv_theme "$work/Wells.csv" Wells 6
  view_from_site_boundary opened
  keys "$frame" F5
  shot imported
}

# The example project in Map mode joined to a new GIS project Roads whose
# line theme Roads holds five roads meeting at their ends (a fork and a
# loop) read from a shapefile; the view mapped and redrawn (screenshot
# "roads"), reports going to the list file.
open_roads_project() {
  command -v ogr2ogr >/dev/null || missing "ogr2ogr (Debian's gdal-bin, scripts/packages.txt)"
  mkdir -p "$user_folder"
  report_to_list_file
  open_example_project_in_map_mode
  join_new_gis_project Roads

  # Site coordinates negated, as the project's projection writes them to
  # exchange files: A (4970 4970) to B (4990 4990) is R1; from B, R2 to C
  # (5000 5015) and R3 to D (5020 4990); R4 from C and R5 from D meet at E
  # (5010 5030). The import keeps the names in the field NAME_.
  cat >"$work/Roads.geojson" <<'JSON'
{"type": "FeatureCollection", "features": [
 {"type": "Feature", "properties": {"NAME": "R1"}, "geometry": {"type": "LineString", "coordinates": [[-4970, -4970], [-4990, -4990]]}},
 {"type": "Feature", "properties": {"NAME": "R2"}, "geometry": {"type": "LineString", "coordinates": [[-4990, -4990], [-5000, -5015]]}},
 {"type": "Feature", "properties": {"NAME": "R3"}, "geometry": {"type": "LineString", "coordinates": [[-4990, -4990], [-5020, -4990]]}},
 {"type": "Feature", "properties": {"NAME": "R4"}, "geometry": {"type": "LineString", "coordinates": [[-5000, -5015], [-5010, -5030]]}},
 {"type": "Feature", "properties": {"NAME": "R5"}, "geometry": {"type": "LineString", "coordinates": [[-5020, -4990], [-5010, -5030]]}}]}
JSON
  ogr2ogr -f "ESRI Shapefile" "$work/Roads.shp" "$work/Roads.geojson" || fail "ogr2ogr made no shapefile"
  import_shapefile_theme "$work/Roads.shp"
  sleep 2
  [[ "$(sqlite3 "$database" "SELECT Name, Type FROM Themes; SELECT count(*) FROM Roads_Atr;" | xargs)" == "Roads|1 5" ]] ||
    fail "the import made: $(sqlite3 "$database" 'SELECT * FROM Themes;')"
  shot imported
  view_from_site_boundary imported
  keys "$frame" F5
  shot roads
}

# Waits up to ten seconds for a prompt on the frame's yellow prompt line
# (screenshot NAME), so that a click meant for it is not taken before.
wait_prompt() {
  local area
  area=$(client_area "$frame")
  for _ in $(seq 1 20); do
    shot "$1"
    (( $(eval "$area"; count_pixels "$1" '#ffff00' "$X" "$Y" $((X + WIDTH)) $((Y + 60))) > 50 )) && return 0
    sleep 0.3
  done
  return 1
}

# The example site's boundary, the drawing's red square of 80 m about
# 5000,5000, on screenshot NAME maps the site's metres (easting, northing)
# on the screen (view_map): its sides are the red rows and columns of the
# drawing window's long runs, which no toolbar button has.
view_from_site_boundary() {
  local box left top right bottom
  eval "$(client_area "$frame")"
  box=$("$python" - "$work/shots/$1.png" $((X + 150)) "$Y" $((X + WIDTH - 60)) $((Y + HEIGHT)) <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
x0, y0, x1, y1 = (int(v) for v in sys.argv[2:6])
view = image.crop((x0, y0, min(x1, image.width), min(y1, image.height)))
run = b"\xff\x00\x00" * 200
def long_runs(picture):
    width, lines = picture.width * 3, picture.tobytes()
    found = []
    for line in range(picture.height):
        text = lines[line * width:(line + 1) * width]
        at = text.find(run)
        while at >= 0 and at % 3:
            at = text.find(run, at + 1)
        if at >= 0:
            found.append(line)
    return found
rows = [y0 + y for y in long_runs(view)]
columns = [x0 + x for x in long_runs(view.transpose(getattr(Image, "Transpose", Image).TRANSPOSE))]
print("%d %d %d %d" % (columns[0], rows[0], columns[-1], rows[-1]) if rows and columns else "none")
PY
)
  [[ "$box" != none ]] || fail "no site boundary in the drawing window"
  read -r left top right bottom <<<"$box"
  (( (right - left) - (bottom - top) <= 2 && (bottom - top) - (right - left) <= 2 && right - left > 300 )) ||
    fail "the site boundary shows as $box, not a square"
  view_map 4960 4960 5040 5040 "$left" "$bottom" "$right" "$top"
}

# The strings file reader, $work/strings_file.py: read_strings(path) gives
# each string's vertices (easting, northing, height, chainage and the
# chainage of the parent vertex it hangs on, -999999.999 for none) in file
# order along its sections, by name.
write_strings_reader() {
  cat >"$work/strings_file.py" <<'PY'
import struct
def read_strings(path):
    data = open(path, "rb").read()
    blocks = {}
    for at in range(12, len(data) - 3921, 3922):
        header = data[at:at + 222]
        text = lambda start: header[start:start + 32].split(b"\0")[0].decode()
        count = struct.unpack_from("<h", header, 72)[0]
        if not 0 <= count <= 50:
            raise SystemExit("a block of %d vertices" % count)
        vertices = []
        for v in range(count):
            chainage, north, east, height = struct.unpack_from("<dddd", data, at + 222 + 74 * v)
            parent_chainage = struct.unpack_from("<d", data, at + 222 + 74 * v + 62)[0]
            vertices.append((east, north, height, chainage, parent_chainage))
        blocks[text(0)] = (text(141), text(173), vertices)
    strings = {}
    for name, (previous, following, vertices) in blocks.items():
        if previous:
            continue
        seen = {name}
        while following and following in blocks and following not in seen:
            seen.add(following)
            vertices = vertices + blocks[following][2]
            following = blocks[following][1]
        strings[name] = vertices
    return strings
PY
}

# The output of the python check SCRIPT (given $work, the strings file
# $strings and the further arguments) once it passes on the strings file, which the program may still
# be writing; its last complaint after ten seconds.
check_strings_file() {
  local out
  for _ in $(seq 1 50); do
    out=$("$python" "$1" "$work" "$strings" "${@:2}" 2>&1) && { echo "$out"; return 0; }
    sleep 0.2
  done
  echo "$out"
  return 1
}

# A string details dialog (Define String, Convert Polyline to String)
# answered with a fixed height: "Fixed height" and its value clicked at their
# places in the dialog's layout (218 by 153 units), the height typed, OK.
answer_fixed_height() {
  local dialog=$1 height=$2
  eval "$(client_area "$dialog")"
  click_screen $((X + 12 * WIDTH / 218)) $((Y + 49 * HEIGHT / 153))
  click_screen $((X + 135 * WIDTH / 218)) $((Y + 48 * HEIGHT / 153))
  keys "$dialog" ctrl+a
  type_text "$height"
  keys "$dialog" Return
}


# A master string from Terrain, Strings, Define String: named NAME at a
# fixed height of HEIGHT metres, clicked along the drawing points given as
# "EASTING NORTHING" arguments; the last one is a right click that ends the
# route. Needs view_map.
define_string_by_clicks() {
  local name=$1 height=$2 define point
  shift 2
  define=$(window_by_menu "^Define String$" alt+t t g) || fail "Terrain, Strings, Define String shows no string details"
  type_text "$name"
  answer_fixed_height "$define" "$height"
  wait_window_gone "^Define String$" 10 || fail "OK leaves the string details open"
  wait_prompt route_prompt || fail "no prompt for the route of $name"
  while (( $# > 1 )); do
    point=($1)
    click_drawing "${point[0]}" "${point[1]}"
    shift
  done
  point=($1)
  click_drawing "${point[0]}" "${point[1]}" 3
}

# The master KERB defined by clicks along three points of the example site at
# 10 m, waited for in the strings file and kept as $work/clicked.str, and
# shown along them in the strings' colour.
define_example_kerb() {
  shot before_kerb
  define_string_by_clicks KERB 10 "4965 4988" "5005 4988" "5025 5028" "5030 4965"
  cat >"$work/kerb.py" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from strings_file import read_strings
vertices = read_strings(sys.argv[2]).get("KERB", [])
if len(vertices) != 3 or any(abs(v[2] - 10) > 1e-9 for v in vertices):
    sys.exit("KERB %s" % [v[:3] for v in vertices])
print("ok")
PY
  local out
  out=$(check_strings_file "$work/kerb.py") || fail "the strings file does not hold the master clicked: $out"
  cp "$strings" "$work/clicked.str"
  expect_along before_kerb kerb '#ffaaab' 90 "the drawing window does not show KERB" "4965 4988" "5005 4988" "5025 5028"
}

# A child string from Terrain, Strings, String Banks, beside the string
# the program offers: the master's chainage string every CHAINAGE metres,
# the child at a grade of 1:GRADE and OFFSET metres out (the operation it
# offers first, "Grade, Hor Offset"), on the side of the drawing point
# "EASTING NORTHING" clicked.
bank_child_string() {
  local child side
  child=$(window_by_menu "^Create Child String$" alt+t t i) || fail "Terrain, Strings, String Banks shows no child string details"
  keys "$child" Tab ctrl+a
  type_text "$1"
  keys "$child" Tab Tab Tab ctrl+a
  # A minus typed as text is lost on some keyboard maps: its key is pressed.
  if [[ "$2" == -* ]]; then
    keys "$child" minus
    type_text "${2#-}"
  else
    type_text "$2"
  fi
  keys "$child" Tab ctrl+a
  type_text "$3"
  keys "$child" Return
  wait_window_gone "^Create Child String$" 10 || fail "OK leaves the child string details open"
  wait_prompt side_prompt || fail "no question on which side the child goes"
  side=($4)
  click_drawing "${side[0]}" "${side[1]}"
}

# The example project opened in Terrain mode with nothing of the site but its
# drawing shown (so that only the strings change), the drawing window
# maximised and viewed from the site's boundary, its picture taken as $1;
# strings names the file of family $2, read by the strings reader.
open_example_site_for_strings() {
  start_program
  find_example_project
  set_display_switches "$project" "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
  xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
  sleep 1
  open_project "$project"
  terrain_mode
  maximise_drawing_window
  shot "$1"
  view_from_site_boundary "$1"
  strings="$shared/Examples/Site.$2.str"
  write_strings_reader
}

# A user's terrain menu file with items added under Terrain, Model after
# Statistics, for a word the terrain mode's shipped menu has no item for:
# each argument
# "CAPTION|WORD|HELP", an & in the caption before its key.
add_terrain_model_items() {
  mkdir -p "$user_folder"
  "$python" - "$source/data/Vellmora Software/Users/Guest/TERRAIN.MEN" "$user_folder/TERRAIN.MEN" "$@" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
match = re.search(r'^( *)MENUITEM "&Statistics".*$', text, re.M)
if match is None:
    sys.exit("no Statistics item in the terrain menu")
added = "".join('\n%sMENUITEM "%s", {%s;} {%s;}' % (match.group(1), *item.split("|")) for item in sys.argv[3:])
open(sys.argv[2], "w").write(text[:match.end()] + added + text[match.end():])
PY
  local item word
  for item in "$@"; do
    word=${item#*|}
    grep -q "{${word%%|*};}" "$user_folder/TERRAIN.MEN" || fail "no ${word%%|*} item added to the terrain menu"
  done
}

# Reports go to the list file $report as well as to the report window.
report_to_list_file() {
  report="$work/report.txt"
  printf '[Output]\nFile=1\nAppend=1\nFilePath=%s\n' "$report" >>"$user_folder/Tevan6.INI"
}

# The program started without its start questions, its reports going to the
# list file $report too, and the example project found ($project).
start_reporting_on_example_project() {
  skip_start_questions
  report_to_list_file
  start_program
  find_example_project
}

# The output bar as a user drew it up in an earlier session, $1 pixels high,
# so that a listing shows; before the program starts.
remember_output_bar_height() {
  mkdir -p "$XDG_CONFIG_HOME/terravane"
  printf '[HKEY_CURRENT_USER\\Software\\Vellmora\\Terravane\\OutputBar65-SizingBar-59426]\nsizeHorzCY=dword:%d\n' \
    "$1" >>"$XDG_CONFIG_HOME/terravane/registry.ini"
}

# The example project found (find_example_project) opened in Survey mode;
# with "sized" in a frame of 1600 by 1000 first.
open_example_in_survey_mode() {
  if [ "${1:-}" = sized ]; then
    xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
  fi
  open_project "$project"
  mode_by_menu "[Survey mode]" alt+o s || fail "Modes, Survey leaves the caption at: $(xdotool getwindowname "$frame")"
}

# The program started without its questions on the example project, opened
# in Survey mode at the scenarios' size; the project's database in $database.
open_example_database_in_survey_mode() {
  skip_start_questions
  start_program
  find_example_project
  database="$shared/Examples/Site.dtm"
  open_example_in_survey_mode sized
}

# The example project started on as start_reporting_on_example_project
# starts, its point database ($database) kept as it was in
# $work/before.dtm, and opened in Survey mode in a frame of 1600 by 1000
# with the drawing window maximised.
start_survey_on_example_database() {
  start_reporting_on_example_project
  database="$shared/Examples/Site.dtm"
  cp "$database" "$work/before.dtm"
  open_example_in_survey_mode sized
  maximise_drawing_window
}

# A click in dialog $1 on the middle of its control at ($2, $3) in the
# dialog's own units, the whole dialog $4 by $5 of them: scaled to the
# client area it has.
click_dialog_control() {
  local X Y WIDTH HEIGHT
  eval "$(client_area "$1")"
  click_screen $((X + ($2 + 4) * WIDTH / $4)) $((Y + ($3 + 5) * HEIGHT / $5))
}

# The Print Manager a report's start asks, answered OK; the message names
# what asked. It is waited for as many seconds as given second (10 unless),
# as a long computation may come first.
accept_print_manager() {
  local manager
  manager=$(wait_window "^Print Manager$" "${2:-10}") || fail "$1 asks for no report destinations"
  keys "$manager" Return
  wait_window_gone "^Print Manager$" 10 || fail "OK leaves the Print Manager open"
}

# The Print Manager answered OK when it asks within the seconds given (5
# unless): a command that starts no report, or one whose destinations stand,
# does not ask.
print_manager_if_asked() {
  local manager
  if manager=$(wait_window "^Print Manager$" "${1:-5}"); then
    keys "$manager" Return
    wait_window_gone "^Print Manager$" 10 || fail "OK leaves the Print Manager open"
  fi
}

# The first dialog (its caption $1) of a command started from the menu keys
# that follow, the Print Manager answered when the command's report asks
# for it first; the dialog's window is echoed, nothing when it does not show.
menu_dialog() {
  local caption=$1 shown
  shift
  keys "$frame" "$@"
  # Whichever shows first: the Print Manager comes before the dialog when
  # it is asked for at all.
  shown=$(wait_window "^(Print Manager|$caption)$" 15) || return 1
  if [[ "$(xdotool getwindowname "$shown" 2>/dev/null)" == "Print Manager" ]]; then
    keys "$shown" Return
    wait_window_gone "^Print Manager$" 10 || fail "OK leaves the Print Manager open"
    wait_window "^$caption$" 10
  else
    echo "$shown"
  fi
}

# OK in the dialog titled $1 (window $2), then in the Print Manager when it
# asks; the dialog must close.
accept_and_report() {
  keys "$2" Return
  print_manager_if_asked
  wait_window_gone "^$1$" 10 || fail "OK leaves \"$1\" open"
}

# The output bar drawn up by its top edge, just above its title, by the
# pixels given: the listing shows above the frame's foot. Echoes the edge's
# new height on the screen.
draw_up_output_bar() {
  local fy fh edge
  read -r fy fh < <(xdotool getwindowgeometry --shell "$frame" |
    awk -F= '/^Y=/{y=$2} /^HEIGHT=/{h=$2} END{print y, h}')
  edge=$((fy + fh - 116))
  pointer_to 700 "$edge" mousedown 1
  sleep 0.3
  pointer_to 700 $((edge - $1 / 2))
  sleep 0.3
  pointer_to 700 $((edge - $1))
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
  echo $((edge - $1))
}

# The list file $report once it holds a line matching $1; else the scenario
# fails, naming $2 as what should have listed it.
report_lists() {
  for _ in $(seq 1 100); do
    grep -q "$1" "$report" 2>/dev/null && return 0
    sleep 0.2
  done
  fail "$2 lists no line matching '$1': $(cat "$report")"
}

# The list file $report once it holds something and has stopped growing for
# a second.
report_settled() {
  local size=-1
  for _ in $(seq 1 40); do
    [[ $(stat -c %s "$report") == "$size" ]] && [[ $size -gt 0 ]] && return 0
    size=$(stat -c %s "$report")
    sleep 1
  done
  fail "the list file does not settle: $(tail -5 "$report")"
}

# The listing of Road, Chainage Index and the key $1 over the range its
# "Chainage Range Details" offers, into the file $2 without carriage returns.
list_chainage_index() {
  local dialog
  : >"$report"
  dialog=$(window_by_menu "^Chainage Range Details$" alt+r i "$1") ||
    fail "Road, Chainage Index ($1) shows no \"Chainage Range Details\""
  accept_and_report "Chainage Range Details" "$dialog"
  report_settled
  tr -d '\r' <"$report" >"$2"
}

# The example project (find_example_project) opened in Terrain mode in a
# frame of the screen's size, its picture taken as "site" and the view
# mapped from the site's boundary.
open_example_site() {
  xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
  sleep 1
  open_project "$project"
  terrain_mode
  sleep 2
  shot site
  view_from_site_boundary site
}

# The example project opened in Road mode, the frame 1600 by 1000 and the
# drawing window maximised.
open_example_road() {
  start_program
  find_example_project
  open_found_road
}

# The project find_example_project found (its settings changed meanwhile)
# opened as open_example_road opens it.
# The Access Road's left vertical alignment of three VPIs (0, 40 and 100)
# and the road's range over them (or the range given), in the example
# project found.
add_access_road_vpis() {
  printf '%s\n' "[LeftVertAlignment]" "0.000,100.000,0.000" "40.000,103.000,0.000" "100.000,101.000,0.000" \
    >>"$shared/Examples/Site.1.des"
  set_road_range "${1:-0,100}"
}

# The road's range ("START,STOP"), where the road's dialogs read it: the
# Access Road's design file.
set_road_range() { printf '[Vazuv]\nRange=%s\n' "$1" >>"$shared/Examples/Site.1.des"; }

# Road, Areas and Volumes, Apply Template over the range the dialog offers,
# its report to the screen.
apply_templates_over_range() {
  local range printer
  range=$(window_by_menu "Chainage Range" alt+r a a) || fail "Road, Areas and Volumes, Apply Template shows no range dialog"
  keys "$range" Return
  printer=$(wait_window "Print Manager" 10) || fail "the template run asks for no report"
  keys "$printer" Return
  wait_window_gone "Print Manager" 10 || fail "the Print Manager stays"
  sleep 2
}

open_found_road() {
  xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
  sleep 1
  open_project "$project"
  mode_by_menu "[Road mode]" alt+o r || fail "Modes, Road leaves the caption at: $(xdotool getwindowname "$frame")"
  maximise_drawing_window
}

# The Access Road's edge control in its design file: a single carriageway,
# a normal crown of 2 % on 3.5 m lanes up to 20 m, then a rotation to one
# way at 6 % (left up, right down) by 40 m, held to 60 m.
add_access_road_super() {
  printf '%s\n' "[Carriageways]" "Dual=0" "[DesignCriteria]" "TRH_Method=0" \
    "[SuperElevation_Grade]" "0,-2,-2,0,0" "20,-2,-2,0,0" "40,6,-6,0,0" "60,6,-6,0,0" \
    "[SuperElevation_Width]" "0,3.5,3.5" >>"$shared/Examples/Site.1.des"
}

# The road job's template: the shipped Single6.tem with the Barrier kerb on
# its left shoulder and the Mountable on its right, from the sample kerb
# library (the road's first, so its kerbs number from 100), as the template
# editor saves it; named the road's template 1 in its design file, with
# the library in its kerb paths, and the edge control's from the start.
# The template's path in job_template.
add_job_template() {
  local examples="$shared/Examples"
  job_template="$examples/RoadTemplates/Job.tem"
  sed 's/^Type=Single,\(.*\),0,0,0\r\?$/Type=Single,\1,0,100,101/' "$examples/RoadTemplates/Single6.tem" >"$job_template"
  grep -q '^Type=Single,.*,0,100,101$' "$job_template" || fail "the sample template's type line is not a single one's: $(head -3 "$job_template")"
  printf '%s\n' "[TemplateIndex]" "1,$job_template,Job" "[KerbFiles]" "path1=$examples/Tarnwick Kerbs/BarrierKerbs.krb" \
    "[SuperElevation_Template]" "0,Job" >>"$examples/Site.1.des"
}

# The road's levels from its menus, each over the range its dialog offers:
# Road, Vertical, Generate Levels (the centre line's from the VPIs), then
# Road, Edges, Generate Levels (the edges' from the edge control, to 60 m
# at most), the last chainage each lists ($1, $2) waited for. The list file
# $report then holds the edge levels.
generate_road_levels() {
  local range
  : >"$report"
  range=$(window_by_menu "^Chainage Range Details$" alt+r v g) || fail "Road, Vertical, Generate Levels shows no range dialog"
  keys "$range" Return
  print_manager_if_asked 10
  report_lists "^ *$1 " "the level generation"
  report_settled
  : >"$report"
  range=$(window_by_menu "^Range Details$" alt+r e g) || fail "Road, Edges, Generate Levels shows no range dialog"
  keys "$range" Return
  print_manager_if_asked
  wait_window_gone "^Range Details$" 10 || fail "OK leaves the range dialog open"
  report_lists "^ *$2 " "the edge levels"
  report_settled
}

# Road, Sections, List Sections of the layer $2 (1 the ground, 2 the
# design) over the road's range, into $work/$1.txt without carriage
# returns, the last chainage ($3) waited for.
list_layer_sections() {
  local dialog downs
  : >"$report"
  dialog=$(window_by_menu "^Listing Details$" alt+r s l) || fail "Road, Sections, List Sections shows no \"Listing Details\""
  # The layer box, after the range and the list type, from its first layer.
  downs=(Home)
  for _ in $(seq 2 "$2"); do downs+=(Down); done
  keys "$dialog" Tab Tab Tab "${downs[@]}"
  accept_and_report "Listing Details" "$dialog"
  report_lists "^  Station :- $3 " "the section listing"
  report_settled
  tr -d '\r' <"$report" >"$work/$1.txt"
}

# Road, Pipes, Trench Volumes on the pipeline from A1 to B2 of the road's
# design file: its dialog on the pipeline's first and last manholes (shot
# "dialog"), OK, the report's destinations and Yes to "OK to overwrite";
# the list file $report then holds the total from A1 to B2.
run_trench_volumes() {
  local dialog question
  # Trench Volumes is an item of the Pipes pop-up, the sixth item from the
  # Road menu's foot, above Intersections.
  keys "$frame" alt+r Up Up Up Up Up Up Right t
  dialog=$(wait_window "^Trench Volumes$" 20) || fail "Road, Pipes, Trench Volumes shows no \"Trench Volumes\""
  shot dialog
  : >"$report"
  keys "$dialog" Return
  print_manager_if_asked
  question=$(wait_window "^Overwrite$" 10) || fail "OK in \"Trench Volumes\" does not ask to overwrite the trench layer"
  keys "$question" y
  report_lists "Total volume A1 to B2" "the trench volumes"
  report_settled
}

# The road job's road with its template applied, as its sections stage
# starts: the design stage's template and edge control on VPIs near the
# ground (0.4 m into it at the start, 0.3 m above it at 30 m, back into it
# by 60 m), the road's range over the edge control's 60 m, the ground
# layer 1 and the design layer 2; the project settings given ("SECTION KEY
# VALUE" each) written too. Opened in Road mode with the output bar drawn
# up, the levels and edge levels generated and the template applied.
open_templated_job_road() {
  local setting
  road_steps_alone
  start_reporting_on_example_project
  printf '%s\n' "[LeftVertAlignment]" "0.000,103.200,0.000" "30.000,103.400,0.000" "60.000,102.000,0.000" \
    >>"$shared/Examples/Site.1.des"
  set_road_range 0,60
  add_access_road_super
  add_job_template
  for setting in "Vazuv BaseSurf 1" "Vazuv WorkSurf 2" "Vazuv ApplyWorkSurf 2" "$@"; do
    # shellcheck disable=SC2086
    set_project_setting "$project" $setting
  done
  open_found_road
  draw_up_output_bar 420 >/dev/null
  generate_road_levels 60.000 60.000
  apply_templates_over_range
  expect_nothing_over_frame "the template run"
}

# Road, Intersections, Load of the layout file $1, then Calculate, its
# report's destinations as they stand when asked; the list file $report
# then lists the right edge's geometry.
load_and_calculate_intersection() {
  local dialog
  # The Road menu's Intersections group, five items from the menu's foot.
  dialog=$(window_by_menu "^Intersection file to load$" alt+r Up Up Up Up Up Right l) ||
    fail "Road, Intersections, Load shows no \"Intersection file to load\""
  keys "$dialog" ctrl+a
  type_text "$1"
  keys "$dialog" Return
  wait_window_gone "^Intersection file to load$" 10 || fail "the file's name leaves the file dialog open"
  sleep 1
  keys "$frame" alt+r Up Up Up Up Up Right c
  print_manager_if_asked
  report_lists "Right Edge Geometry" "Calculate"
}

# The example project's Access Road opened in Road mode (open_found_road),
# reports going to the list file too, its design file ($design) holding
# the edge control data of the edge scenarios: a normal crown of 2 % on
# 3.5 m lanes up to 20 m, a rotation to one way at 6 % by 40 m, the range
# 0 to 50; the edge levels go to layer 5. The road's templates are named as
# none, and its design steps run alone (road_steps_alone).
open_road_with_edge_control() {
  report_to_list_file
  road_steps_alone
  start_program
  find_example_project
  design="$shared/Examples/Site.1.des"
  printf '%s\n' "[TemplateIndex]" "[Vazuv]" "Range=0.000,50.000" >>"$design"
  add_access_road_super
  set_project_setting "$project" Vazuv ApplyWorkSurf 5
  open_found_road
}

# Road, Horizontal, Edit Alignment on the Access Road: the sheet opens on the
# start's name, and P1's transitions in and out are typed as $1 m each.
type_access_road_transitions() {
  mode_by_menu "[Horizontal Alignment - Access Road]" alt+r h e || fail "Road, Horizontal, Edit Alignment shows no sheet"
  sleep 1
  keys "$frame" Down Right Right
  type_text "$1"
  keys "$frame" Right
  type_text "$1"
  keys "$frame" Return
}

# In the Coordination Details dialog $1: straights every $2 m and bends
# every $3 m (as they stand when not given), and "Spreadsheet output"
# clicked at its place in the dialog's layout (317 by 171 units); the
# listing's file is $listing.
coordination_details_to_spreadsheet() {
  local details=$1
  if [[ -n "${2:-}" ]]; then
    keys "$details" Tab Tab ctrl+a
    type_text "$2"
    keys "$details" Tab ctrl+a
    type_text "$3"
  fi
  eval "$(client_area "$details")"
  click_screen $((X + 190 * WIDTH / 317)) $((Y + 105 * HEIGHT / 171))
  listing="$work/centre_line.lst"
}

# OK in the Coordination Details dialog, then the Print Manager's OK and the
# listing's file: the coordination runs, the road file coordinated afresh.
# A project's close goes on with its own questions after it, so the check
# that nothing is left over the frame is coordinate_to_listing's alone.
run_coordination_to_listing() {
  local details=$1 listing=$2 ask question
  keys "$details" Return
  accept_print_manager "the coordination's listing"
  ask=$(wait_window "^Select ASCII file to store to" 10) || fail "no file asked for the listing"
  type_text "$listing"
  keys "$ask" Return
  question=$(wait_window "^Delete Vazuv File$" 10) || fail "no question whether to re-coordinate the road file"
  keys "$question" y
  wait_file "$listing" 20 || fail "no listing written to $listing"
  sleep 2
}

coordinate_to_listing() {
  run_coordination_to_listing "$@"
  expect_nothing_over_frame "the coordination"
}

# The project's triangulation of the ground alone: surface 1, the project's
# lines up to 100 m, no old lines kept, one pass.
set_triangulation_settings() {
  set_project_setting "$1" Terrain BaseSurf 1
  set_project_setting "$1" Terrain Search 100
  set_project_setting "$1" Terrain TriRetain 0
  set_project_setting "$1" Terrain TriPass 1
}

# The drawing window's view on screenshot NAME, as "X0 Y0 X1 Y1" (X1, Y1
# excluded), or "none": found in the frame's client area by the view's grey
# background, wherever the drawing window stands in the frame.
drawing_view() {
  local X Y WIDTH HEIGHT
  eval "$(client_area "$frame")"
  "$python" "$source/app/tests/scenarios/screen_image.py" view "$work/shots/$1.png" "$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT))
}

# The screen rectangle "X0 Y0 X1 Y1" of the drawing's box EAST0 NORTH0 EAST1
# NORTH1 (any two opposite corners), through view_map.
drawing_box() {
  local a b
  a=($(drawing_to_screen "$1" "$2"))
  b=($(drawing_to_screen "$3" "$4"))
  echo "$(( a[0] < b[0] ? a[0] : b[0] )) $(( a[1] < b[1] ? a[1] : b[1] ))" \
    "$(( (a[0] > b[0] ? a[0] : b[0]) + 1 )) $(( (a[1] > b[1] ? a[1] : b[1]) + 1 ))"
}

# Screenshot NAME taken again and again until the check (a command and its
# arguments, run in this shell) passes on a picture that has settled: the
# drawing window's view the same as on the shot before. Gives up after the
# seconds in $picture_wait (30) and returns 1, the check's last answer left
# where it put it.
until_picture() {
  local name=$1 started=$SECONDS previous="" now
  shift
  picture_settled=0
  while :; do
    shot "$name"
    now=$(drawing_view "$name")
    if [[ -n "$previous" && "$now" == "$previous" && "$now" != none ]] &&
      (( $(differing_pixels "$name.previous" "$name" $now) == 0 )); then
      picture_settled=1
    else
      picture_settled=0
    fi
    "$@" && (( picture_settled )) && return 0
    (( SECONDS - started < ${picture_wait:-30} )) || return 1
    cp "$work/shots/$name.png" "$work/shots/$name.previous.png"
    previous=$now
    sleep 0.3
  done
}

# Pixels of the colours (#rrggbb, several joined by commas, or "any" for any
# change) that appeared from screenshot BEFORE to NAME in the rectangle
# X0 Y0 X1 Y1, or by default in the drawing window's view on NAME; with
# BEFORE "-", all the pixels of the colours there.
appeared_pixels() {
  local area=("${@:4}")
  (( ${#area[@]} )) || area=($(drawing_view "$2"))
  [[ "${area[0]}" != none ]] || { echo 0; return 0; }
  [[ "$1" != - ]] || { count_pixels "$2" "$3" "${area[@]}"; return 0; }
  "$python" "$source/app/tests/scenarios/screen_image.py" taken "$work/shots/$1.png" "$work/shots/$2.png" "$3" "${area[@]}"
}

# What a feature drew, checked where it draws: screenshot NAME is taken until
# the pixels of the colours that appeared since screenshot BEFORE (see
# appeared_pixels) in the rectangle X0 Y0 X1 Y1, or the drawing window's
# view, meet the CONDITION (">= 300", "< 50") on a settled picture; else the
# scenario fails with the message WHAT and the count. The count is left in
# $pixels.
expect_pixels() {
  local before=$1 name=$2 colours=$3 condition=$4 what=$5
  shift 5
  pixels_meet() {
    pixels=$(appeared_pixels "$before" "$name" "$colours" "$@")
    (( pixels $condition ))
  }
  until_picture "$name" pixels_meet "$@" && return 0
  local where="$*"
  [[ -n "$where" ]] || where="the drawing window's view $(drawing_view "$name")"
  (( picture_settled )) || what="$what (the picture still changing)"
  fail "$what: $pixels pixels of $colours appeared in $where, not $condition"
}

# Marks at places of the drawing, checked against where they should be:
# screenshot NAME is taken until at least LEAST pixels of the colours (as
# for appeared_pixels) appeared since BEFORE within REACH pixels of SHARE
# per cent of the drawing points "EASTING NORTHING" given (through
# view_map), on a settled picture; else the scenario fails with the message
# WHAT and how many of the places show; with BEFORE "-", pixels of the
# colours count however long they have been there. The count of places
# shown is left in $places.
expect_marks() {
  local before=$1 name=$2 colours=$3 reach=$4 least=$5 share=$6 what=$7 point screen=() first
  shift 7
  first="$work/shots/$before.png"
  [[ "$before" != - ]] || first=-
  for point in "$@"; do
    screen+=($(drawing_to_screen $point))
  done
  marks_at_places() {
    places=$("$python" "$source/app/tests/scenarios/screen_image.py" marks "$first" \
      "$work/shots/$name.png" "$colours" "$reach" "$least" "${screen[@]}")
    (( places * 200 >= ${#screen[@]} * share ))
  }
  until_picture "$name" marks_at_places && return 0
  (( picture_settled )) || what="$what (the picture still changing)"
  fail "$what: $places of $(( ${#screen[@]} / 2 )) places show $least pixels of $colours within $reach pixels"
}

# The dialog WINDOW drawn: screenshot NAME is taken until at least LEAST
# pixels of its client area changed since screenshot BEFORE, for up to
# $picture_wait seconds; else the scenario fails with the message WHAT. A
# dialog drawn is drawn: the drawing behind it need not have settled.
expect_dialog_drawn() {
  local before=$1 name=$2 window=$3 least=$4 what=$5 started=$SECONDS X Y WIDTH HEIGHT
  eval "$(client_area "$window")"
  while :; do
    shot "$name"
    pixels=$(appeared_pixels "$before" "$name" any "$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT)))
    (( pixels >= least )) && return 0
    (( SECONDS - started < ${picture_wait:-30} )) || break
    sleep 0.3
  done
  fail "$what: $pixels pixels changed in the dialog at $X $Y ${WIDTH}x$HEIGHT, not $least"
}

# A line drawn along the drawing points "EASTING NORTHING" given, in one of
# the colours since screenshot BEFORE: SHARE per cent of the places a metre
# apart along it have such a pixel within two pixels on screenshot NAME (see
# expect_marks; a line drawn over it hides a few, a dashed line's gaps more).
expect_along() {
  local before=$1 name=$2 colours=$3 share=$4 what=$5 samples
  shift 5
  samples=$(awk 'BEGIN {
    for (i = 2; i < ARGC; i++) {
      split(ARGV[i - 1], a, " "); split(ARGV[i], b, " ")
      steps = int(sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)); if (steps < 1) steps = 1
      for (k = 0; k < steps; k++) printf "%.3f %.3f\n", a[1] + (b[1] - a[1]) * k / steps, a[2] + (b[2] - a[2]) * k / steps
    }
  }' "$@")
  [[ -n "$samples" ]] || fail "$what: no line of two points to look along"
  local lines=()
  mapfile -t lines <<<"$samples"
  expect_marks "$before" "$name" "$colours" 2 1 "$share" "$what" "${lines[@]}"
}

# The road's edge view opened from Road, Edges, Edit Control (screenshot
# "before" taken first), waited for until two shots in a row agree within
# view_box, which it sets: the view without the legend's swatches on the
# left and the pen bar on the right. The last shot is "view".
open_settled_edge_view() {
  keys "$frame" alt+r e e
  eval "$(client_area "$frame")"
  view_box=($((X + 220)) $((Y + 200)) $((X + WIDTH - 80)) $((Y + HEIGHT - 120)))
  shot view
  for _ in $(seq 1 30); do
    cp "$work/shots/view.png" "$work/shots/view.previous.png"
    shot view
    if (( $(differing_pixels view.previous view "${view_box[@]}") == 0 )) &&
      (( $(appeared_pixels before view "#ff0000" "${view_box[@]}") > 0 )); then
      return 0
    fi
  done
  fail "the edge view's picture does not settle"
}
