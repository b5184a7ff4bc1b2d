#!/usr/bin/env python3
"""Groups each library's own sources into unity batches that are safe to join.

A library's .cpp files compiled several to one compiler run parse their shared
headers once. Joined files see each other's names, though: two internal
helpers of one name clash, or worse, overload each other so that a call
silently picks the other file's function; a macro or a `using namespace` of
one file reaches into the next. So files are joined only when neither can
reach a name the other declares for itself:

  - the names a file declares for itself are its internal functions and
    variables as the objects of an unoptimised build list them (every
    internal function is emitted there), and every name it declares at
    namespace scope that none of its own project headers mentions: types,
    aliases, constants, helpers, whether in an anonymous namespace or not;
  - a file may not mention any name the other declares for itself, in its own
    text or in the headers it includes that the other does not (those are
    parsed after the other file's text), nor one declared at namespace scope
    both by a header only the other includes and by itself or its headers (an
    overload more, or a constant twice);
  - nor a macro the other's headers define and its own do not (as the
    preprocessor sees them, with the file's own flags).

Headers outside the project count as the project's do, but for the standard
ones every file gets precompiled. Files that define or undefine macros, have
`using namespace` or an internal operator at namespace scope, include Qt
(whose macros clash with the platform layer's), or include a macro-defining
header no other file includes, stay out and compile alone, as does any file
the table does not list (a new file).

The table, cmake/unity_groups.cmake, is regenerated after sources are added,
moved or reworked (a stale table stays safe only for the files it lists as
they were; regenerate before relying on a new grouping):

  cmake -S . -B build-o0 -G Ninja -DCMAKE_BUILD_TYPE=Debug \\
        -DCMAKE_CXX_FLAGS_DEBUG="-O0 -DNDEBUG" \\
        -DCMAKE_CXX_FLAGS="-ffunction-sections -fdata-sections" \\
        -DTV_UNITY_LIBRARIES=OFF -DTV_BUILD_TESTS=OFF -DTV_BUILD_BENCH=OFF
  ninja -C build-o0 $(scripts/unity_groups.py libraries --build build-o0)
  scripts/unity_groups.py generate --build build-o0 --objects build-o0

and checked against a unity build of the same flags (with
-DTV_UNITY_LIBRARIES=ON in a second folder) that every function of every
library refers to exactly the functions and data it refers to when its file
is compiled alone:

  scripts/unity_groups.py verify --plain build-o0 --unity build-o0-unity
"""

import argparse
import collections
import concurrent.futures
import glob
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "cmake", "unity_groups.cmake")
BATCH = 8

KEYWORDS = set("""
alignas alignof and asm auto bool break case catch char char8_t char16_t char32_t class
concept const consteval constexpr constinit const_cast continue co_await co_return co_yield
decltype default delete do double dynamic_cast else enum explicit export extern false final
float for friend goto if inline int long mutable namespace new noexcept not nullptr operator
or override private protected public register reinterpret_cast requires return short signed
sizeof static static_assert static_cast struct switch template this thread_local throw true
try typedef typeid typename union unsigned using virtual void volatile wchar_t while
""".split())

IDENT = re.compile(r"[A-Za-z_]\w*")


# ---------------------------------------------------------------- the sources

def strip_text(text):
    """The text without comments, string and character literals, and with
    preprocessor lines apart: (code, [directive lines])."""
    out = []
    directives = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#" or (line_start and c in " \t" and text[i:].lstrip(" \t").startswith("#")):
            j = i
            line = []
            while j < n:
                k = text.find("\n", j)
                k = n if k < 0 else k
                line.append(text[j:k])
                if k > j and text[k - 1] == "\\":
                    j = k + 1
                    continue
                j = k
                break
            directive = re.sub(r"/\*.*?\*/|//.*", " ", " ".join(line))
            directives.append(directive.strip())
            i = j
            continue
        if c == "\n":
            line_start = True
            out.append(c)
            i += 1
            continue
        if c in " \t\r":
            out.append(c)
            i += 1
            continue
        line_start = False
        if text.startswith("//", i):
            k = text.find("\n", i)
            i = n if k < 0 else k
            continue
        if text.startswith("/*", i):
            k = text.find("*/", i + 2)
            i = n if k < 0 else k + 2
            out.append(" ")
            continue
        m = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 40])
        if m:
            end = text.find(")" + m.group(1) + '"', i + m.end())
            i = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""')
            continue
        if c in "\"'":
            if c == "'" and i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_") and text[i + 1:i + 2].isdigit():
                i += 1  # a digit separator
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append('""' if c == '"' else "0")
            continue
        out.append(c)
        i += 1
    return "".join(out), directives


TOKEN = re.compile(r"[A-Za-z_]\w*|\d[\w.']*|::|->|\[\[|\]\]|\"\"|\S")


class Source:
    """What one file declares, mentions and defines."""

    def __init__(self, path):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        code, self.directives = strip_text(text)
        self.tokens = TOKEN.findall(code)
        self.mentions = set(IDENT.findall(code))
        self.macros = set()
        self.guard = None
        for d in self.directives:
            m = re.match(r"#\s*(define|undef)\s+(\w+)", d)
            if m:
                self.macros.add(m.group(2))
            m = re.match(r"#\s*ifndef\s+(\w+)", d)
            if m and self.guard is None:
                self.guard = m.group(1)
            if not re.match(r"#\s*include\b", d):
                self.mentions.update(IDENT.findall(d))
        if self.guard:
            self.macros.discard(self.guard)
        self._declares = None
        self.pragmas = [d for d in self.directives
                        if re.match(r"#\s*pragma\b", d) and not re.match(r"#\s*pragma\s+once\b", d)]


    def declares(self):
        """The names the file declares at namespace scope but its types' (a
        class declared again is the same class, or fails to compile)."""
        if self._declares is None:
            names = declared_names(self.tokens)[0]
            self._declares = {n for n, internal in names.items() if internal != "type"} - KEYWORDS
        return self._declares


def skip_balanced(tokens, i, open_, close):
    depth = 0
    while i < len(tokens):
        if tokens[i] == open_:
            depth += 1
        elif tokens[i] == close:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def declared_names(tokens):
    """Names declared at namespace scope, unqualified, with what marks the
    file as unfit: (names, {reason}); a name carries whether it is internal
    for sure (in an anonymous namespace or static)."""
    names = {}
    unfit = set()
    scopes = []  # True for an anonymous namespace
    i, n = 0, len(tokens)
    while i < n:
        t = tokens[i]
        if t == "}":
            if scopes:
                scopes.pop()
            i += 1
            continue
        if t == ";":
            i += 1
            continue
        if t == "namespace":
            j = i + 1
            while j < n and (IDENT.fullmatch(tokens[j]) or tokens[j] == "::") and tokens[j] != "inline":
                j += 1
            if j < n and tokens[j] == "{":
                scopes.append(j == i + 1)
                i = j + 1
                continue
            if j < n and tokens[j] == "=":
                names[tokens[i + 1]] = any(scopes)
                while i < n and tokens[i] != ";":
                    i += 1
                continue
        if t == "extern" and i + 2 < n and tokens[i + 1] == '""' and tokens[i + 2] == "{":
            scopes.append(False)
            i += 3
            continue
        # One declaration: its head up to a body, an initialiser or its end.
        start = i
        head = []
        is_function = False
        ends_at_body = False
        body_kind = None
        while i < n and tokens[i] not in (";", "}"):
            t = tokens[i]
            if t == "template" and i + 1 < n and tokens[i + 1] == "<":
                i = skip_angles(tokens, i + 1)
                continue
            if t == "[[":
                i = skip_balanced(tokens, i, "[[", "]]")
                continue
            if t == "(":
                if not any(x == "=" for x in head):
                    is_function = is_function or not head or head[-1] != "alignas"
                head.append("(")
                i = skip_balanced(tokens, i, "(", ")")
                continue
            if t == "[":
                head.append("[")
                i = skip_balanced(tokens, i, "[", "]")
                continue
            if t == "{":
                if head and head[0] in ("enum",) and not is_function:
                    body_kind = "enum" if len(head) < 2 or head[1] not in ("class", "struct") else "scoped"
                    end = skip_balanced(tokens, i, "{", "}")
                    if body_kind == "enum":
                        body = tokens[i + 1:end - 1]
                        depth = 0
                        expect = True
                        for b in body:
                            if b in "([{":
                                depth += 1
                            elif b in ")]}":
                                depth -= 1
                            elif b == "," and depth == 0:
                                expect = True
                                continue
                            if expect and depth == 0 and IDENT.fullmatch(b):
                                names[b] = any(scopes) or None
                            expect = False
                    i = end
                    head.append("{}")
                    continue
                ends_at_body = is_function and "=" not in head
                i = skip_balanced(tokens, i, "{", "}")
                head.append("{}")
                if ends_at_body:
                    break
                continue
            head.append(t)
            i += 1
        if i < n and tokens[i] == ";":
            i += 1
        elif i == start:
            i += 1
        record_declaration(head, scopes, names, unfit)
    return names, unfit


def skip_angles(tokens, i):
    depth = 0
    while i < len(tokens):
        t = tokens[i]
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        elif t == "(":
            i = skip_balanced(tokens, i, "(", ")")
            continue
        i += 1
    return i


def record_declaration(head, scopes, names, unfit):
    if not head:
        return
    anonymous = any(scopes)
    if head[0] == "using":
        if len(head) > 1 and head[1] == "namespace":
            unfit.add("using namespace at namespace scope")
            return
        if "=" in head:
            names[head[1]] = anonymous or None
        else:  # a using-declaration brings a name into this scope
            idents = [t for t in head if IDENT.fullmatch(t) and t not in KEYWORDS]
            if idents:
                names[idents[-1]] = anonymous or None
        return
    if head[0] in ("static_assert", "friend"):
        return
    internal = anonymous or "static" in head
    if "operator" in head:
        if internal:
            unfit.add("internal operator")
        return
    # Declarators, split at commas outside brackets and template arguments.
    declarators = [[]]
    angles = 0
    for t in head:
        if t == "<":
            angles += 1
        elif t == ">" and angles:
            angles -= 1
        elif t == "," and angles == 0:
            declarators.append([])
            continue
        declarators[-1].append(t)
    first = declarators[0]
    if head[0] in ("struct", "class", "union", "enum") or \
            "(" in first and ("=" not in first or first.index("(") < first.index("=")):
        declarators = [first]  # a type, or a function with its initialisers
    for k, tokens in enumerate(declarators):
        cut = len(tokens)
        for j, t in enumerate(tokens):
            if t in ("=", "(", "{}", "[") or (t == ":" and k == 0):
                cut = j
                break
        idents = [(j, t) for j, t in enumerate(tokens[:cut]) if IDENT.fullmatch(t) and t not in KEYWORDS]
        if not idents:
            if head[0] == "typedef":
                unfit.add("unread typedef")
            continue
        j, name = idents[-1]
        if j > 0 and tokens[j - 1] in ("::", "~"):
            continue  # defines what a header declared
        names[name] = internal or ("type" if head[0] in ("struct", "class", "union", "enum") else None)


# ------------------------------------------------------------- the build data

def file_api_targets(build):
    """{library target: [source relative to the root]} from CMake's file API."""
    query = os.path.join(build, ".cmake", "api", "v1", "query", "codemodel-v2")
    if not os.path.exists(query):
        os.makedirs(os.path.dirname(query), exist_ok=True)
        open(query, "w").close()
        subprocess.run(["cmake", build], check=True, stdout=subprocess.DEVNULL)
    reply = os.path.join(build, ".cmake", "api", "v1", "reply")
    index = json.load(open(sorted(glob.glob(os.path.join(reply, "index-*.json")))[-1]))
    model = next(o for o in index["objects"] if o["kind"] == "codemodel")
    model = json.load(open(os.path.join(reply, model["jsonFile"])))
    source_root = model["paths"]["source"]
    build_root = model["paths"]["build"]
    targets = {}
    for t in model["configurations"][0]["targets"]:
        target = json.load(open(os.path.join(reply, t["jsonFile"])))
        if target["type"] not in ("SHARED_LIBRARY", "STATIC_LIBRARY", "OBJECT_LIBRARY"):
            continue
        if re.search(r"_pch(_|$)", target["name"]):
            continue
        sources = [s["path"] for s in target["sources"]
                   if s["path"].endswith(".cpp") and not s.get("isGenerated")]
        sources = [os.path.relpath(os.path.join(source_root, s), source_root) for s in sources
                   if not os.path.join(source_root, s).startswith(build_root + os.sep)]
        if sources:
            targets[target["name"]] = sorted(sources)
    return targets


def object_map(build):
    """{source relative to its root: object path} of a build's compile commands."""
    result = {}
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        m = re.search(r"(?:^| )-o (\S+)", entry["command"])
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        result[source] = os.path.realpath(os.path.join(entry["directory"], m.group(1)))
    return result


def dependencies(build):
    """{object: [header]} from the build's dependency log."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True,
                         capture_output=True, text=True).stdout
    deps = {}
    current = None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            current = os.path.realpath(os.path.join(build, line.split(":")[0]))
            deps[current] = []
        elif current:
            deps[current].append(os.path.realpath(os.path.join(build, line.strip())))
    return deps


def macros_defined(command):
    """Names of the macros a translation unit ends with, by its own compile
    command: what its headers define, the way its flags select."""
    words = shlex.split(command)
    out = []
    source = None
    k = 0
    while k < len(words):
        w = words[k]
        if w in ("-o", "-MF", "-MT", "-MQ"):
            k += 2
            continue
        if w == "-c":
            source = words[k + 1]
            k += 2
            continue
        if not w.startswith("-MD"):
            out.append(w)
        k += 1
    out += ["-E", "-dM", source]
    text = subprocess.run(out, check=True, capture_output=True, text=True, cwd=COMMAND_DIRS[command]).stdout
    return {m.group(1) for m in re.finditer(r"^#define (\w+)", text, re.M)}


COMMAND_DIRS = {}


def compile_commands(build):
    """{source: compile command} of a build."""
    result = {}
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        result[source] = entry["command"]
        COMMAND_DIRS[entry["command"]] = entry["directory"]
    return result


def local_names(obj):
    """Unqualified names of the internal functions, variables and types an
    object defines at namespace scope."""
    out = subprocess.run(["nm", "-C", "--defined-only", obj], check=True,
                         capture_output=True, text=True).stdout
    names = set()
    for line in out.splitlines():
        parts = line.split(" ", 2)
        if len(parts) < 3 or not parts[1].islower() or parts[1] == "u":
            continue
        name = re.sub(r"^(?:vtable|VTT|typeinfo|typeinfo name|guard variable|construction vtable) for ", "",
                      parts[2])
        if "ANON" not in name.replace("(anonymous namespace)", "ANON") and \
                re.search(r"[<{]|^(?:std::|_)", name.split("(")[0]):
            continue  # an instantiation over a function's own type or lambda
        names.update(p for p in namespace_scope_names(name) if not p.startswith("_"))
    return names


def namespace_scope_names(symbol):
    """The names a local symbol gives its file at namespace scope: helper of
    `(anonymous namespace)::helper<int>(double)`, Row of an anonymous
    namespace's `Row::size()`; none for a function's own local (`f()::cache`)
    or an instantiation over an internal type."""
    text = symbol.replace("(anonymous namespace)", "ANON")
    depth = 0
    head = []
    for k, c in enumerate(text):
        if c in "<(":
            if c == "(" and depth == 0:
                if ")::" in text[k:]:
                    return []
                break
            depth += 1
        elif c in ">)":
            depth -= 1
        elif depth == 0:
            head.append(c)
    parts = [p.strip() for p in "".join(head).split("::")]
    if "ANON" in parts:
        k = parts.index("ANON") + 1
        parts = parts[k:k + 1]
    elif "ANON" in text:
        return []
    # Which of a static entity's qualifiers are namespaces and which classes
    # the symbol does not tell: all of them count.
    return [p for p in parts if IDENT.fullmatch(p)]


# ------------------------------------------------------------------ grouping

class Unit:
    """One source with the names it declares for itself."""

    def __init__(self, path, source, headers, locals_, macros):
        self.path = path
        self.macros = macros
        self.headers = set(headers)
        self.reasons = set()
        names, unfit = declared_names(source.tokens)
        self.reasons |= unfit
        header_mentions = set()
        for h in headers:
            header_mentions |= SOURCES[h].mentions
        # A name a header mentions is the header's entity, shared by its
        # includers (a header's constant is a local symbol of each of them).
        self.own = {name for name, internal in names.items() if internal is True or name not in header_mentions}
        self.own |= locals_ - header_mentions
        self.namespace_names = set(names)
        for h in headers:
            self.namespace_names |= SOURCES[h].declares()
        self.own -= KEYWORDS
        self.mentions = source.mentions


def conflict(a, b):
    """Whether a and b may not share a compiler run: either reaches a name the
    other declares for itself, or a macro of a header only the other includes."""
    for x, y in ((a, b), (b, a)):
        fresh = [SOURCES[h].mentions for h in y.headers - x.headers]
        macros = x.macros - y.macros
        # A header only x includes may declare what y names otherwise, at
        # namespace scope: one more overload of y's function, or its constant
        # twice. (A name y finds nowhere at namespace scope is its member or
        # local, which hides a namespace's.)
        declared = set()
        for h in x.headers - y.headers:
            declared |= SOURCES[h].declares()
        declared &= y.namespace_names
        for seen in [y.mentions] + fresh:
            if not (x.own.isdisjoint(seen) and macros.isdisjoint(seen) and declared.isdisjoint(seen)):
                return True
    return False


SOURCES = {}


def load(path):
    if path not in SOURCES:
        SOURCES[path] = Source(path)
    return SOURCES[path]


def unity_setting(build):
    """The build's TV_UNITY_LIBRARIES, as its cache holds it."""
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        m = re.search(r"^TV_UNITY_LIBRARIES:BOOL=(\w+)", f.read(), re.M)
    return m and m.group(1).upper() in ("ON", "1", "TRUE", "YES")


def generate(args):
    if unity_setting(args.objects):
        sys.exit(f"{args.objects} compiles in batches: configure it with -DTV_UNITY_LIBRARIES=OFF")
    targets = file_api_targets(args.build)
    objects = object_map(args.objects)
    deps = dependencies(args.objects)
    pch_objects = [o for o in deps if "tv_std_pch" in o]
    standard = set()
    for o in pch_objects:
        standard |= set(deps[o])

    def inside(path):
        return path.startswith(ROOT + os.sep) and not os.path.relpath(path, ROOT).startswith("build")

    plan = {}
    for target, sources in targets.items():
        for rel in sources:
            path = os.path.join(ROOT, rel)
            obj = objects.get(os.path.realpath(path))
            plan[rel] = (target, path, obj)

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        locals_by_obj = dict(zip(
            [p[2] for p in plan.values() if p[2] and os.path.exists(p[2])],
            pool.map(local_names, [p[2] for p in plan.values() if p[2] and os.path.exists(p[2])])))

    commands = compile_commands(args.objects)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        paths = [p[1] for p in plan.values() if os.path.realpath(p[1]) in commands]
        macros_by_source = dict(zip(paths, pool.map(macros_defined,
                                                    [commands[os.path.realpath(p)] for p in paths])))

    units = {}
    includers = collections.Counter()
    for rel, (target, path, obj) in plan.items():
        headers = [h for h in deps.get(obj, []) if h != os.path.realpath(path)]
        project = [h for h in headers if inside(h)]
        others = [h for h in headers if not inside(h) and h not in standard and "tv_std_pch" not in h]
        qt = [h for h in others if "/qt6/" in h or "/qt5/" in h]
        for h in project + others:
            load(h)
        source = load(path)
        unit = Unit(rel, source, project + others, locals_by_obj.get(obj, set()), macros_by_source.get(path, set()))
        if obj is None or obj not in deps or obj not in locals_by_obj:
            unit.reasons.add("no unoptimised object")
        if source.macros:
            unit.reasons.add("defines macros")
        if source.pragmas:
            unit.reasons.add("pragmas")
        if qt:
            unit.reasons.add("includes Qt")
        for h in project:
            includers[h] += 1
        units[rel] = (target, unit)
    for rel, (target, unit) in units.items():
        lonely = [h for h in unit.headers if includers[h] == 1 and SOURCES[h].macros]
        if lonely:
            unit.reasons.add("only includer of macros in " + os.path.relpath(lonely[0], ROOT))

    groups = []
    alone = collections.Counter()
    for target in sorted(targets):
        members = [units[rel][1] for rel in targets[target]]
        open_groups = []
        for unit in members:
            if unit.reasons:
                for r in unit.reasons:
                    alone[r.split(" in ")[0] if r.startswith("only") else r] += 1
                continue
            for g in open_groups:
                if len(g) < args.batch and os.path.dirname(g[0].path) == os.path.dirname(unit.path) \
                        and not any(conflict(unit, other) for other in g):
                    g.append(unit)
                    break
            else:
                placed = False
                for g in open_groups:
                    if len(g) < args.batch and not any(conflict(unit, other) for other in g):
                        g.append(unit)
                        placed = True
                        break
                if not placed:
                    open_groups.append([unit])
        groups += [(target, [u.path for u in g]) for g in open_groups if len(g) > 1]

    write_table(groups, args.batch)
    joined = sum(len(g) for _, g in groups)
    print(f"{len(plan)} files of {len(targets)} libraries: {joined} in {len(groups)} groups, "
          f"{len(plan) - joined} alone", file=sys.stderr)
    for reason, count in alone.most_common():
        print(f"  alone, {reason}: {count}", file=sys.stderr)


def write_table(groups, batch):
    lines = [
        "# Unity batches of the libraries' own sources: the library, then its files.",
        "# Generated by scripts/unity_groups.py (see its header to regenerate); files",
        "# not listed compile alone.",
        f"# Up to {batch} files a batch, none reaching another's own names or macros.",
        "",
    ]
    for k, (target, files) in enumerate(groups):
        lines.append(f"set(tv_unity_group_{k} {target}")
        lines += [f"    {f}" for f in files]
        lines[-1] += ")"
    lines.append(f"set(tv_unity_group_count {len(groups)})")
    with open(TABLE, "w") as f:
        f.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------- verifying

def references(obj):
    """{function or data section: set of what it refers to} of an object built
    with a section per function and datum."""
    out = subprocess.run(["readelf", "-rW", obj], check=True, capture_output=True, text=True).stdout
    refs = collections.defaultdict(set)
    section = None
    for line in out.splitlines():
        m = re.match(r"Relocation section '\.rela(\.[^']*)'", line)
        if m:
            section = m.group(1)
            if section.startswith((".debug", ".eh_frame", ".note")):
                section = None
            continue
        if section is None:
            continue
        parts = line.split()
        if len(parts) >= 5 and re.fullmatch(r"[0-9a-f]{16}", parts[0]):
            target = parts[4]
            if target.startswith((".rodata.str", ".rodata.cst", ".LC", ".L")):
                target = "constant"
            refs[normalise(section)].add(normalise(target))
    return refs


def normalise(name):
    # A file's static initialisers are named after it and become one function
    # of the batch.
    if "_GLOBAL__sub_I_" in name or "__static_initialization_and_destruction" in name:
        return "static initialisers"
    # A constructor's or destructor's complete and base forms are one body,
    # filed under whichever the run needed first.
    return re.sub(r"([CD])[12]([EI])", r"\1x\2", name)


def verify(args):
    if unity_setting(args.plain) or not unity_setting(args.unity):
        sys.exit(f"{args.plain} must compile file by file and {args.unity} in batches")
    plain = object_map(args.plain)
    # The batches as the unity build made them: CMake leaves out of its
    # batches any file with compile settings of its own.
    batches = collections.defaultdict(list)
    for source, obj in object_map(args.unity).items():
        m = re.search(r"/([^/]+)\.dir/Unity/unity_batch\d+_cxx\.cxx$", source)
        if m:
            with open(source) as f:
                members = re.findall(r'^#include "([^"]+)"', f.read(), re.M)
            batches[m.group(1)].append((obj, [os.path.realpath(x) for x in members]))
    failures = 0
    checked = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for target, made in sorted(batches.items()):
            members = [x for _, files in made for x in files]
            missing = [x for x in members if x not in plain]
            if missing:
                print(f"{target}: {os.path.relpath(missing[0], ROOT)} has no object in {args.plain}")
                failures += 1
                continue
            plain_refs = merged(pool.map(references, [plain[x] for x in members]))
            unity_refs = merged(pool.map(references, [obj for obj, _ in made]))
            constants = set().union(*pool.map(read_only_data, [plain[x] for x in members]))
            for section in sorted(set(plain_refs) | set(unity_refs)):
                checked += 1
                before, after = plain_refs.get(section, set()), unity_refs.get(section, set())
                if not same_references(section, before, after, constants):
                    failures += 1
                    print(f"{target}: {section}: no longer {sorted(before - after)[:3]}, "
                          f"now {sorted(after - before)[:3]}")
    print(f"{checked} functions and data compared, {failures} differ", file=sys.stderr)
    return 1 if failures else 0


RUNTIME = ("_ZNSt", "_ZSt", "_ZNKSt", "_ZN9__gnu_cxx", "_ZNK9__gnu_cxx", "_Unwind_", "__cxa_")


def same_references(section, before, after, constants):
    """Whether a function or datum refers to the same things in both builds.
    Two differences are no change of target: a constant another file of the
    batch defines, read at compile time rather than loaded (only ever gone);
    and the exception clean-up of a standard library body, which the compiler
    emits per run (only standard library names)."""
    gone, new = before - after, after - before
    gone -= constants
    if section.startswith(tuple(".text." + p for p in RUNTIME)):
        gone = {t for t in gone if not t.startswith(RUNTIME)}
        new = {t for t in new if not t.startswith(RUNTIME)}
    return not gone and not new


def read_only_data(obj):
    """The global constants an object defines."""
    out = subprocess.run(["nm", "--defined-only", obj], check=True, capture_output=True, text=True).stdout
    return {p[2] for p in (line.split() for line in out.splitlines()) if len(p) == 3 and p[1] == "R"}


def merged(reference_maps):
    result = collections.defaultdict(set)
    for refs in reference_maps:
        for k, v in refs.items():
            result[k] |= v
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="mode", required=True)
    g = sub.add_parser("generate", help="write cmake/unity_groups.cmake")
    g.add_argument("--build", required=True, help="a configured build, for the libraries and their sources")
    g.add_argument("--objects", required=True, help="an unoptimised build of the libraries, file by file")
    g.add_argument("--batch", type=int, default=BATCH)
    g.add_argument("--jobs", type=int, default=4)
    v = sub.add_parser("verify", help="compare a unity build's references with a file-by-file build's")
    v.add_argument("--plain", required=True)
    v.add_argument("--unity", required=True)
    v.add_argument("--jobs", type=int, default=4)
    lib = sub.add_parser("libraries", help="list a configured build's libraries, for ninja")
    lib.add_argument("--build", required=True)
    args = parser.parse_args()
    if args.mode == "libraries":
        print(" ".join(sorted(file_api_targets(args.build))))
        return 0
    if args.mode == "generate":
        generate(args)
        return 0
    return verify(args)


if __name__ == "__main__":
    sys.exit(main())
