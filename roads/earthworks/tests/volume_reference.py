#!/usr/bin/env python3
"""Earthworks volumes of a run of sections, worked out apart from the C++ code.

Input file: first line "depth factor start massHaul(0|1)", then one section a
line "chainage cutArea fillArea cutStrip fillStrip bank cutSlope fillSlope".
Output: per interval "Vc Vf Tc Tf E C Fc Ff" then its listing line, then the
closing lines; each comma-separated line the listing writes comes first as
"csv <line>".
"""
import math
import sys


def trunc(x):
    return int(math.trunc(x))


def main(path):
    rows = [line.split() for line in open(path) if line.strip()]
    depth, factor, start = (float(v) for v in rows[0][:3])
    mass_haul = rows[0][3] == "1"
    sections = [[float(v) for v in r] for r in rows[1:]]
    sums = dict(avail=0.0, fill=0.0, cut=0.0, top=0.0, bank=0.0, fslope=0.0, cslope=0.0)
    ordinate = start
    out = []
    if mass_haul:
        out.append("csv %.3f,%.3f,0.000,0.000" % (sections[0][0], -ordinate))
    else:
        out.append("csv Chainage,CutVol,CutTopSoil,CutBulk,AdjustCut,FilVol,FilTopSoil,AdjustFil,AccumCut,AccumFil")
        out.append("csv %.3f,0,0,0,0,0,0,0,0,0" % sections[0][0])
    for a, b in zip(sections, sections[1:]):
        length = b[0] - a[0]
        mean = [(p + q) / 2 for p, q in zip(a[1:], b[1:])]
        vc, vf = length * mean[0], length * mean[1]
        tc, tf = length * mean[2] * depth, length * mean[3] * depth
        excess = comp = final_cut = 0.0
        if tc >= vc - (abs(vc) * 1e-12 + 1e-12):
            excess = tc - vc
        else:
            comp = (vc - tc) * (100 - factor) / 100
            final_cut = (vc - tc) * factor / 100
        final_fill = vf + tf + excess
        sums["avail"] += final_cut
        sums["fill"] += final_fill
        sums["cut"] += vc + excess + tf
        sums["top"] += tc + tf
        sums["bank"] += length * mean[4]
        sums["cslope"] += length * mean[5]
        sums["fslope"] += length * mean[6]
        ordinate += final_fill - final_cut
        out.append(" ".join("%.9f" % v for v in (vc, vf, tc, tf, excess, comp, final_cut, final_fill)))
        if mass_haul:
            out.append("csv %.3f,%.3f,%.3f,%.3f" % (b[0], -ordinate, abs(final_cut), abs(final_fill)))
        else:
            out.append("csv " + ",".join("%.3f" % v for v in (
                b[0], vc, tc, comp, final_cut, vf, tf, final_fill, sums["avail"], sums["fill"])))
        if mass_haul:
            cols = (0.0, abs(ordinate)) if ordinate >= -1e-12 else (abs(ordinate), 0.0)
        else:
            cols = (sums["avail"], sums["fill"])
        out.append("      %8.1f%4d%4d%7.1f%8.1f%4d%7.1f  %9.1f%9.1f" % (
            vc, trunc(tc), trunc(comp), final_cut, vf, trunc(tf), final_fill, cols[0], cols[1]))
    out.append("  The unadjusted volumes are :-")
    out.append("     %9.2f cu.m. Total cut." % sums["cut"])
    out.append("     %9.2f cu.m. Total fill." % sums["fill"])
    out.append("")
    out.append("  Volumes adjusted for %.2f%% compaction and %.2fm topsoil stripping :-" % (factor, depth))
    out.append("     %9.2f cu.m. Cut available for fill" % sums["avail"])
    x = sums["avail"] - sums["fill"]
    out.append("     %9.2f cu.m. of %s and:-" % (abs(x), "excess cut" if x > 1e-12 else "fill shortfall"))
    out.append("     %9.2f cu.m. of topsoil to be stripped" % sums["top"])
    if sums["bank"] > 1e-12:
        out.append("     %9.2f m2    of banks giving :-" % sums["bank"])
        out.append("     %9.2f m     of topsoil cover" % (sums["top"] / sums["bank"]))
    if sums["fslope"] > 1e-12 or sums["cslope"] > 1e-12:
        out.append("     %9.2f m2    of Fill slope Finishing (COLTO)" % sums["fslope"])
        out.append("     %9.2f m2    of Cut slope Finishing (COLTO)" % sums["cslope"])
    print("\n".join(out))


main(sys.argv[1])
