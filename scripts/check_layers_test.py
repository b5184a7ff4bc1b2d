#!/usr/bin/env python3
"""Checks of scripts/check_layers.py on small trees: an include that reaches
a layer above fails, one that reaches below or beside passes."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")


def run_on(files):
    """The script's exit status and message on a tree holding files (path: text)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as stream:
                stream.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stderr


class LayerRules(unittest.TestCase):
    def test_includes_of_layers_above_fail_and_below_pass(self):
        cases = [
            # (includer, included, holds)
            ("roads/horizontal/a.cpp", "roads/vertical/b.h", False),
            ("roads/vertical/a.cpp", "roads/horizontal/b.h", True),
            ("roads/sections/a.cpp", "roads/earthworks/b.h", False),
            ("roads/pipes/a.cpp", "roads/templates/b.h", True),
            ("roads/edges/a.cpp", "roads/edges/b.h", True),
            ("cad/store/src/a.cpp", "cad/window/include/cad/window/b.h", False),
            ("cad/window/src/a.cpp", "cad/store/include/cad/store/b.h", True),
            ("database/points/src/a.cpp", "database/site/include/database/site/b.h", False),
            ("terrain/tin/src/a.cpp", "terrain/analysis/src/b.h", False),
            ("terrain/view3d/src/a.cpp", "terrain/tin/src/b.h", True),
            ("terrain/model/tests/a_test.cpp", "terrain/strings/src/b.h", False),
            ("terrain/tin/src/a.cpp", "terrain/include/terrain/b.h", True),
            ("survey/entry/tests/a_test.cpp", "survey/points/include/survey/points/b.h", False),
            ("survey/points/src/a.cpp", "survey/entry/include/survey/entry/b.h", True),
            ("survey/entry/src/a.cpp", "roads/include/roads/b.h", False),
            ("survey/entry/src/a.cpp", "terrain/include/terrain/b.h", True),
        ]
        for includer, included, holds in cases:
            with self.subTest(includer=includer, included=included):
                if "/include/" in included:
                    name = included.split("/include/", 1)[1]
                elif "/src/" in included:
                    name = included.split("/src/", 1)[1]
                else:
                    name = included.split("/", 1)[1]
                status, message = run_on({includer: f'#include "{name}"\n', included: "#pragma once\n"})
                self.assertEqual(status == 0, holds, message)
                if not holds:
                    self.assertIn("stands above it", message)

    def test_a_library_above_fails(self):
        status, message = run_on({"core/src/a.cpp": '#include "roads/b.h"\n', "roads/include/roads/b.h": ""})
        self.assertNotEqual(status, 0)
        self.assertIn("core/src/a.cpp:1", message)


class TerrainTree(unittest.TestCase):
    """The real Terrain layers: they hold as they stand, and an include from
    the mesh into a contour source fails."""

    def check(self, probe):
        root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        with tempfile.TemporaryDirectory() as copy:
            for folder in os.listdir(root):
                if folder != "terrain" and not folder.startswith((".", "build")):
                    os.symlink(os.path.join(root, folder), os.path.join(copy, folder))
            shutil.copytree(os.path.join(root, "terrain"), os.path.join(copy, "terrain"),
                            ignore=shutil.ignore_patterns("data"))
            if probe:
                mesh = os.path.join(copy, "terrain", "tin", "src", "tin_mesh.cpp")
                with open(mesh, "a") as stream:
                    stream.write('#include "contour_tracking.h"\n')
            done = subprocess.run([sys.executable, SCRIPT, copy], capture_output=True, text=True)
            return done.returncode, done.stderr

    def test_the_layers_hold(self):
        status, message = self.check(probe=False)
        self.assertEqual(status, 0, message)

    def test_the_mesh_reaching_the_contours_fails(self):
        status, message = self.check(probe=True)
        self.assertNotEqual(status, 0)
        self.assertIn("terrain/tin/src/tin_mesh.cpp", message)
        self.assertIn("terrain/analysis/src/contour_tracking.h, which stands above it", message)


if __name__ == "__main__":
    unittest.main()
