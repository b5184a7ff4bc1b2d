#!/usr/bin/env bash
# Drives the real program on a virtual screen through a project's life, by
# the keyboard and mouse as a user would: a new project with a new drawing
# from the project dialog, a line drawn, every mode entered from the Modes
# menu, the project saved and closed, and opened again from the File menu's
# recent projects. Passes when the captions follow and the project file and
# drawing hold what was done.
source "$(dirname "$0")/start_program.sh"
mkdir -p "$work/jobs"

caption() { xdotool getwindowname "$frame"; }
project=$work/jobs/Site.tvp
drawing=$work/jobs/Site.drg

# A new file's name typed into a file dialog, and the question whether to
# make it answered yes once it shows: a key sent sooner is lost.
name_new_file() {
  local dialog=$1 path=$2 before question
  keys "$dialog"
  xdotool type --delay 10 "$path"
  before=$(program_windows)
  xdotool key Return
  question=$(wait_new_window "$before" 10) || fail "no question whether to make $path"
  keys "$question" Return
}

# File, New Project: tick Drawing, name a new drawing and make it, OK, name
# the project file and make it.
keys "$frame" alt+f n
dialog=$(wait_window "^New Project$") || fail "no project dialog"
keys "$dialog" space
files=$(wait_window "^Open$") || fail "no drawing file dialog"
name_new_file "$files" "$drawing"
wait_window_gone "^Open$" || fail "the drawing file dialog stays"
keys "$dialog" Return
files=$(wait_window "^Save As$") || fail "no project file dialog"
name_new_file "$files" "$project"
for _ in $(seq 1 50); do
  [[ "$(caption)" == "$project - Terravane [Orvanta mode]" ]] && break
  sleep 0.2
done
[[ "$(caption)" == "$project - Terravane [Orvanta mode]" ]] || fail "caption after the new project: $(caption)"
[[ -f "$drawing" ]] || fail "the project drawing was not made"
made=$(stat -c %s "$drawing")

# Draw, Line: two points in the drawing, then Escape; File, Save Project.
keys "$frame" alt+d l
xdotool mousemove 320 320 click 1; sleep 0.5
xdotool mousemove 560 430 click 1; sleep 0.5
keys "$frame" Escape ctrl+s
sleep 1
saved=$(stat -c %s "$drawing")
(( saved > made )) || fail "the line was not stored ($made, then $saved bytes)"

# Every mode from the Modes menu: the caption names it.
for step in "t Terrain" "e Sewer" "o Storm" "s Survey" "r Road" "w Water" "m Map" "d Orvanta"; do
  set -- $step
  keys "$frame" alt+o "$1"
  [[ "$(caption)" == "$project - Terravane [$2 mode]" ]] || fail "mode key $1: $(caption)"
done

# File, Close Project: the project file records where it was and its view.
keys "$frame" alt+f c
[[ "$(caption)" == "Terravane [Orvanta mode]" ]] || fail "caption after closing: $(caption)"
key() { sed -n "s/^$1=//p" "$project" | tr -d '\r'; }
[[ "$(key ThisPath)" == "$project" ]] || fail "ThisPath: $(key ThisPath)"
[[ "$(key Drawing)" == "$drawing" && "$(key DrawingType)" == 1 ]] || fail "drawing keys: $(key Drawing) $(key DrawingType)"
[[ "$(key ZoomRect)" =~ ^-?[0-9]+\.[0-9]{3},-?[0-9]+\.[0-9]{3},-?[0-9]+\.[0-9]{3},-?[0-9]+\.[0-9]{3}$ ]] || fail "ZoomRect: $(key ZoomRect)"
[[ "$(key User)" == *,Guest ]] || fail "User: $(key User)"

# File, 1: the recent project opens again with its drawing. Zooming to the
# stored view answers in a box of its own until the zoom command exists.
keys "$frame" alt+f 1
for _ in $(seq 1 50); do
  [[ "$(caption)" == "$project - Terravane [Orvanta mode]" ]] && break
  for shown in $(xdotool search --onlyvisible --name ".*"); do
    [[ "$(xdotool getwindowname "$shown")" == terravane ]] && keys "$shown" Return
  done
  sleep 0.2
done
[[ "$(caption)" == "$project - Terravane [Orvanta mode]" ]] || fail "caption after reopening: $(caption)"
keys "$frame" ctrl+s
sleep 1
(( $(stat -c %s "$drawing") >= saved )) || fail "the reopened drawing lost its line"

quit_program
echo "made, drew in, switched modes, saved, closed and reopened a project"
