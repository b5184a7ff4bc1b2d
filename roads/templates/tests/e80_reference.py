#!/usr/bin/env python3
"""Cumulative E80 design traffic worked apart from the library: the daily
equivalent traffic, the traffic of the opening year, and the design period's
days summed year by year (each year's daily traffic grown once more), times
the lane's share.

Usage: e80_reference.py P N n x i1 y i2 Be [P N n x i1 y i2 Be ...]
Prints one line per case: E, Ei and the design traffic as "%.9e".
"""
import sys


def design(p, axles, n, x, i1, y, i2, be):
    daily = axles * (p / 80.0) ** n
    initial = daily * (1.0 + i1 / 100.0) ** x
    whole = int(y)
    total = sum(initial * 365.0 * (1.0 + i2 / 100.0) ** year for year in range(1, whole + 1))
    # A part year left over: the closed sum carries it on past the whole years.
    if y != whole:
        r = 1.0 + i2 / 100.0
        total = initial * 365.0 * r * (r ** y - 1.0) / (r - 1.0)
    return daily, initial, total * be


values = [float(v) for v in sys.argv[1:]]
for k in range(0, len(values), 8):
    print(" ".join("%.9e" % v for v in design(*values[k:k + 8])))
