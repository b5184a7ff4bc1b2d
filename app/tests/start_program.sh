# Sourced by the tests that drive the real program, with their arguments: the
# program and the source folder. The scenario library's start for a user who
# is past the first start (no log-on, exit or version-check question): the
# main frame is $frame; everything goes when the test ends.
source "$(dirname "${BASH_SOURCE[0]}")/scenarios/scenario_lib.sh" "$@"
skip_start_questions
start_program
