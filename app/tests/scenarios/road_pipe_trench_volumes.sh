#!/usr/bin/env bash
# Road, Pipes, Trench Volumes on the Access Road: its design file holds a
# pipeline from manhole A1 at 0 through a bend at 20 to manhole B2 at 40,
# its invert at 99.5, under a ground of about 102 m. The "Trench Volumes"
# dialog opens on the pipeline's first and last manholes; OK, the report's
# destinations and Yes to "OK to overwrite" measure the trench, 1.2 m wide,
# in its pay depth categories: the leg A1 to B2 and the total list the
# first category 1.5 m deep over the whole 40 m, and every category's
# volume is its width times its depth times its length at most.
source "$(dirname "$0")/scenario_lib.sh" "$@"
start_reporting_on_example_project
design="$shared/Examples/Site.1.des"
printf '%s\n' "[PipeLong]" "MH1=A1,0,99.5,1,99.5" "MH2=,20,99.5,0,0" "MH3=B2,40,99.5,1,99.5" >>"$design"
open_found_road

run_trench_volumes
shot report
quit_program_saving_nothing

"$python" - "$report" <<'PY' || fail "the trench volumes are not the trench's: $(cat "$report")"
import re, sys
text = open(sys.argv[1]).read()
if "  Leg A1 to B2" not in text:
    sys.exit("no leg A1 to B2")
total = text[text.index("  Total volume A1 to B2"):]
rows = re.findall(r"^\s+(\d+\.\d{3}) -\s+(\d+\.\d{3}) =\s+(\d+\.\d{3})\s+(\d+\.\d{3})\s*$", total, re.M)
if not rows:
    sys.exit("no category rows")
top, bottom, length, volume = map(float, rows[0])
if (top, bottom) != (0, 1.5) or abs(length - 40) > 0.001 or abs(volume - 1.2 * 1.5 * 40) > 0.01:
    sys.exit("first category %s" % (rows[0],))
for r in rows:
    top, bottom, length, volume = map(float, r)
    if volume > 1.2 * (bottom - top) * length + 0.01:
        sys.exit("category %s holds more than its band" % (r,))
print(len(rows))
PY
echo "Trench Volumes measured the Access Road's pipeline from A1 to B2 in $(grep -c ' - ' "$report") category rows"
