#!/usr/bin/env bash
# A new user's first start on an empty home folder: the program sets up the
# user folder from the data it ships, asks for the log-on name (Guest
# offered) and the version-check settings, and then shows the design
# environment with its menus and no warning. File, Exit ends it.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_program

logon=$(wait_window "^Enter Login Name$") || fail "no log-on question"
shot logon
keys "$logon" Return
checks=$(wait_window "^Version Checking$") || fail "no version-check settings after the log-on"
keys "$checks" Return
wait_window_gone "^Version Checking$" || fail "the version-check settings stay"
sleep 1
shot main_frame
names=$(program_window_names)
[[ "$names" == "Terravane [Orvanta mode]" ]] || fail "more than the main frame is shown: $names"

for file in IDE.MEN CAD.MEN HATCH.PAT Datums.INI Modules.ver; do
  [[ -s "$user_folder/$file" ]] || fail "the user folder lacks $file"
done
grep -q '^LastLogon=Guest' "$shared/vellmor.ini" || fail "the log-on name is not kept"

# The File menu of IDE.MEN opens as a window of its own.
before=$(program_windows)
keys "$frame" alt+f
wait_new_window "$before" >/dev/null || fail "the File menu does not open"
shot file_menu
keys "$frame" Escape
quit_program
echo "started on an empty home folder, set up the user folder, showed the menus, and quit"
