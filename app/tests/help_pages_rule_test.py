#!/usr/bin/env python3
"""Every file of the help the build makes is an output of the build's rule
for it, so that a page gone from the build folder is made again by the next
build rather than the build finding nothing to do and the help missing.
Usage: help_pages_rule_test.py BUILD_FOLDER LIBRARY_FOLDER NINJA
(skipped, 77, where the build is not a Ninja one)."""
import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
script = os.path.join(here, "..", "help", "make_help_pages.py")
build, library, ninja = sys.argv[1:4]
if not os.path.isfile(os.path.join(build, "build.ninja")):
    sys.exit(77)
listed = subprocess.run([sys.executable, script, "--list"], check=True, capture_output=True, text=True)
pages = listed.stdout.split()
if "CAD/index.htm" not in pages or "Tevan6/index.htm" not in pages:
    sys.exit(f"the help's files as listed: {pages}")
unmade = []
for page in pages:
    target = os.path.relpath(os.path.join(library, page), build)
    query = subprocess.run([ninja, "-C", build, "-t", "query", target], capture_output=True, text=True)
    if query.returncode != 0 or "input:" not in query.stdout:
        unmade.append(f"{target}: {(query.stdout + query.stderr).strip()}")
if unmade:
    sys.exit("no rule of the build makes:\n" + "\n".join(unmade))
print(f"each of the help's {len(pages)} files is made by the build")
