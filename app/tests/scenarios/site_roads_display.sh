#!/usr/bin/env bash
# The example project opened with its road, its bank and slope shading on,
# then again with height shading: the site shows in the colours of its slope
# classes (then of its height bands) under the road's edges, banks and
# chainage labels and the bank north of the building, and the legend bar
# holds the slope key (then the height key) with those colours.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
# The legend bar as a user widened it in an earlier session, so the keys'
# limits can be read.
legend_width=240
mkdir -p "$XDG_CONFIG_HOME/terravane"
printf '[HKEY_CURRENT_USER\\Software\\Vellmora\\Terravane\\LegendBar65-SizingBar-59427]\nsizeVertCX=dword:%d\n' \
  "$legend_width" >>"$XDG_CONFIG_HOME/terravane/registry.ini"
start_program
find_example_project
for file in Site.1.sec Site.1.des; do
  [[ -s "$shared/Examples/$file" ]] || fail "the example project has no $file"
done

# The program's colour ramp of slope classes and height bands (red in the
# low byte), as the screen shows it.
ramp="8404992,8537856,8671488,8804608,8937728,9071616,9204736,9338112,9472000,9605632,9212928,8689152,
8296448,7903744,7314432,6921728,6463488,5874176,5415936,4892160,4237312,3713536,3189760,2469376,1945600,
1356288,635904,46592,47113,47637,48159,48681,49206,49728,50251,50777,51300,51823,52350,52873,53397,53925,
54449,54973,55501,56026,53724,50398,48096,45538,41956,39398,36840,33258,30444,27630,23792,20722,17908,
13814,10744,7674,3324,255"
shading=$(echo "$ramp" | tr -d '\n' | tr ',' '\n' |
  awk '{ printf "%s#%02x%02x%02x", (NR > 1 ? "," : ""), $1 % 256, int($1 / 256) % 256, int($1 / 65536) }')

# show_site SWITCHES NAME OPEN: the project opened by OPEN (open_project or
# open_recent_project) with the display switches given, its site shown in the
# maximised drawing window as screenshot NAME. The site's corners, in screen
# pixels, are then where its shading begins and ends, and the view maps the
# site's metres (easting, northing) there.
show_site() {
  set_display_switches "$project" "$1"
  xdotool windowsize --sync "$frame" 1600 1000 2>/dev/null || xdotool windowsize "$frame" 1600 1000
  sleep 1
  "$3" "$project"
  sleep 3
  maximise_drawing_window
  sleep 3
  shot "$2"
  eval "$(client_area "$frame")"
  local box left top right bottom
  box=$("$python" "$source/app/tests/scenarios/screen_image.py" box "$work/shots/$2.png" "$shading" \
    $((X + legend_width + 100)) $((Y + 150)) $((X + WIDTH)) $((Y + HEIGHT - 60)))
  [[ "$box" != none ]] || fail "no shading on the site"
  read -r left top right bottom <<<"$box"
  view_map 4960 4960 5040 5040 "$left" $((bottom + 1)) $((right + 1)) "$top"
}

# Pixels of the colours in the site's rectangle between two corners (easting,
# northing) of screenshot NAME.
site_pixels() {
  local a b
  read -r -a a <<<"$(drawing_to_screen "$3" "$6")"
  read -r -a b <<<"$(drawing_to_screen "$5" "$4")"
  count_pixels "$1" "$2" "${a[0]}" "${a[1]}" "${b[0]}" "${b[1]}"
}

# The shading covers the site in several of the ramp's colours, and the
# key's colour cells show in the legend bar.
check_shading() {
  local covered shades key
  covered=$(site_pixels "$1" "$shading" 4960 4960 5040 5040)
  (( covered > 250000 )) || fail "$2 covers little of the site: $covered pixels"
  shades=$("$python" "$source/app/tests/scenarios/screen_image.py" shades "$work/shots/$1.png" "$shading" \
    $((X + legend_width + 100)) $((Y + 150)) $((X + WIDTH)) $((Y + HEIGHT - 60)) 500)
  (( shades >= $3 )) || fail "$2 shows $shades of its colours, fewer than $3"
  key=$(count_pixels "$1" "$shading" "$X" $((Y + 150)) $((X + legend_width)) $((Y + HEIGHT - 60)))
  (( key > 5000 )) || fail "the legend bar shows no key of $2: $key pixels of its colours"
}

# Points, roads, stored contours, slope shading, screen-size text and banks.
show_site "1,0,0,1,0,0,0,1,0,1,1,0,0,1,0,0,0,0,0" slope_shading open_project
# The site's gradients fall into a score of classes of 0.125 %.
check_shading slope_shading "slope shading" 10
# The road's edges, in pen 14, along its straight from the west, 4 m either
# side of its centre line 24 m north of the site's south side.
edges=$(site_pixels slope_shading '#000000' 4948 4970 5000 4982)
(( edges > 600 )) || fail "the road's edges do not show: $edges pixels of their pen"
# Its chainage labels every 20 m, in pen 11, 10 m right of the road, clear
# of the ticks across it.
labels=$(site_pixels slope_shading '#ff00ff' 4940 4961 5010 4970)
(( labels > 80 )) || fail "the road's chainage labels do not show: $labels pixels of their pen"
# Its banks and the site's bank north of the building, in pen 10.
road_banks=$(site_pixels slope_shading '#800080' 4948 4980.5 5000 4984)
(( road_banks > 400 )) || fail "the road's banks do not show: $road_banks pixels of their pen"
bank=$(site_pixels slope_shading '#800080' 4966 5025 5012 5033)
(( bank > 300 )) || fail "the bank north of the building does not show: $bank pixels of its pen"
quit_program

# Height shading instead: the site's 3.3 m rise in some fifty bands of
# 0.0625 m. The drawing window opens maximised, as it was left, and the
# project is opened from the recent projects, so that no dialog over the
# site is closed while it is first drawn.
start_program
show_site "1,0,0,1,0,0,0,1,0,0,1,0,0,1,0,0,1,0,0" height_shading open_recent_project
check_shading height_shading "height shading" 30
quit_program
echo "the example site shows its shading, road, chainage labels, banks and keys"
