"""A MOSS GENIO string file built from its record layout, for the exports'
tests to compare with. Reads a description of the strings from the file
named by the first argument, one item a line:
    columns N          the column setting (3: one point a line, else two)
    string NAME        a string's label
    point Y X Z        a point of the string above
and prints the file's text."""
import sys


def fields(y, x, z):
    return "%12.3f%12.3f%12.3f" % (y, x, z)


def genio(columns, strings):
    out = ["GENIO", "001FORMAT(3F12.3)" if columns == 3 else "001FORMAT(6F12.3)"]
    for name, points in strings:
        out.append("080%-20s%10.1f%10.1f%8d" % (name, 0.0, 0.0, 3))
        texts = [fields(*p) for p in points] + [fields(0.0, 0.0, 0.0)]
        step = 1 if columns == 3 else 2
        for i in range(0, len(texts), step):
            out.append("".join(texts[i:i + step]))
    out += ["999", "FINISH"]
    return "".join(line + "\n" for line in out)


def main():
    columns, strings = 3, []
    with open(sys.argv[1]) as description:
        for line in description:
            word, _, rest = line.rstrip("\n").partition(" ")
            if word == "columns":
                columns = int(rest)
            elif word == "string":
                strings.append((rest, []))
            elif word == "point":
                strings[-1][1].append(tuple(float(v) for v in rest.split()))
    sys.stdout.write(genio(columns, strings))


main()
