# The drainage height table as dbfread reads it: its fields, then one line
# "R_IDX,C_IDX,HGT" per record in file order.
import sys

from dbfread import DBF

table = DBF(sys.argv[1], load=True)
print(";".join("%s %s %d %d" % (f.name, f.type, f.length, f.decimal_count) for f in table.fields))
for record in table.records:
    print("%d,%d,%.3f" % (record["R_IDX"], record["C_IDX"], record["HGT"]))
