#!/usr/bin/env python3
"""Writes the help pages of the menus from the shipped menu files.

Each mode's page lists its menu file's menus: every item's text, its keys,
the command word it runs and its status-bar text. The pages go into the
folders the help files stand for: "CAD.chm" is the folder CAD/ (the design
environment, the drawing windows and their keys) and "Tevan6.chm" the folder
Tevan6/ (its contents and one page per mode, at the page each mode's
Help, Contents opens). Usage: make_help_pages.py MENU_FOLDER OUTPUT_FOLDER;
make_help_pages.py --list prints the files it writes, for the build to know.
"""
import html
import os
import sys

# Menu file, help folder, page in it, title: the pages Help, Contents opens.
MODE_PAGES = [
    ("IDE.MEN", "CAD", "index.htm", "Design environment"),
    ("SURVEY.MEN", "Tevan6", "Survey/Survey_Menu.htm", "Survey mode"),
    ("TERRAIN.MEN", "Tevan6", "Terrain/Terrain_Menu.htm", "Terrain mode"),
    ("ROAD.MEN", "Tevan6", "Vazuv/Road_Menu.htm", "Road mode"),
    ("SEWER.MEN", "Tevan6", "Sewer/Contents.htm", "Sewer mode"),
    ("STORM.MEN", "Tevan6", "Storm/Contents.htm", "Storm mode"),
    ("WATER.MEN", "Tevan6", "Water/Water_Menu.htm", "Water mode"),
    ("MAP.MEN", "Tevan6", "Map/Map_Menu.htm", "Map mode"),
]
DRAWING_MENU = "CAD.MEN"
PRODUCT = "Terravane"


class MenuFileError(Exception):
    pass


def tokens(line):
    """The first word of a line (a quoted text without its quotes, where \\? is
    a quote, as the program reads it) and the rest."""
    line = line.strip()
    if line.startswith('"'):
        end = line.find('"', 1)
        if end < 0:
            end = len(line)
        return line[1:end].replace("\\?", '"'), line[end + 1:].lstrip(" \t,")
    for i, c in enumerate(line):
        if c.isspace() or c == ",":
            return line[:i], line[i:].lstrip(" \t,")
    return line, ""


def brace_fields(text):
    """The brace fields of a line, each up to its first semicolon."""
    fields = []
    while True:
        start = text.find("{")
        if start < 0:
            return fields
        semicolon = text.find(";", start)
        close = text.find("}", start)
        if semicolon < 0:
            return fields
        fields.append(text[start + 1:semicolon])
        if close < 0:
            return fields
        text = text[close + 1:]


def shown_text(text):
    """A menu text as the menu shows it: '&' marks no letter, '\\t' parts the keys."""
    text = text.replace("\\t", "\t")
    label, _, keys = text.partition("\t")
    shown = []
    i = 0
    while i < len(label):
        if label[i] == "&" and i + 1 < len(label) and label[i + 1] == "&":
            shown.append("&")
            i += 2
            continue
        if label[i] != "&":
            shown.append(label[i])
        i += 1
    return "".join(shown), keys


def read_menu_file(path):
    """(menu items, accelerators) of a menu file. An item is (menu path, text,
    keys, command, status text); an accelerator (key, modifiers, command)."""
    # The program shows a menu file's texts as UTF-8.
    with open(path, encoding="utf-8", errors="replace", newline=None) as f:
        lines = f.read().splitlines()
    items, accelerators = [], []
    i = 0
    while i < len(lines):
        word, _ = tokens(lines[i])
        i += 1
        if word.upper() == "MAINMENU":
            i = read_main_menu(lines, i, items, path)
        elif word.upper() == "ACCELERATORS":
            i = read_accelerators(lines, i, accelerators)
    return items, accelerators


def read_main_menu(lines, i, items, path):
    popups, depth = [], 0
    while i < len(lines):
        word, rest = tokens(lines[i])
        i += 1
        upper = word.upper()
        if upper == "BEGIN":
            depth += 1
        elif upper == "POPUP":
            popups.append(shown_text(tokens(rest)[0])[0])
        elif upper == "MENUITEM":
            text, rest = tokens(rest)
            if text.upper() == "SEPARATOR":
                continue
            fields = brace_fields(rest)
            if not fields:
                raise MenuFileError(f"{path}: line {i}: a menu item without its command")
            label, keys = shown_text(text)
            status = fields[1] if len(fields) > 1 else ""
            items.append((" > ".join(popups), label, keys, fields[0], status))
        elif upper == "END":
            if popups:
                popups.pop()
            depth -= 1
            if depth <= 0:
                return i
    raise MenuFileError(f"{path}: the menu bar has no END")


KEY_NAMES = {"VK_TAB": "Tab", "VK_RETURN": "Enter", "VK_ESCAPE": "Esc", "VK_SPACE": "Space",
             "VK_DELETE": "Del", "VK_INSERT": "Ins", "VK_HOME": "Home", "VK_END": "End",
             "VK_PRIOR": "Page Up", "VK_NEXT": "Page Down", "VK_LEFT": "Left", "VK_RIGHT": "Right",
             "VK_UP": "Up", "VK_DOWN": "Down", "VK_BACK": "Backspace"}


def read_accelerators(lines, i, accelerators):
    while i < len(lines):
        line = lines[i].strip()
        i += 1
        quoted = line.startswith('"')
        key, rest = tokens(line)
        if not quoted and key.upper() == "BEGIN":
            continue
        if not quoted and key.upper() == "END":
            return i
        if not key:
            continue
        fields = brace_fields(rest)
        if not fields:
            continue
        modifiers = [w.capitalize() for w in rest[rest.rfind("}") + 1:].replace(",", " ").split()]
        if quoted and key.startswith("^") and len(key) == 2:
            name, modifiers = key[1], ["Ctrl"] + modifiers
        elif key.upper().startswith("VK_F") and key[4:].isdigit():
            name = key[3:].upper()
        else:
            name = KEY_NAMES.get(key.upper(), key)
        modifiers = ["Ctrl" if m == "Control" else m for m in modifiers]
        accelerators.append(("+".join(modifiers + [name]), fields[0]))
    return i


def page(title, body, style_path):
    return (f'<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
            f"<title>{html.escape(title)} - {PRODUCT} Help</title>\n"
            f'<link rel="stylesheet" href="{style_path}">\n</head>\n<body>\n{body}</body>\n</html>\n')


def menu_table(items):
    rows = ['<table class="menus">',
            "<tr><th>Menu</th><th>Item</th><th>Keys</th><th>Command</th><th>Status bar</th></tr>"]
    for menu, label, keys, command, status in items:
        cells = [html.escape(menu), html.escape(label), html.escape(keys),
                 f"<code>{html.escape(command)}</code>", html.escape(status)]
        rows.append("<tr>" + "".join(f"<td>{c}</td>" for c in cells) + "</tr>")
    rows.append("</table>")
    return "\n".join(rows) + "\n"


def keys_table(accelerators, items):
    by_command = {}
    for menu, label, _, command, _ in items:
        by_command.setdefault(command.upper(), f"{menu} > {label}")
    rows = ['<table class="keys">', "<tr><th>Keys</th><th>Command</th><th>Menu item</th></tr>"]
    for key, command in accelerators:
        cells = [html.escape(key), f"<code>{html.escape(command)}</code>",
                 html.escape(by_command.get(command.upper(), ""))]
        rows.append("<tr>" + "".join(f"<td>{c}</td>" for c in cells) + "</tr>")
    rows.append("</table>")
    return "\n".join(rows) + "\n"


STYLE = """body { font-family: sans-serif; margin: 1.5em; }
table { border-collapse: collapse; margin-bottom: 1.5em; }
th, td { border: 1px solid #b0b0b0; padding: 0.2em 0.6em; text-align: left; vertical-align: top; }
th { background: #e4e8f0; }
code { font-size: 95%; }
"""


def relative(from_page, to_page):
    return os.path.relpath(to_page, os.path.dirname(from_page) or ".").replace(os.sep, "/")


def write(out, path, text):
    target = os.path.join(out, path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def written_files():
    """The files main writes, under its output folder."""
    return ([f"{folder}/{page_path}" for _, folder, page_path, _ in MODE_PAGES]
            + ["Tevan6/index.htm", "CAD/Keys.htm", "CAD/help.css", "Tevan6/help.css"])


def main(argv):
    if argv[1:] == ["--list"]:
        print("\n".join(written_files()))
        return 0
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    menus, out = argv[1], argv[2]
    read = {}
    for name in [m for m, _, _, _ in MODE_PAGES] + [DRAWING_MENU]:
        read[name] = read_menu_file(os.path.join(menus, name))

    contents = "Tevan6/index.htm"
    links = []
    for name, folder, page_path, title in MODE_PAGES:
        path = f"{folder}/{page_path}"
        links.append(f'<li><a href="{relative(contents, path)}">{html.escape(title)}</a></li>')
        items = read[name][0]
        body = [f"<h1>{html.escape(title)}</h1>\n",
                f'<p><a href="{relative(path, contents)}">Contents</a></p>\n',
                f"<p>The menus of the {html.escape(title.lower())} (menu file {name}): each item, "
                "its keys, the command it runs and the text the status bar shows for it.</p>\n"]
        if name == "IDE.MEN":
            body.append('<p>Drawing windows have menus of their own: see '
                        '<a href="#drawing">Drawing windows</a> below, and '
                        '<a href="Keys.htm">the keys of the drawing window</a>.</p>\n')
        body.append(menu_table(items))
        if name == "IDE.MEN":
            body.append(f'<h2 id="drawing">Drawing windows</h2>\n<p>The menus of a drawing window '
                        f"(menu file {DRAWING_MENU}).</p>\n")
            body.append(menu_table(read[DRAWING_MENU][0]))
        write(out, path, page(title, "".join(body), relative(path, f"{folder}/help.css")))

    write(out, contents, page("Contents", f"<h1>{PRODUCT} Help</h1>\n<p>The menus of each mode:</p>\n"
                              "<ul>\n" + "\n".join(links) + "\n</ul>\n", "help.css"))
    keys_path = "CAD/Keys.htm"
    drawing_items, drawing_keys = read[DRAWING_MENU]
    ide_items, ide_keys = read["IDE.MEN"]
    write(out, keys_path, page("Keys", "<h1>The keys of the drawing window</h1>\n"
                               '<p><a href="index.htm">Design environment</a></p>\n'
                               f"<p>In a drawing window (menu file {DRAWING_MENU}):</p>\n"
                               + keys_table(drawing_keys, drawing_items)
                               + "<p>In the design environment (menu file IDE.MEN):</p>\n"
                               + keys_table(ide_keys, ide_items), "help.css"))
    for folder in ("CAD", "Tevan6"):
        write(out, f"{folder}/help.css", STYLE)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (OSError, MenuFileError) as error:
        sys.stderr.write(f"make_help_pages.py: {error}\n")
        sys.exit(1)
