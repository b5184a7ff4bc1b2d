#!/usr/bin/env bash
# A GIS project joined to the example project in Map mode: File, Edit
# Project, the MAP box, a new data source name typed in the chooser; at OK
# the user names the new database file and keeps the source for this user.
# The project opens again with the GIS project: the legend bar shows its
# group. Map, Import, CSV File reads a file of three wells (lon, NAME, lat)
# into the theme Wells, whose row shows in the legend list; after a redraw
# its points show at their places on the site. The row's "..." button opens
# the theme's legend sheet, Cancel closes it, and the program quits.
source "$(dirname "$0")/scenario_lib.sh" "$@"

open_example_project_in_map_mode
join_new_gis_project Parcels

cat >"$work/Wells.csv" <<'CSV'
lon,NAME,lat
4980,W1,4990
5000,W2,5010
5020,W3,4975
CSV
import_csv_theme "$work/Wells.csv" Wells 3
shot imported
# The theme's row: its "..." button is the top left of what appeared in the list.
row=$("$python" - "$work/shots/opened.png" "$work/shots/imported.png" "${legend_bar[@]}" <<'PY'
import sys
from PIL import Image, ImageChops
before, after = (Image.open(path).convert("RGB") for path in sys.argv[1:3])
area = tuple(int(value) for value in sys.argv[3:7])
box = ImageChops.difference(before.crop(area), after.crop(area)).getbbox()
print("none" if box is None else "%d %d %d" % (area[0] + box[0], area[1] + box[1], box[2] - box[0]))
PY
)
[[ "$row" != none ]] || fail "the legend list shows no row for Wells"
read -r row_x row_y row_width <<<"$row"
(( row_width > 50 )) || fail "the row of Wells is $row_width pixels wide, no button, box and name"

# View, Redraw: the wells show where they stand on the site.
view_from_site_boundary imported
keys "$frame" F5
expect_marks imported redrawn any 10 10 100 "the wells do not show at their places" \
  "4980 4990" "5000 5010" "5020 4975"
[[ "$(appeared_pixels imported redrawn any | tr -d '\n')" -lt 2000 ]] || fail "the redraw changed more than the wells"

click_screen $((row_x + 9)) $((row_y + 9))
sheet=$(wait_window "^Legend for Wells$" 10) || fail "the row's \"...\" button opens no legend sheet"
expect_dialog_drawn imported sheet "$sheet" 20000 "the legend sheet is not drawn"
# Cancel, the second of the buttons along the sheet's foot right (OK, Cancel, Apply).
eval "$(client_area "$sheet")"
click_screen $((X + WIDTH - 138)) $((Y + HEIGHT - 24))
wait_window_gone "^Legend for Wells$" 10 || fail "Cancel leaves the legend sheet open"
expect_nothing_over_frame "the legend sheet's Cancel"
quit_program
echo "the GIS project made from the project dialog showed its CSV theme in the list, on the site and in its legend sheet"
