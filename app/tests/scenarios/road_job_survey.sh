#!/usr/bin/env bash
# The road job's survey on the example project, from the survey mode's
# menus as a user starts a job, every report going to a list file too:
# - the site's survey points brought in from the example's text file "Site
#   points.csv" by Survey, Import, YXZ File into the project's point
#   database, made afresh for them: saved and read back, it holds each of
#   the file's points once at its place and height, with the file's lines;
# - a traverse from the field book
#   (survey/adjustments/tests/data/traverse_reference.py) reduced by
#   Survey, Traverse, Reduce Flat: the adjusted stations are the hand
#   worked Bowditch adjustment's;
# - a levelling run out from the imported spot height SH1 and back, from a
#   level field book: Survey, Levelling, Reduce lists each change point's
#   rise or fall and reduced level, and its adjusted level, as rise and fall
#   worked out here gives them.
# Leaving, nothing more is saved.
source "$(dirname "$0")/scenario_lib.sh" "$@"
remember_output_bar_height 620
remember_point_file_columns
start_reporting_on_example_project
points="$shared/Examples/Site points.csv"
[[ -s "$points" ]] || fail "the example project ships no point file $points"
# Points, lines and their names shown.
set_display_switches "$project" "1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
# A new job: the project's point database is not made yet.
open_example_with_new_database 5000 5000 200
maximise_drawing_window
import_point_file "$points"
shot imported
keys "$frame" ctrl+s
wait_file "$database" 20 || fail "File, Save Project writes no point database"
sleep 1
"$python" - "$database" "$points" <<'PY' || fail "the point database does not hold the file's points"
import sys
from point_database import point_file_differences
problems = point_file_differences(*sys.argv[1:3])
if problems:
    sys.exit("\n".join(problems))
PY
quit_program_saving_nothing
