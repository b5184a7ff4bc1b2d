#!/usr/bin/env bash
# Break lines on the example site from Terrain, Lines: a break line drawn
# across a square of spot heights takes the place of the square's other
# diagonal it crosses; Delete Break Line takes the line nearest a click, and
# beside the hedge (a feature line) the nearest break line instead of the
# hedge. The project saved, its point database read back (a small reader of
# the file's pages) holds exactly those changes.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
database="$shared/Examples/Site.dtm"
cp "$database" "$work/before.dtm"
open_example_site

# Terrain, Lines, Add Break Line: from SH3 (5000,4960) to SH7 (4980,4980),
# across the square whose diagonal runs from SH2 to SH8; a right click ends
# the chain.
keys "$frame" alt+t l b
wait_prompt add_prompt || fail "Terrain, Lines, Add Break Line asks for no start point"
click_drawing 5000.4 4960.3
click_drawing 4980.3 4980.4
click_drawing 4980.3 4980.4 3
keys "$frame" Escape
sleep 1
expect_nothing_over_frame "the new break line"
# Break lines show dash-dotted in the ground's pen, 16.
expect_along add_prompt added '#550000' 60 "the new break line does not show from SH3 to SH7" "5000 4960" "4980 4980"

# Terrain, Lines, Delete Break Line: a click just north of the middle of
# SH7-SH8, then one a metre east of the hedge between SH9 and SH14, nearer
# the hedge than the diagonal SH9-SH15 and well away from the pad's edge.
keys "$frame" alt+t l d
wait_prompt delete_prompt || fail "Terrain, Lines, Delete Break Line asks for no line"
click_drawing 4990 4980.6
sleep 1
click_drawing 5021 4983
sleep 1
keys "$frame" Escape
sleep 1
expect_nothing_over_frame "the removed break lines"
# Where the diagonal removed ran, the view's background shows again (the
# line SH7-SH8 lies under a road edge).
expect_along added lines_changed '#c0c0c0' 60 "the break line removed still shows from SH9 to SH15" "5021 4981" "5039 4999"

# File, Save Project writes the work copy over the project's file.
keys "$frame" ctrl+s
for _ in $(seq 1 50); do
  cmp -s "$database" "$work/before.dtm" || break
  sleep 0.2
done
cmp -s "$database" "$work/before.dtm" && fail "saving the project left its database as it was"
quit_program

"$python" - "$work/before.dtm" "$database" <<'PY' || fail "the saved database does not hold the changes made"
import struct, sys
def lines(path):
    data = open(path, "rb").read()
    page = 73016
    names, found = {}, {}
    for n in range(1, struct.unpack_from("<I", data, 56)[0] + 1):
        bucket = struct.unpack_from("<I", data, n * page)[0]
        for s in range(struct.unpack_from("<H", data, n * page + 12)[0]):
            at = n * page + 16 + s * 146
            names[bucket * 500 + s + 1] = data[at:at + 17].split(b"\0")[0].decode()
            features = data[at + 43]
            for slot, other in enumerate(struct.unpack_from("<8I", data, at + 44)):
                if other:
                    found[(bucket * 500 + s + 1, other)] = "F" if features >> slot & 1 else "B"
    return {tuple(sorted((names[a], names[b]))): kind for (a, b), kind in found.items()}
before, after = lines(sys.argv[1]), lines(sys.argv[2])
removed = sorted(set(before) - set(after))
added = sorted(set(after) - set(before))
want_removed = [("SH15", "SH9"), ("SH2", "SH8"), ("SH7", "SH8")]
if removed != want_removed or added != [("SH3", "SH7")] or after[("SH3", "SH7")] != "B":
    sys.exit("removed %s, added %s; wanted %s removed and SH3-SH7 added" % (removed, added, want_removed))
if any(before[line] != after[line] for line in after if line in before):
    sys.exit("a line changed its kind")
print("removed %s, added SH3-SH7" % removed)
PY
echo "a break line across a square replaced its diagonal, two removed by clicks, the hedge kept"
