#!/usr/bin/env bash
# Road, Template Paths on the example project, whose road names two
# templates in its index, one by its file and one without a name: the
# dialog lists them by name and file, and OK writes them through their keys.
source "$(dirname "$0")/scenario_lib.sh" "$@"
skip_start_questions
start_program
find_example_project
mkdir -p "$shared/Examples/RoadTemplates"
for name in Road Ramp; do
  printf '[TemplateType]\nVersion=6\nType=Single,3,2,1,3,2,1\n' >"$shared/Examples/RoadTemplates/$name.tem"
done
printf '[TemplateIndex]\n1,%s,Road\n2,%s,\n' "$shared/Examples/RoadTemplates/Road.tem" \
  "$shared/Examples/RoadTemplates/Ramp.tem" >>"$shared/Examples/Site.1.des"
open_found_road
dialog=$(window_by_menu "^Road Template Paths$" alt+r m) ||
  fail "Road, Template Paths shows no template paths dialog"
shot dialog
eval "$(client_area "$dialog")"
# OK, at the dialog's bottom right beside Cancel.
click_screen $((X + WIDTH - 100)) $((Y + HEIGHT - 20))
wait_window_gone "^Road Template Paths$" 10 || fail "OK leaves the template paths dialog open"
design="$shared/Examples/Site.1.des"
"$python" - "$design" "$shared/Examples/RoadTemplates" <<'PY' || fail "OK did not write the road's templates: $(cat "$design")"
import sys
text = open(sys.argv[1]).read().replace("\r\n", "\n")
folder = sys.argv[2]
want_index = "[TemplateIndex]\n1,Path1,Road\n2,Path2,2\n"
want_paths = "[TemplatePaths]\nPath1=%s/Road.tem\nPath2=%s/Ramp.tem\n" % (folder, folder)
if want_index not in text or want_paths not in text:
    sys.exit("the lists are not the dialog's rows")
PY
quit_program_saving_nothing
echo "the dialog listed the road's two templates and OK wrote them through their keys"
