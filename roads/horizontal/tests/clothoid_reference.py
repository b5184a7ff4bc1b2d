#!/usr/bin/python3
"""Prints the clothoid reference table of curve_geometry_test.cpp: for each
transition length L ending on radius R, the end point (x along the start
tangent, y square to it), the shift p and k, from Fresnel integrals."""
import math

from scipy.special import fresnel

CASES = [(200.0, 200.0), (100.0, 200.0), (40.0, 200.0), (80.0, 300.0), (60.0, 600.0), (150.0, 150.0)]

for length, radius in CASES:
    scale = math.sqrt(math.pi * radius * length)
    s, c = fresnel(length / scale)
    x, y = scale * c, scale * s
    theta = length / (2 * radius)
    p = y - radius * (1 - math.cos(theta))
    k = x - radius * math.sin(theta)
    print(f"    {{{length:.1f}, {radius:.1f}, {x:.9f}, {y:.9f}, {p:.9f}, {k:.9f}}},")
