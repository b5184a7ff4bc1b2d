"""A design criteria file as Python's configparser reads it: the speed list,
then each speed's rows, one line each, in the order of the list."""
import configparser
import sys

parser = configparser.ConfigParser(interpolation=None)
parser.optionxform = str
parser.read(sys.argv[1])
speeds = parser["SpeedRange"]["Range"].split(",")
print("speeds " + " ".join(speeds))
for speed in speeds:
    if speed == "0":
        continue
    for section in ("RoadHDesign", "RoadVDesign", "RoadSDesign"):
        fields = parser[section]["Speed" + speed].split(",")
        print(section, speed, " ".join(repr(float(f)) for f in fields))
