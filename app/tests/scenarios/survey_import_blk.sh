#!/usr/bin/env bash
# The Quorvale BLK import in Survey mode on the example project: Survey,
# Import, Quorvale BLK with a point file written here from the format's
# layout (a lower-case magic, two buckets of a 2 x 2 grid in two primary
# blocks, the second chained on to an overflow block; two points naming each
# other, one naming record address 30, one of surface byte 0x45), and
# "Constants" (its picture taken) with a y constant typed. The database the
# program keeps holds every record moved by the constant on its own surface,
# and one line for each pair of records linked, none for a link to no
# record; no line file is left behind.
source "$(dirname "$0")/scenario_lib.sh" "$@"
open_example_database_in_survey_mode

blk_file="$work/old_site.blk"
"$python" - "$blk_file" <<'PY'
import struct, sys

def record(name, y, x, z, surface=1, links=()):
    links = list(links) + [0] * (4 - len(links))
    body = name.encode().ljust(9, b"\0") + struct.pack("<dddB4H", x, y, z, surface, *links)
    return body.ljust(64, b"\0")

def block(number, nxt, prev, records):
    head = struct.pack("<4H2x", number, nxt, prev, len(records))
    return (head + b"".join(records)).ljust(650, b"\0")

# Grid 4600 to 5000 in both axes, buckets of 200: bucket 1 y < 4800 and
# x < 4800, bucket 2 y >= 4800.
header = b"xxxx" + b"\0\0" + struct.pack("<5d", 4600, 4600, 5000, 5000, 200)
header += b"\0\0" + struct.pack("<3H", 3, 2, 2)
blocks = [
    block(1, 0, 0, [record("BLKA", 4702.25, 4705.5, 101.5, 1, [12]),
                    record("BLKB", 4712.75, 4715.25, 102.25, 1, [11]),
                    record("BLKFLAG", 4722.5, 4720.0, 103.0, 0x45),
                    record("BLKD", 4732.0, 4730.125, 104.0, 1, [30, 55])]),
    block(2, 3, 0, [record("BLKE%d" % s, 4810.0 + s, 4710.0 + s, 90.0 + s) for s in range(1, 10)]
          + [record("BLKTEN", 4850.5, 4750.25, 95.5)]),
    block(3, 0, 2, [record("BLKOVER", 4860.0, 4760.0, 96.0, 1, [11])]),
]
data = header.ljust(650, b"\0") + b"".join(blocks)
open(sys.argv[1], "wb").write(data)
PY

dialog=$(window_by_menu "^Quorvale File to Import\.\.\.$" alt+u i q) || fail "Survey, Import, Quorvale BLK asks for no file"
keys "$dialog" ctrl+a
type_text "$blk_file"
keys "$dialog" Return
wait_window_gone "^Quorvale File to Import\.\.\.$" 10 || fail "the file's name leaves its dialog open"
constants=$(wait_window "^Constants$" 10) || fail "the BLK file chosen opens no \"Constants\""
sleep 0.5
# The y constant has the focus: 5 units east.
keys "$constants" ctrl+a
type_text "5"
shot constants
keys "$constants" Return
wait_window_gone "^Constants$" 10 || fail "OK leaves \"Constants\" open"
sleep 3
expect_nothing_over_frame "the BLK import"
shot imported

quit_program_keeping_database
leftover=$(find "$work" -name '*.tmp' -newer "$blk_file" | head -1)
[[ -z "$leftover" ]] || fail "the import left its line file $leftover"
"$python" - "$database" <<'PY' || fail "the database holds other points or lines than the BLK file"
import sys
from point_database import read_points, read_lines

points, lines = read_points(sys.argv[1]), read_lines(sys.argv[1])
# The file's records moved 5 in y, each on its surface.
wanted = {"BLKA": (4707.25, 4705.5, 101.5, 1), "BLKB": (4717.75, 4715.25, 102.25, 1),
          "BLKFLAG": (4727.5, 4720.0, 103.0, 5), "BLKD": (4737.0, 4730.125, 104.0, 1),
          "BLKTEN": (4855.5, 4750.25, 95.5, 1), "BLKOVER": (4865.0, 4760.0, 96.0, 1)}
wanted.update({"BLKE%d" % s: (4815.0 + s, 4710.0 + s, 90.0 + s, 1) for s in range(1, 10)})
for name, want in wanted.items():
    got = points.get(name)
    if got is None or any(abs(a - b) > 1e-9 for a, b in zip(got[:3], want[:3])) or got[3] != want[3]:
        sys.exit("%s stored as %r, the file says %r" % (name, got, want))
# Address 12 is BLKB, 11 BLKA (named by the overflow block's record too),
# 30 block 2's tenth record; 55 names no record.
joined = {tuple(sorted((a, b))) for a, ends in lines.items() if a.startswith("BLK") for b in ends}
want = {("BLKA", "BLKB"), ("BLKD", "BLKTEN"), ("BLKA", "BLKOVER")}
if joined != want:
    sys.exit("lines %r, the file links %r" % (sorted(joined), sorted(want)))
print("the BLK file's %d points stored with their %d lines" % (len(wanted), len(joined)))
PY
