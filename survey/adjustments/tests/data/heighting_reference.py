#!/usr/bin/env python3
"""Reciprocal heighting worked by hand from two points of known height, for
the heighting tests.

Two ground marks, A and B, a plan distance D apart with the height
difference H from A to B, each with an instrument set up over it. The
vertical angle each instrument sees to the other's is laid out from the true
heights with the curvature and refraction term, rounded to the whole second
as the dialog takes it, and booked as a face-left and face-right zenith pair
that closes 2 seconds over a full turn. The slope distance is
measured between the two instruments.

    heighting_reference.py

Prints "key value" lines: the points, the booked readings (D.MMSS), and
the answers the two single-ended and the reciprocal reductions give.
"""
import math

CR = 6.828885400313972e-8

A = (1000.0, 2000.0, 150.0)
D_Y, D_X = 150.0, 200.0
H = 12.345
IH1, IH2 = 1.450, 1.600


def packed(seconds):
    """Whole seconds of arc to packed D.MMSS."""
    d, rest = divmod(seconds, 3600)
    m, s = divmod(rest, 60)
    return d + m / 100 + s / 10000


def sighted_zenith(rise, distance):
    """The zenith, in whole seconds, of a sight rising by rise over
    distance, the curvature and refraction taken off."""
    exact = math.degrees(math.atan((rise - CR * distance * distance) / distance))
    return round((90 - exact) * 3600)


def booked(zenith):
    """The zenith booked as a face-left and face-right pair, each a second
    high: the pair closes 2 seconds over a full turn, its mean is the zenith."""
    return packed(zenith + 1), packed(360 * 3600 - zenith + 1)


def elevation(zenith):
    return math.pi / 2 - math.radians(zenith / 3600)


def main():
    d = math.hypot(D_Y, D_X)
    c = CR * d * d
    b = (A[0] + D_Y, A[1] + D_X, A[2] + H)
    # Instrument to instrument: 1 sees 2 rise by H + IH2 - IH1.
    zenith1 = sighted_zenith(H + IH2 - IH1, d)
    zenith2 = sighted_zenith(-H + IH1 - IH2, d)
    left1, right1 = booked(zenith1)
    left2, right2 = booked(zenith2)
    a1 = elevation(zenith1)
    a2 = elevation(zenith2)
    slope = math.hypot(d, H + IH2 - IH1)
    print("A", *A)
    print("B", *b)
    print("IH1", IH1)
    print("IH2", IH2)
    print("slope", round(slope, 3))
    print("left1", f"{left1:.4f}")
    print("right1", f"{right1:.4f}")
    print("left2", f"{left2:.4f}")
    print("right2", f"{right2:.4f}")
    print("distance", d)
    print("curvature", c)
    print("forward", d * math.tan(a1) + IH1 - IH2 + c)
    print("back", d * math.tan(a2) + IH2 - IH1 + c)
    print("reciprocal", round(slope, 3) * math.sin((a1 - a2) / 2) + IH1 - IH2)


main()
