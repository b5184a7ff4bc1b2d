#!/usr/bin/env bash
# A drawing stored from a drawing window holds a lock file beside it while
# the window has it; quitting the program lets it go, so the next session
# does not find the drawing locked. A file that is no drawing, refused by
# File, Open Drawing, keeps no lock; a drawing opened when the session ends
# (the program ended by SIGTERM, or its display gone) leaves none either.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
drawing="$work/Site.DRG"
lock="$work/Site.LOK"
damaged="$work/Notes.DRG"
damaged_lock="$work/Notes.LOK"

# File, Open Drawing from the frame with no drawing window, the path typed.
open_drawing() {
  local ask
  keys "$frame" alt+f w
  ask=$(wait_window "^(Open|Select drawing)" 5) || fail "File, Open Drawing shows no file question"
  sleep 0.5
  keys "$ask" ctrl+a
  type_text "$1"
  keys "$ask" Return
  sleep 2
}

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

# A text file named as a drawing: the open is refused with a message.
for _ in $(seq 1 200); do echo "Site notes, not a drawing"; done >"$damaged"
start_program
open_drawing "$damaged"
refusal=$(wait_window "^Error$" 10) || fail "opening a file that is no drawing shows no message"
shot refused
keys "$refusal" Return
wait_window_gone "^Error$" 5 || fail "the message about the file that is no drawing stays"
[[ ! -e "$damaged_lock" ]] || fail "a refused drawing keeps its lock file: $(cat "$damaged_lock")"
quit_program
[[ ! -e "$damaged_lock" ]] || fail "a refused drawing's lock file stays after the program ended"

# The stored drawing opened again; the session ends under it.
start_program
open_drawing "$drawing"
[[ -f "$lock" ]] || fail "no lock file while the opened drawing is open"
kill -TERM "$program_pid"
await_program_end 10 "on SIGTERM"
# 128 + 15: ended by the signal, as the session asked.
[[ $program_code -eq 143 ]] || fail "the program ended on SIGTERM with code $program_code"
[[ ! -e "$lock" ]] || fail "the lock file stays after the program ended on SIGTERM: $(cat "$lock")"

# Opened again, and the display goes (the session's X server ended): the
# program ends by itself, not by a crash, and the lock goes with it. Last:
# nothing can be shown after.
start_program
open_drawing "$drawing"
[[ -f "$lock" ]] || fail "no lock file while the drawing opened again is open"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
await_program_end 10 "without its display"
[[ $program_code -lt 128 ]] || fail "the program died of signal $((program_code - 128)) when its display went"
[[ ! -e "$user_folder/ERRORLOG.TXT" ]] || fail "the program crashed when its display went"
[[ ! -e "$lock" ]] || fail "the lock file stays after the display went: $(cat "$lock")"
echo "the lock file went with the program, a refused drawing's, one ended by SIGTERM and one without its display too"
