#!/usr/bin/env bash
# The MOSS GENIO export of the points in Survey mode on the example project,
# its four bank line points renamed TB (joined west to east, each joined to
# its toe point) and two spot heights renamed TB as well, joined to nothing.
# Survey, Export, MOSS GENIO: the file named, the filter sheet as the
# project has it, OK, the sheet shown again for a further filter, Cancel.
# The file holds one string TB: the four bank points, each line between two
# TB points once, in the GENIO layout; the lone TB points and the lines to
# the toe points are left out.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
"$python" - "$database" <<'PY' || fail "the bank points cannot be renamed"
import sys
from point_database import _records
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
records = list(_records(bytes(data)))
bank = [r for r in records if r[1] in ("tb1", "tb2", "tb3", "tb4")]
joined = {other for r in records for other in r[6] if other}
lone = [r for r in records if r[1] not in ("tb1", "tb2", "tb3", "tb4") and not any(r[6]) and r[0] not in joined][:2]
if len(bank) != 4 or len(lone) != 2:
    sys.exit("bank points %s, points owning no line %s" % (bank, lone))
for r in bank + lone:
    data[r[7]:r[7] + 17] = b"TB".ljust(17, b"\0")
open(path, "wb").write(data)
PY
open_example_in_survey_mode sized
maximise_drawing_window

keys "$frame" alt+u e g
name_file "Select MOSS file to write to\\.\\.\\." "$work/points.dtl"
first=$(wait_window "^Filter$" 10) || fail "no filter sheet follows the file"
shot filter
keys "$first" Return
# The strings of that filter written, the sheet comes again for a further one.
for _ in $(seq 1 100); do
  filter=$(wait_window "^Filter$" 1) && [[ "$filter" != "$first" ]] && break
  filter=""
done
[[ -n "$filter" ]] || fail "OK does not show the filter sheet again for a further filter"
keys "$filter" Escape
wait_window_gone "^Filter$" 10 || fail "Cancel leaves the filter sheet open"
wait_file "$work/points.dtl" 30 || fail "no GENIO file of the points"
sleep 1
"$python" - "$database" "$work/points.dtl" <<'PY' || fail "the GENIO file is not the database's chain of TB points"
import sys
from point_database import _records
from genio_file import genio
records = list(_records(sys.argv[1]))
by_ref = {r[0]: r for r in records}
by_place = {(r[1], round(r[2], 3), round(r[3], 3)): r[0] for r in records}
# Every line of the database between two points of one name.
stored = {frozenset((r[0], o)) for r in records for o in r[6] if o in by_ref and by_ref[o][1] == r[1]}
rows = open(sys.argv[2]).read().split("\n")
strings = []
for row in rows[2:-3]:
    if row.startswith("080"):
        strings.append((row[3:23].rstrip(), []))
    elif row != "%12.3f%12.3f%12.3f" % (0, 0, 0):
        strings[-1][1].append(tuple(float(row[k:k + 12]) for k in (0, 12, 24)))
if genio(strings) != "\n".join(rows):
    sys.exit("the file is not in the GENIO layout:\n%s" % "\n".join(rows))
if [name for name, _ in strings] != ["TB"] or len(strings[0][1]) != 4:
    sys.exit("strings written: %s" % strings)
written = []
for name, chain in strings:
    refs = [by_place.get((name, y, x)) for y, x, z in chain]
    if None in refs or any(abs(by_ref[r][4] - z) > 0.0005 for r, (y, x, z) in zip(refs, chain)):
        sys.exit("%s: a chain of points not stored under its name: %s" % (name, chain))
    written += [frozenset(pair) for pair in zip(refs, refs[1:])]
if sorted(map(sorted, written)) != sorted(map(sorted, stored)) or len(set(written)) != len(written):
    sys.exit("lines written %s, lines of same-named points stored %s" % (written, stored))
print("TB: %d points" % len(strings[0][1]))
PY
quit_program_saving_nothing
