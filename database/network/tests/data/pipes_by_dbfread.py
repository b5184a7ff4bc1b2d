# Prints a pipe table as dbfread reads it: the fields (name type width
# decimals), then every live record's values and every deleted one's,
# marked with "*".
import sys

from dbfread import DBF

table = DBF(sys.argv[1], load=True)
for field in table.fields:
    print(field.name, field.type, field.length, field.decimal_count)
for mark, records in (("", table.records), ("*", table.deleted)):
    for record in records:
        print(mark + "|".join("%.10g" % v if isinstance(v, (int, float)) else str(v) for v in record.values()))
