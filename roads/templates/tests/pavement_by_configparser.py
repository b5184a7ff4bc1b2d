"""A pavement library as Python's configparser reads it: per design its
number, name and remarks, then each layer up to the first without a
material code as code|descriptor|thickness, one line each."""
import configparser
import sys

parser = configparser.ConfigParser(interpolation=None)
parser.optionxform = str
parser.read(sys.argv[1])
n = 1
while parser.has_section("Pavement%d" % n) and parser["Pavement%d" % n].get("Name", ""):
    section = parser["Pavement%d" % n]
    print("design %d|%s|%s" % (n, section["Name"], section.get("Remarks", "")))
    for slot in range(1, 11):
        fields = section.get("Lay%d" % slot, "").split(",")
        if not fields[0]:
            break
        print("layer %s|%s|%.3f" % (fields[0], fields[1], float(fields[2])))
    n += 1
