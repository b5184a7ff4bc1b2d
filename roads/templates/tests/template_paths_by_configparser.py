"""A road design file's templates as Python's configparser reads them: each
[TemplateIndex] line "number,key,name" with the file its key gives in
[TemplatePaths] (the number standing for an empty name), then the rows of
[SuperElevation_Template] as chainage and template names."""
import configparser
import sys

parser = configparser.ConfigParser(interpolation=None, allow_no_value=True, delimiters=("=",))
parser.optionxform = str
parser.read(sys.argv[1])
paths = parser["TemplatePaths"]
for line in parser["TemplateIndex"]:
    number, key, name = (line.split(",") + ["", ""])[:3]
    print("template", number, name or number, paths[key.strip()])
if parser.has_section("SuperElevation_Template"):
    for line in parser["SuperElevation_Template"]:
        fields = line.split(",")
        print("row", repr(float(fields[0])), " ".join(f for f in fields[1:] if f))
