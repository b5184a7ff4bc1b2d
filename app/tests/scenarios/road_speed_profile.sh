#!/usr/bin/env bash
# The speed profile of the Access Road as the user runs it: its three VPIs'
# levels generated, Road, Vertical, Speed Profile shows the wizard's first
# page with the traffic direction's picture; Next runs a truck starting at
# 60 km/h along the levels and shows the graph page, the speed (red) and
# the least speed allowed (green) drawn in its graph; Finish asks whether
# the suggested climbing lane goes to the edge levels.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
road_steps_alone
start_program
find_example_project
add_access_road_vpis
printf '%s\n' "[SpeedProfile]" "StartChg=0.000" "EndChg=100.000" "InitialSpeed=60.000" \
  >>"$shared/Examples/Site.1.des"
open_found_road
range=$(window_by_menu "Range" alt+r v g) || fail "Road, Vertical, Generate Levels asks for no range"
range_name=$(xdotool getwindowname "$range")
keys "$range" Return
if manager=$(wait_window "^Print Manager$" 5); then
  keys "$manager" Return
fi
wait_window_gone "^$range_name\$" 10 || fail "the range dialog stays open"
sleep 2
shot before
wizard=$(window_by_menu "^Speed Profile Wizzard$" alt+r v p) ||
  fail "Road, Vertical, Speed Profile shows no \"Speed Profile Wizzard\""
eval "$(client_area "$wizard")"
# The picture of the two lanes, right of the vehicle's fields: the road's
# grey and the arrow of the traffic travelling up the chainages.
expect_pixels before first_page "#606060" ">= 1500" "the first page shows no road in its picture" \
  $((X + WIDTH / 2)) "$Y" $((X + WIDTH)) $((Y + HEIGHT))
expect_pixels before first_page "#005ac8" ">= 100" "the picture shows no arrow of the traffic" \
  $((X + WIDTH / 2)) "$Y" $((X + WIDTH)) $((Y + HEIGHT))
keys "$wizard" alt+n
# The graph fills the top of the second page.
expect_pixels first_page graph_page "#ff0000" ">= 150" "the graph draws no speed profile" \
  "$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT * 3 / 5))
expect_pixels first_page graph_page "#00ff00" ">= 150" "the graph draws no least speed" \
  "$X" "$Y" $((X + WIDTH)) $((Y + HEIGHT * 3 / 5))
# The profile's table and the lanes' grid below it show their numbers.
expect_pixels first_page graph_page "#000000" ">= 300" "the grids show no rows" \
  "$X" $((Y + HEIGHT * 3 / 5)) $((X + WIDTH * 3 / 4)) $((Y + HEIGHT))
# Finish, the second button from the left along the foot of the sheet,
# grown round the second page.
eval "$(client_area "$wizard")"
click_screen $((X + 135)) $((Y + HEIGHT - 22))
question=$(wait_window "^Add climbing lanes$" 10) || fail "Finish with a suggested lane asks nothing about the edge levels"
keys "$question" n
wait_window_gone "^Add climbing lanes$" 10 || fail "the question stays open"
wait_window_gone "^Speed Profile Wizzard$" 10 || fail "the wizard stays open after Finish"
expect_nothing_over_frame "the speed profile"
quit_program_saving_nothing
grep -q '^Direction=0' "$shared/Examples/Site.1.des" ||
  fail "the first page stored no direction of travel: $(grep -A12 '^\[SpeedProfile\]' "$shared/Examples/Site.1.des")"
echo "The speed profile wizard ran the truck along the generated levels, drew its graph and offered the lane"
