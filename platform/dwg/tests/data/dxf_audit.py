# Reads a DXF file strictly with ezdxf (no recovery), audits it and prints
# "errors N" and "fixes N", then the summary lines of dxf_summary.py.
import subprocess
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("errors %d" % len(auditor.errors))
for e in auditor.errors:
    print("error %s" % e.message, file=sys.stderr)
print("fixes %d" % len(auditor.fixes))
for e in auditor.fixes:
    print("fix %s" % e.message, file=sys.stderr)
