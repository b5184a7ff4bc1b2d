#!/usr/bin/env bash
# A drawing stored from a drawing window holds a lock file beside it while
# the window has it; quitting the program lets it go, so the next session
# does not find the drawing locked.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
drawing="$work/Site.DRG"
lock="$work/Site.LOK"

# File, New Drawing; the drawing stored under its name from the command line.
keys "$frame" alt+f d
sleep 1
command_line "LINE [0,0] [100,50] [#]"
command_line "WRITEANYFILE $drawing"
wait_file "$drawing" || fail "the drawing was not stored"
[[ -f "$lock" ]] || fail "no lock file while the drawing is open"
shot drawing_open

quit_program
[[ ! -e "$lock" ]] || fail "the lock file stays after the program ended: $(cat "$lock")"
echo "the lock file went with the program"
