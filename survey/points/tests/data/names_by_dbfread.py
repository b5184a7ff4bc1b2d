# Prints the point-names table as dbfread reads it: each live record's name,
# then each deleted one's, marked with "*".
import sys

from dbfread import DBF

table = DBF(sys.argv[1], load=True)
for mark, records in (("", table.records), ("*", table.deleted)):
    for record in records:
        print(mark + record["NAME"].strip())
