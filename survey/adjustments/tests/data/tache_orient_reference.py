#!/usr/bin/env python3
"""A tacheometric set-up's orientation worked with numpy, for the reduction's
tests.

A station and five known points around it, two of them a little either side
of due north; the set-up's circle is turned by a true orientation correction
of -30 seconds and each observed direction carries its own small error. The
correction each observation gives is the join bearing (arctan2 of the
coordinate differences) less the observed direction; the set-up's correction
is their circular mean, taken from the unit vectors, so no choice of which
side of the zero direction a correction lies on enters it.

Prints "station Y X", "point NAME Y X", "observed NAME RADIANS",
"correction NAME RADIANS" (within half a turn of the mean) and "mean RADIANS"
(in [0, 2 pi)).
"""
import numpy as np

TURN = 2 * np.pi
SECOND = np.pi / 180 / 3600

station = np.array([1523.417, -804.233])
names = ["NE12", "N1", "N2", "SW3", "W40"]
# y (across) and x (up) of each point.
points = np.array([
    [1523.417 + 231.07, -804.233 + 187.55],
    [1523.417 + 0.015, -804.233 + 310.400],   # just east of north
    [1523.417 - 0.021, -804.233 + 402.118],   # just west of north
    [1523.417 - 61.9, -804.233 - 58.3],
    [1523.417 - 1480.66, -804.233 + 12.5],
])
errors = np.array([4.0, -6.0, 2.2, -1.2, 7.0]) * SECOND
true_correction = -30 * SECOND

d = points - station
joins = np.mod(np.arctan2(d[:, 0], d[:, 1]), TURN)
observed = np.mod(joins - true_correction + errors, TURN)
raw = joins - observed
mean = np.mod(np.angle(np.mean(np.exp(1j * raw))), TURN)
corrections = mean + np.angle(np.exp(1j * (raw - mean)))

print("station %.6f %.6f" % tuple(station))
for name, p in zip(names, points):
    print("point %s %.6f %.6f" % (name, p[0], p[1]))
for name, o in zip(names, observed):
    print("observed %s %.17g" % (name, o))
for name, c in zip(names, corrections):
    print("correction %s %.17g" % (name, c))
print("mean %.17g" % mean)
