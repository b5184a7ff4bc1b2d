#!/usr/bin/env bash
# The example site's statistics and rescale from their words in the terrain
# mode's Terrain, Model menu, the report going to a list file as well:
# the points counted match the database file's pages, and after the rescale,
# OK taking the centre and diameter the dimensions dialog offers, the grid
# lies about the points' own extent as read from the file. Leaving without
# saving keeps the example's file as it was.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
database="$shared/Examples/Site.dtm"
cp "$database" "$work/before.dtm"
open_project "$project"

terrain_mode

statistics() {
  keys "$frame" alt+t m s
  accept_print_manager "Terrain, Model, Statistics"
  sleep 1
}

statistics
keys "$frame" alt+t m a
dimensions=$(wait_window "^Database Dimensions$" 10) || fail "Terrain, Model, Rescale shows no database dimensions"
keys "$dimensions" Return
wait_window_gone "^Database Dimensions$" 20 || fail "OK leaves the database dimensions open"
sleep 2
expect_nothing_over_frame "the rescale"
statistics

quit_program_answering "^Save$" n
cmp -s "$database" "$work/before.dtm" || fail "leaving without saving changed the example's database file"
wait_file "$report" || fail "no report written to $report"

"$python" - "$work/before.dtm" "$report" <<'PY' || fail "the reports do not match the database file: $(cat "$report")"
import re, struct, sys
data = open(sys.argv[1], "rb").read()
page = 73016
in_use = struct.unpack_from("<I", data, 56)[0]
points, ys, xs = 0, [], []
for n in range(1, in_use + 1):
    count = struct.unpack_from("<H", data, n * page + 12)[0]
    for s in range(count):
        at = n * page + 16 + s * 146
        x, y = struct.unpack_from("<dd", data, at + 17)  # a local project keeps y and x as they are
        points += 1
        ys.append(y)
        xs.append(x)
text = open(sys.argv[2]).read()
reports = text.split("Survey Data Structure Review")[1:]
if len(reports) != 2:
    sys.exit("%d reports" % len(reports))
def field(report, label):
    found = re.search(r"^\s*" + re.escape(label) + r"\s*=\s*(-?[0-9.]+)", report, re.M)
    if not found:
        sys.exit("no %r" % label)
    return float(found.group(1))
for report in reports:
    if field(report, "Total number of points stored") != points:
        sys.exit("points stored %s, the file holds %d" % (field(report, "Total number of points stored"), points))
if field(reports[0], "Total number of buckets on disc") != in_use:
    sys.exit("buckets %s, the file uses %d" % (field(reports[0], "Total number of buckets on disc"), in_use))
centre_y, centre_x = (min(ys) + max(ys)) / 2, (min(xs) + max(xs)) / 2
block = max(100.0, max(max(ys) - min(ys), max(xs) - min(xs)) * 1.2247 / 25)
extents = re.findall(r"^\s*(Minimum|Maximum) . extent of blocks\s*=\s*(-?[0-9.]+)", reports[1], re.M)
want = [centre_y - 12.5 * block, centre_y + 12.5 * block, centre_x - 12.5 * block, centre_x + 12.5 * block]
got = [float(value) for _, value in extents]
if len(got) != 4 or any(abs(g - w) > 0.01 for g, w in zip(got, want)):
    sys.exit("rescaled grid %s, the points' extent gives %s" % (got, want))
if abs(field(reports[1], "Block size") - block) > 0.006:
    sys.exit("block size %s, the points' extent gives %.3f" % (field(reports[1], "Block size"), block))
PY
echo "statistics and rescale from their words on the example site: $(grep -m1 'points stored' "$report")"
