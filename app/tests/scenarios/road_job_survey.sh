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
# The view laid over the new database's square: View, Zoom, All shows the
# site with its points and lines.
keys "$frame" alt+v z a
sleep 2
shot imported
save_project_database
"$python" - "$database" "$points" <<'PY' || fail "the point database does not hold the file's points"
import sys
from point_database import point_file_differences
problems = point_file_differences(*sys.argv[1:3])
if problems:
    sys.exit("\n".join(problems))
PY

# The traverse: a closed one between known points, booked with -15 seconds
# in one forward reading and -20 mm in one leg, its layout turned 35
# degrees; the known points the database lacks typed in as asked.
worked="$work/worked.txt"
"$python" "$source/survey/adjustments/tests/data/traverse_reference.py" flat -15 -0.02 closed o adjust \
  origin=4975,4985 turn=35 >"$worked" || fail "the hand-worked traverse cannot be made"
reduce_flat_traverse "$worked"
report_settled
cp "$report" "$work/traverse.txt"
edge=$(draw_up_output_bar 520)
shot traverse_adjusted

# The levelling run: out from SH1 with an intermediate sight, over two
# change points and back to SH1, arriving 7 mm high.
levels="$work/run.dat"
cat >"$levels" <<'BOOK'
c,1.412,0,0,SH1
i,0,1.105,0,IS1
c,1.630,0,0.874,CP1
c,0.948,0,1.221,CP2
c,0,0,1.888,SH1
BOOK
load_field_book l "Select level field book..." "$levels"
: >"$report"
sleep 1
keys "$frame" Escape
keys "$frame" alt+u l r
print_manager_if_asked
report_lists "^       Misclosure " "Survey, Levelling, Reduce"
answer_box Adjust y
answer_box Levels n
answer_box Readjust n
report_settled
cp "$report" "$work/levels.txt"
pointer_to 300 $((edge + 420)) click --repeat 12 --delay 100 4
shot level_run_adjusted

quit_program_saving_nothing

"$python" - "$worked" "$work/traverse.txt" <<'PY' || fail "the traverse is not adjusted as worked by hand"
import re, sys
worked, listing = (open(p).read() for p in sys.argv[1:3])
stations = re.findall(r"^station (\S+) (\S+) (\S+)$", worked, re.M)
if not stations:
    sys.exit("the hand-worked traverse has no stations")
for name, y, x in stations:
    found = re.findall(r"^ +Final %s +(-?[0-9.]+) +(-?[0-9.]+)" % re.escape(name), listing, re.M)
    if len(found) != 1:
        sys.exit("the adjustment lists %s %d times" % (name, len(found)))
    if abs(float(found[0][0]) - float(y)) > 0.001 or abs(float(found[0][1]) - float(x)) > 0.001:
        sys.exit("%s adjusted to %s %s, worked by hand %s %s" % (name, found[0][0], found[0][1], y, x))
# The heights carried along the legs, as the vertical adjustment ends them.
vertical = listing.split("Final Vertical Adjustments")[-1]
for name, z in re.findall(r"^height (\S+) (\S+)$", worked, re.M):
    found = re.findall(r"^ {20,}%s +(-?[0-9.]+)$" % re.escape(name), vertical, re.M)
    if len(found) != 1 or abs(float(found[0]) - float(z)) > 0.001:
        sys.exit("%s carried to %s, worked by hand %s" % (name, found, z))
print("%d stations as worked by hand" % len(stations))
PY
"$python" - "$points" "$levels" "$work/levels.txt" <<'PY' || fail "the levelling run is not reduced as rise and fall gives it"
import sys
points, book, listing = sys.argv[1:4]
start = {row.split(",")[0]: float(row.split(",")[3]) for row in open(points).read().split()}["SH1"]
rows = [line.split(",") for line in open(book).read().split()]
# Rise and fall: each reading against the one before it on the same set-up,
# the misclosure spread equally over the change points.
reduced, previous, levels, rises = start, float(rows[0][1]), [(rows[0][4], start, 0)], [0.0]
for code, back, inter, fore, name in rows[1:]:
    reading = float(inter) if code == "i" else float(fore)
    rises.append(previous - reading)
    reduced += previous - reading
    previous = float(back) if code == "c" else reading
    levels.append((name, reduced, code == "c"))
misclosure = levels[-1][1] - start
changes = sum(1 for _, _, change in levels if change)
want, adjustment = [], 0.0
for name, level, change in levels:
    if change:
        adjustment -= misclosure / changes
    want.append((name, round(level + adjustment, 3)))
text = open(listing).read().replace("\r", "")
block = text.split("Level Reduction")[-1].split("=====    =====")[1]
got, listed_rises = [], []
for line in block.split("\n"):
    if line.strip():
        got.append((line[73:].strip(), float(line[62:71])))
        rise, fall = line[35:42].strip(), line[44:51].strip()
        listed_rises.append(float(rise or 0) - float(fall or 0))
if [g[0] for g in got] != [w[0] for w in want] or any(abs(g[1] - w[1]) > 0.0005 for g, w in zip(got, want)):
    sys.exit("the run reduced to %s, rise and fall gives %s" % (got, want))
if any(abs(a - b) > 0.0005 for a, b in zip(listed_rises, rises)):
    sys.exit("rises and falls listed %s, the readings give %s" % (listed_rises, rises))
if abs(misclosure - 0.007) > 1e-9:
    sys.exit("the book closes %.3f, not the 7 mm it was booked with" % misclosure)
print(got)
PY
