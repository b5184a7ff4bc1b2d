#!/usr/bin/python3
"""A plane similarity transformation fitted by least squares with numpy.

Each argument is one common point "y,x,Y,X": old y and x, new Y and X. The
model is Y - Y0 = a*(y - y0) + b*(x - x0) and X - X0 = a*(x - x0) - b*(y - y0)
about the old points' mean (y0, x0), solved for a, b, Y0 and X0 with
numpy.linalg.lstsq; taken about the means and scaled to their spread, survey
coordinates of millions of metres keep their millimetres and the columns of
the design their balance. Printed: "origin y0 x0 Y0 X0", "constants a b",
then "residual Ry Rx" per point (new minus transformed old), every value with
all its digits.
"""
import sys

import numpy as np


def main(arguments):
    pairs = np.array([[float(v) for v in argument.split(",")] for argument in arguments])
    y, x, Y, X = pairs.T
    y0, x0 = y.mean(), x.mean()
    dy, dx = y - y0, x - x0
    spread = np.sqrt(np.mean(dy * dy + dx * dx))
    ones, zeros = np.ones_like(y), np.zeros_like(y)
    design = np.vstack([np.column_stack([dy / spread, dx / spread, ones, zeros]),
                        np.column_stack([dx / spread, -dy / spread, zeros, ones])])
    # The new points about their own mean too: the origin is solved as what is left.
    meanY, meanX = Y.mean(), X.mean()
    observed = np.concatenate([Y - meanY, X - meanX])
    (a, b, shiftY, shiftX), *_ = np.linalg.lstsq(design, observed, rcond=None)
    a, b, Y0, X0 = a / spread, b / spread, meanY + shiftY, meanX + shiftX
    print("origin %r %r %r %r" % (y0, x0, Y0, X0))
    print("constants %r %r" % (a, b))
    for residualY, residualX in zip(Y - (Y0 + a * dy + b * dx), X - (X0 + a * dx - b * dy)):
        print("residual %r %r" % (residualY, residualX))


if __name__ == "__main__":
    main(sys.argv[1:])
