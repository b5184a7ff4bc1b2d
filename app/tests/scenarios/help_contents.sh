#!/usr/bin/env bash
# Help, Contents opens the help the program ships in the desktop's browser:
# in the design environment the page of its menus, in the terrain mode the
# terrain mode's, both pages of the help beside the program's libraries. The
# desktop's opener is a stand-in that writes down the address it was asked to
# open and shows the page in a small browser (dillo), as a user sees it.
source "$(dirname "$0")/scenario_lib.sh" "$@"
command -v dillo >/dev/null || missing "dillo (Debian's dillo, scripts/packages.txt)"
skip_start_questions
# The browser's helper daemon outlives the browser: it goes with the scenario.
stop_browser_daemon() {
  local pid
  for pid in $(pgrep -x dpid || true); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "HOME=$HOME"; then
      kill "$pid" 2>/dev/null || true
    fi
  done
  scenario_cleanup
}
trap stop_browser_daemon EXIT

opened="$work/opened.txt"
mkdir -p "$HOME/bin"
cat >"$HOME/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$opened"
exec dillo -g 1100x760 "\$1" >/dev/null 2>&1
EOF
chmod +x "$HOME/bin/xdg-open"
export PATH="$HOME/bin:$PATH" BROWSER="$HOME/bin/xdg-open"
help_folder="$(cd "$(dirname "$program")/../lib" && pwd)"

# The address of the Nth page opened, once the opener was asked for it.
wait_opened() {
  for _ in $(seq 1 100); do
    [[ -f "$opened" && $(wc -l <"$opened") -ge $1 ]] && { sed -n "${1}p" "$opened"; return 0; }
    sleep 0.1
  done
  return 1
}

# Fails unless the address is the file of the help folder and that page shows
# the menu item (its text, command word and status text in one row).
expect_page() {
  "$python" - "$1" "$help_folder/$2" "$3" <<'PY' || fail "Help, Contents opened $1, not the page $2 with its menus"
import html, os, re, sys, urllib.parse
url, want, item = sys.argv[1:]
parts = urllib.parse.urlparse(url)
path = urllib.parse.unquote(parts.path)
if parts.scheme != "file" or os.path.realpath(path) != os.path.realpath(want) or not os.path.isfile(path):
    sys.exit(f"opened {url}, expected the file {want}")
rows = [[html.unescape(re.sub("<[^>]*>", "", c)) for c in re.findall("<td>(.*?)</td>", r)]
        for r in re.findall("<tr>(.*?)</tr>", open(path, encoding="utf-8").read())]
if item.split("|") not in rows:
    sys.exit(f"{path} has no row {item}")
PY
}

start_program
keys "$frame" alt+h c
url=$(wait_opened 1) || fail "Help, Contents opened nothing (windows: $(program_window_names | tr '\n' ' '))"
expect_page "$url" CAD/index.htm "Help|Contents||HELP|Help Index"
expect_nothing_over_frame "Help, Contents"
wait_window "^Dillo: Design environment" 15 >/dev/null || fail "the browser does not show the design environment's page"
shot design_environment_contents

terrain_mode
keys "$frame" alt+h c
url=$(wait_opened 2) || fail "Help, Contents in the terrain mode opened nothing"
expect_page "$url" Tevan6/Terrain/Terrain_Menu.htm "File|Save Project|Ctrl+S|PROJECTSAVE|Save the open project"
wait_window "^Dillo: Terrain mode" 15 >/dev/null || fail "the browser does not show the terrain mode's page"
shot terrain_contents

# An opener that finds no browser says so by its exit status, as xdg-open
# does: the help's box tells the user, where nothing at all came up.
cat >"$HOME/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$opened"
echo "xdg-open: no method available for opening '\$1'" >&2
exit 3
EOF
keys "$frame" alt+h c
wait_opened 3 >/dev/null || fail "Help, Contents with no browser did not ask the opener"
box=$(wait_window "^Error$" 10) || fail "Help, Contents with no browser to show it tells nothing"
shot no_browser
keys "$box" Return
wait_window_gone "^Error$" 5 || fail "the message stays"
quit_program
echo "Help, Contents opened each mode's page of the shipped help"
