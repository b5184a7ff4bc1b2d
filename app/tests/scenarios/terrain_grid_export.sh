#!/usr/bin/env bash
# A single-surface grid over the example site's ground from Terrain,
# Volumes, Grid Volume (every page as it opens: one surface, the ground, the
# interval and search distance proposed), then the grid written out as
# ASCII from Terrain, Grid, Grid to ASCII. Every node inside
# the site is listed, each at the height the site's 32 triangles give its
# place (worked out again here) to the millimetre the grid keeps.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
set_display_switches "$project" "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"
set_project_setting "$project" Terrain BaseSurf 1
open_example_site

wizard=$(window_by_menu "^DTM Volumes Wizard$" alt+t v g) || fail "Terrain, Volumes, Grid Volume shows no wizard"
for _ in kind surfaces interval; do
  keys "$wizard" alt+n
  sleep 1
done
shot search_distances
keys "$wizard" alt+n
accept_print_manager "the grid computation"
sleep 2
shot finished
# Finish, left of the middle along the buttons' row.
eval "$(client_area "$wizard")"
click_screen $((X + 212 * WIDTH / 1000)) $((Y + 912 * HEIGHT / 1000))
wait_window_gone "^DTM Volumes Wizard$" 10 || fail "Finish leaves the wizard open"

listing="$work/grid.dat"
ask=$(window_by_menu "^Select ASCII file to store to" alt+t g a) || fail "Terrain, Grid, Grid to ASCII asks no file"
type_text "$listing"
keys "$ask" Return
accept_print_manager "the export"
wait_file "$listing" 20 || fail "no grid listing written to $listing"
sleep 2
quit_program

"$python" - "$listing" <<'PY' || fail "the grid is not the site's ground: $(head -5 "$listing")"
import sys
import example_site
# The example's ground, each square cut south-west to north-east; easting e,
# northing n.
def ground(e, n):
    return example_site.ground(e, n, 0)
nodes = {}
for line in open(sys.argv[1]):
    fields = line.strip().split(",")
    assert fields[0] == "g" and len(fields) == 4, line
    e, n, z = (float(v) for v in fields[1:])  # the survey's y and x
    nodes[round(e, 3), round(n, 3)] = z
inside = {k: z for k, z in nodes.items() if 4960.5 < k[0] < 5039.5 and 4960.5 < k[1] < 5039.5}
assert len(inside) > 1000, "%d nodes inside the site" % len(inside)
es = sorted({e for e, _ in inside})
step = min(b - a for a, b in zip(es, es[1:]))
# Every node inside is there: the columns and rows a whole step apart.
for e in es:
    column = sorted(n for x, n in inside if x == e)
    assert all(abs((b - a) - step) < 0.002 for a, b in zip(column, column[1:])), ("a gap in the column", e)
worst = max(abs(z - ground(e, n)) for (e, n), z in inside.items())
assert worst < 0.0015, "a node %.4f m off the ground" % worst
print("%d nodes inside the site %.3f m apart, within %.4f m of the ground" % (len(inside), step, worst))
PY
echo "the grid's nodes stand on the site's ground"
