#!/usr/bin/env bash
# Two sessions one after the other: the toolbars come back where the first
# session left them, and the frame where it was.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
shot first_session
quit_program
grep -qi '^\[TOOLBARPOSN\]' "$user_folder/Tevan6.INI" || fail "the toolbars' places are not kept"
cp "$user_folder/Tevan6.INI" "$work/first.INI"

start_program
shot second_session
quit_program
changed=$(differing_pixels first_session second_session 0 0 1600 1000)
# A text caret may blink between the two; a bar out of place moves thousands.
(( changed <= 100 )) || fail "the second session's screen differs from the first's in $changed pixels: $(diff "$work/first.INI" "$user_folder/Tevan6.INI")"
echo "the second session came back as the first left it"
