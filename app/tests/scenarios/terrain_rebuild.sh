#!/usr/bin/env bash
# The example's point database cut short inside its first page, rebuilt from
# Terrain, Model, Rebuild: the damaged file named, the cut told, the restore
# file named. The restore file holds, in the damaged file's order, every
# point before the cut with its name, position, height and surface, and its
# lines as the numbers of the salvaged points they reach (0 for a point cut
# off), as a reader of the damaged file's pages works them out.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
# The header page, the first page's header and 20 of its points.
damaged="$work/Damaged.dtm"
head -c $((73016 + 16 + 20 * 146 + 70)) "$shared/Examples/Site.dtm" >"$damaged"
restore="$work/Restored.dat"
xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
sleep 1
open_project "$project"
terrain_mode

keys "$frame" alt+t m r
dialog=$(wait_window "^Rebuild Terrain data file\.\.\.$" 10) || fail "Terrain, Model, Rebuild asks for no damaged file"
type_text "$damaged"
keys "$dialog" Return
cut=$(wait_window "^Error$" 10) || fail "the cut file is not told of"
keys "$cut" Return
dialog=$(wait_window "^Restore data to\.\.\.$" 10) || fail "the rebuild asks for no restore file"
type_text "$restore"
keys "$dialog" Return
wait_file "$restore" || fail "no restore file written to $restore"
sleep 1
expect_nothing_over_frame "the rebuild"
quit_program

"$python" - "$damaged" "$restore" <<'PY' || fail "the restore file is not the salvage of the damaged file: $(cat "$restore")"
import struct, sys
data = open(sys.argv[1], "rb").read()
page = 73016
points = []  # (old number, record) in the file's order
for n in range(1, struct.unpack_from("<I", data, 56)[0] + 1):
    if n * page + 16 > len(data):
        break
    bucket, count = struct.unpack_from("<I", data, n * page)[0], struct.unpack_from("<H", data, n * page + 12)[0]
    for s in range(count):
        at = n * page + 16 + s * 146
        if at + 146 > len(data):
            break
        name = data[at:at + 17].split(b"\0")[0].decode()
        x, y, z = struct.unpack_from("<ddd", data, at + 17)  # a local project keeps y and x as they are
        surface = struct.unpack_from("<H", data, at + 41)[0]
        lines = struct.unpack_from("<8I", data, at + 44)
        points.append((bucket * 500 + s + 1, name, y, x, z, surface, lines))
number = {old: i + 1 for i, (old, *_) in enumerate(points)}
want = []
for i, (old, name, y, x, z, surface, lines) in enumerate(points):
    refs = [number.get(r, 0) if r else 0 for r in lines]
    want.append("%s,%.3f,%.3f,%.3f,%d,%s,%d" % (name, y, x, z, surface, ",".join(map(str, refs)), i + 1))
got = open(sys.argv[2]).read().splitlines()
if len(points) != 20 or got != want:
    sys.exit("%d points salvaged; want\n%s" % (len(points), "\n".join(want)))
print("%d points restored, %d lines" % (len(got), sum(1 for p in want for f in p.split(",")[5:13] if f != "0")))
PY
echo "a point database cut inside its first page rebuilt into a restore file of the points before the cut"
