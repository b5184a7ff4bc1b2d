#!/usr/bin/env python3
"""Fails when a source includes a library, or a layer of one, standing above it.

The order is the one docs/architecture.md draws: libraries link downwards only,
the platform layer stands below every library and includes none of them, Qt is
included only by the platform layer, and inside the CAD, Database,
Terrain, Survey and MAP libraries and the Vazuv library's folders a layer includes only
itself and the layers below it. Usage: check_layers.py [SOURCE_ROOT [STAMP_FILE]]; the
root is the project holding this script when none is given.
"""
import os
import re
import sys

LIBRARY_LINKS = {
    "Core": set(),
    "Output": {"Core"},
    "Spread": {"Core"},
    "Mosaix": {"Core"},
    "CAD": {"Core", "Mosaix"},
    "Database": {"Core", "CAD", "Output"},
    "Terrain": {"Core", "CAD", "Database", "Output"},
    "Vazuv": {"Core", "CAD", "Database", "Terrain", "Output", "Spread"},
    "Survey": {"Core", "CAD", "Database", "Terrain", "Output", "Spread"},
    "MAP": {"Core", "CAD", "Output"},
}
LIBRARY_FOLDERS = {"core": "Core", "output": "Output", "spread": "Spread", "mosaix": "Mosaix",
                   "cad": "CAD", "database": "Database", "terrain": "Terrain", "roads": "Vazuv",
                   "survey": "Survey", "map": "MAP"}
LAYERS = {
    "CAD": ["base", "store", "engine", "render", "input", "macro", "commands/edit", "commands/draw",
            "commands/exchange", "commands/file", "commands/help", "commands/style", "commands/view",
            "commands", "window"],
    "Database": ["points", "network", "strings", "road", "crossings", "roadwindow", "site"],
    "Terrain": ["tin", "model", "points", "lines", "analysis", "volumes", "strings", "stringviews", "terraces",
                "view3d"],
    "Vazuv": ["shell", "runners", "horizontal", "vertical", "edges", "templates", "sections", "earthworks",
              "index", "strings", "pipes", "intersections", "exchange", "design"],
    "Survey": ["entry", "fieldbooks", "adjustments", "calculations", "conversions", "exchange", "points"],
    "MAP": ["database", "themes", "legends", "project", "ui", "shell", "exchange", "records", "editing", "analysis"],
}
SOURCE_FOLDERS = ["core", "output", "spread", "mosaix", "cad", "database", "terrain", "roads", "survey",
                  "map", "app", "platform"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_HEADER = re.compile(r"^Q[A-Za-z0-9]*(/|$)")


def unit_of(path):
    """(library, layer) of a path relative to the source root; layer None when unlayered."""
    parts = path.split("/")
    top = parts[0]
    if top in ("platform", "app"):
        return (top, None)
    library = LIBRARY_FOLDERS.get(top)
    if library is None:
        return (None, None)
    layers = LAYERS.get(library, [])
    if len(parts) > 2 and "/".join(parts[1:3]) in layers:
        return (library, "/".join(parts[1:3]))
    if len(parts) > 1 and parts[1] in layers:
        return (library, parts[1])
    return (library, None)


def include_roots(root):
    """The files every include folder offers, by the name an include gives them: the
    public include folders, the libraries' own source folders and the road library's."""
    offered = {}
    bases = []
    for folder in SOURCE_FOLDERS:
        for base, dirs, _ in os.walk(os.path.join(root, folder)):
            dirs[:] = [d for d in dirs if d not in ("build", "node_modules")]
            if os.path.basename(base) in ("include", "src"):
                bases.append(base)
    bases.append(os.path.join(root, "roads"))
    for base in bases:
        for below, dirs, files in os.walk(base):
            dirs[:] = [d for d in dirs if d not in ("tests", "node_modules")]
            for file in files:
                path = os.path.join(below, file)
                offered.setdefault(os.path.relpath(path, base), []).append(path)
    return offered


def resolve(root, source, name, roots):
    """The tree's file an include names, looked for beside the source first."""
    own = os.path.join(os.path.dirname(source), name)
    if os.path.isfile(own):
        return own
    source_unit = unit_of(os.path.relpath(source, root))
    found = roots.get(os.path.normpath(name), [])
    # Two folders may offer one name (the program's shell/ and the road library's):
    # the source's own library's comes first.
    for candidate in found:
        if unit_of(os.path.relpath(candidate, root))[0] == source_unit[0]:
            return candidate
    return found[0] if found else None


def allowed(source_unit, header_unit):
    library, layer = source_unit
    header_library, header_layer = header_unit
    if header_library is None or library == "app":
        return True
    if library == "platform":
        return header_library == "platform"
    if header_library == "platform":
        return True
    if header_library == "app":
        return False
    if header_library != library:
        return header_library in LIBRARY_LINKS[library]
    layers = LAYERS.get(library)
    if not layers or header_layer is None or layer is None:
        return True
    return layers.index(header_layer) <= layers.index(layer)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    roots = include_roots(root)
    faults = []
    for folder in SOURCE_FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = [d for d in dirs if d not in ("build", "node_modules")]
            for file in files:
                if not file.endswith((".cpp", ".h")):
                    continue
                source = os.path.join(base, file)
                relative = os.path.relpath(source, root)
                source_unit = unit_of(relative)
                with open(source, encoding="utf-8", errors="replace") as stream:
                    text = stream.read()
                for line_start, match in ((m.start(), m) for m in INCLUDE.finditer(text)):
                    kind, name = match.group(1), match.group(2)
                    line = text.count("\n", 0, line_start) + 1
                    if kind == "<" and QT_HEADER.match(name) and source_unit[0] != "platform":
                        faults.append(f"{relative}:{line}: Qt header <{name}> outside platform/")
                        continue
                    header = resolve(root, source, name, roots)
                    if header is None:
                        continue
                    header_unit = unit_of(os.path.relpath(header, root))
                    if not allowed(source_unit, header_unit):
                        faults.append(f"{relative}:{line}: includes {os.path.relpath(header, root)}, "
                                      f"which stands above it")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    if len(sys.argv) > 2:
        with open(sys.argv[2], "w") as stamp:
            stamp.write("layers hold\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
