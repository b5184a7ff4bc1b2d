#!/usr/bin/env bash
# The Access Road's vertical alignment of four VPIs reviewed from the road
# mode's menu: Road, Vertical, Review Alignment lists every element of its
# two curves and Abridged Review the short table, both in the report window
# (and its list file) with the chainages past the road's chainage equation
# read 12.5 m less and, with the design check on at 80 km/h, the steep first
# grade, the crest's short K and the sag's short length marked. The texts
# are those the reference script works out from the same design file.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
report_to_list_file
# The criteria of 80 km/h: least crest K 30, sag K 8, curve length 60 m,
# largest grade 6 % on flat terrain.
printf '[RoadVDesign]\nSpeed80=30,8,60,6,7,8\n' >>"$user_folder/Tevan6.INI"
start_program
find_example_project
design="$shared/Examples/Site.1.des"
printf '%s\n' "[LongShort]" "400,100000,12.5" "[LeftVertAlignment]" "100.000,50.000,0.000" "300.000,64.000,240.000" \
  "520.000,59.600,-50.4" "800.000,68.000,0.000" >>"$design"
set_project_setting "$project" RoadVDesign Design 1
set_project_setting "$project" RoadVDesign Speed 80
set_project_setting "$project" Vazuv VDesignFile "<none>"
open_found_road
shot before

# Each review's listing, once the list file holds its last line.
review() {
  local what=$1 last=$2
  shift 2
  : >"$report"
  keys "$frame" "$@"
  accept_print_manager "$what"
  for _ in $(seq 1 50); do
    grep -q "^  End " "$report" 2>/dev/null && break
    sleep 0.2
  done
  grep -q "^  End " "$report" || fail "$what lists no end: $(cat "$report")"
  cp "$report" "$work/$last.txt"
}
# The output bar raised by dragging its edge, just below the drawing
# window, to the middle of the frame, so that the report window shows a
# page of a listing.
eval "$(client_area "$frame")"
read -r _ _ _ view_bottom <<<"$(drawing_view before)"
[[ -n "$view_bottom" && "$view_bottom" != none ]] || fail "no drawing window to find the output bar's edge below"
grown=0
for edge in $(seq "$view_bottom" $((view_bottom + 12))); do
  xdotool mousemove $((X + WIDTH / 2)) "$edge"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  xdotool mousemove $((X + WIDTH / 2)) $((edge - 20))
  sleep 0.2
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  sleep 0.2
  xdotool mouseup 1
  shot raised
  (( $(differing_pixels before raised $((X + 300)) $((Y + HEIGHT / 2 + 20)) $((X + WIDTH - 300)) $((edge - 40))) > 1000 )) &&
    { grown=1; break; }
done
(( grown )) || fail "the output bar's edge below the drawing window could not be dragged up"
# The report window's page, left of its margin, where the listings show.
page=($((X + 10)) $((Y + HEIGHT / 2 + 60)) $((X + 740)) $((view_bottom + 10)))
review "Road, Vertical, Review Alignment" full alt+r v r
expect_pixels raised full any ">= 3000" "the full review in the report window" "${page[@]}"
review "Road, Vertical, Abridged Review" abridged alt+r v b
expect_pixels full abridged any ">= 3000" "the abridged review in the report window" "${page[@]}"
expect_nothing_over_frame "the reviews"

for listing in full abridged; do
  "$python" "$source/roads/vertical/tests/vertical_listing_reference.py" "$design" "$listing" 1 6 30 8 60 \
    >"$work/$listing.expected"
  # The list file ends each line as the report window holds it.
  tr -d '\r' <"$work/$listing.txt" >"$work/$listing.listed"
  diff "$work/$listing.expected" "$work/$listing.listed" >"$work/$listing.diff" ||
    fail "the $listing review is not the reference's: $(cat "$work/$listing.diff")"
done
grep -qF "  K Value        26.6666667 [Less than CREST criteria]" "$work/full.listed" ||
  fail "the crest's K is not marked"
grep -qF "  VPI2         507.500      59.600    50.000* 10.000   3.0000 " "$work/abridged.listed" ||
  fail "the sag's length is not marked at its chainage read through the equation"
quit_program_saving_nothing
echo "both vertical reviews list the road's curves as worked out, the failing values marked, chainages through the equation"
