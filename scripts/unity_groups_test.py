#!/usr/bin/env python3
"""Checks of scripts/unity_groups.py: what it reads as a file's own names, the
pairs it keeps apart, and that its verification sees a call captured by a
joined file's helper."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import unity_groups as ug  # noqa: E402


def unity_source(text):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
        f.write(text)
    try:
        return ug.Source(f.name)
    finally:
        os.unlink(f.name)


def unity_unit(text, headers=(), locals_=(), macros=()):
    source = unity_source(text)
    for h in headers:
        ug.SOURCES[h] = unity_source(headers[h])
    return ug.Unit("x.cpp", source, list(headers), set(locals_), set(macros))


class DeclaredNames(unittest.TestCase):
    def test_names_at_namespace_scope(self):
        names, unfit = ug.declared_names(unity_source("""
            #include "a.h"
            namespace {
            using D = CAlignDlg;
            const DlgTemplate kTemplate{D::kId, "Align", {{IDOK, 1, "OK"}}};
            enum Side { kLeft = 1, kRight };
            enum class Mode : int { kOne, kTwo };
            template <typename T> T Twice(T t) { return t + t; }
            struct Row : Base, Other { int size() const { return 1; } };
            }
            static double Clamp(double v, double lo = 0, double hi = 1);
            namespace tv {
            constexpr double kDegree = 0.01, kMinute = kDegree / 60;
            CAlignDlg::CAlignDlg(CWnd* p) : CDialog(kTemplate, p), m_mode(1), m_side(2) {}
            void CAlignDlg::Controls::Fill() { int local = 3; }
            }
            """).tokens)
        self.assertEqual(unfit, set())
        self.assertEqual(set(names), {"D", "kTemplate", "Side", "kLeft", "kRight", "Mode", "Twice", "Row",
                                      "Clamp", "kDegree", "kMinute"})
        self.assertTrue(all(names[n] is True for n in ("D", "kTemplate", "Twice", "Clamp")))
        self.assertEqual(names["Row"], True)
        self.assertIsNone(names["kDegree"])

    def test_what_keeps_a_file_alone(self):
        cases = [
            ("using namespace std;", "using namespace at namespace scope"),
            ("namespace tv { using namespace std; }", "using namespace at namespace scope"),
            ("namespace { bool operator<(const P& a, const P& b) { return a.x < b.x; } }", "internal operator"),
            ("typedef void (*Handler)(int);", "unread typedef"),
        ]
        for text, reason in cases:
            with self.subTest(text=text):
                self.assertIn(reason, ug.declared_names(unity_source(text).tokens)[1])
        inside = "void f() { using namespace std; }"
        self.assertEqual(ug.declared_names(unity_source(inside).tokens)[1], set())

    def test_local_symbols(self):
        cases = [
            ("(anonymous namespace)::Helper<int>(double)", ["Helper"]),
            ("tv::(anonymous namespace)::Row::size() const", ["Row"]),
            ("std::vector<(anonymous namespace)::Row>::push_back(int)", []),
            ("Fill()::cache", []),
            ("Clamp(double, double, double)", ["Clamp"]),
        ]
        for symbol, names in cases:
            with self.subTest(symbol=symbol):
                self.assertEqual(ug.namespace_scope_names(symbol), names)


class Conflicts(unittest.TestCase):
    def test_pairs(self):
        pick_int = unity_unit("namespace { int Pick(int) { return 1; } } int fa() { return Pick(2); }")
        pick_double = unity_unit("namespace { int Pick(double) { return 2; } } int fb() { return Pick(3); }")
        other = unity_unit("int fc() { return 3; }")
        self.assertTrue(ug.conflict(pick_int, pick_double))
        self.assertFalse(ug.conflict(pick_int, other))
        # A macro one file's headers bring reaches the other's text.
        with_macro = unity_unit("int fd() { return 4; }", macros={"SQUARE"})
        uses_name = unity_unit("int SQUARE(int v) { return v * v; }")
        self.assertTrue(ug.conflict(with_macro, uses_name))
        # A header only one includes declares again a function the other names.
        overload = unity_unit("int fe() { return 5; }", headers={"/h/more.h": "void Draw(double);"})
        caller = unity_unit("void fg() { Draw(1); }", headers={"/h/draw.h": "void Draw(int);"})
        self.assertTrue(ug.conflict(overload, caller))
        # A name the other only has as a member hides a namespace's anyway.
        member = unity_unit("struct S { void Draw(); }; void S::Draw() {}")
        self.assertFalse(ug.conflict(overload, member))


HAVE_GXX = shutil.which("g++") is not None


# Skipped where g++ is missing, but not under CI, where scripts/setup.sh installs it.
@unittest.skipUnless(HAVE_GXX or os.environ.get("CI"), "no g++")
class Verification(unittest.TestCase):
    def setUp(self):
        if not HAVE_GXX:
            self.fail("g++ is missing on a CI machine, which scripts/setup.sh sets up")

    def test_captured_call_is_seen(self):
        with tempfile.TemporaryDirectory() as d:
            files = {
                "a.cpp": "namespace { int Pick(int) { return 1; } }\nint fa() { return Pick(2); }\n",
                "b.cpp": "namespace { int Pick(double) { return 2; } }\nint fb() { return Pick(3); }\n",
                "ab.cpp": '#include "a.cpp"\n#include "b.cpp"\n',
            }
            for name, text in files.items():
                with open(os.path.join(d, name), "w") as f:
                    f.write(text)
                subprocess.run(["g++", "-O0", "-ffunction-sections", "-fdata-sections", "-c", name],
                               cwd=d, check=True)
            alone = ug.merged([ug.references(os.path.join(d, "a.o")), ug.references(os.path.join(d, "b.o"))])
            joined = ug.references(os.path.join(d, "ab.o"))
            fb = ".text._Z2fbv"
            self.assertFalse(ug.same_references(fb, alone[fb], joined[fb], set()))
            fa = ".text._Z2fav"
            self.assertTrue(ug.same_references(fa, alone[fa], joined[fa], set()))


if __name__ == "__main__":
    unittest.main()
