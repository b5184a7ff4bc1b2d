#include "ground_frame.h"

#include <cmath>

namespace {

constexpr double kTiny = 1e-21;  // keeps a coincident pair from dividing by zero
enum Column { kU = 0, kW = 1, kY = 2, kX = 3 };

void clearFrame(tSectionFrame frame) {
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            frame[row][column] = 0;
}

void setPoint(double* row, double u, double w, double y, double x) {
    row[kU] = u;
    row[kW] = w;
    row[kY] = y;
    row[kX] = x;
}

// The turn and scale (c, s, scale) that take the pair (p, q) onto (m, n).
void setRotation(double p, double q, double m, double n, double* row) {
    const double square = p * p + q * q;
    row[0] = (p * m + q * n) / square;
    row[1] = (p * n - m * q) / square;
    row[2] = std::hypot(row[0], row[1]);
}

}  // namespace

void dbfFrameCoefficients(tSectionFrame frame) {
    const double worldY = frame[1][kY] - frame[0][kY];
    const double worldX = frame[1][kX] - frame[0][kX];
    const double du = frame[1][kU] - frame[0][kU];
    const double dw = frame[1][kW] - frame[0][kW];
    setRotation(worldY + kTiny, worldX + kTiny, du, dw, frame[2]);
    setRotation(du + kTiny, dw + kTiny, worldY, worldX, frame[3]);
}

void dbfFrameFromTriplet(tSectionFrame frame) {
    double previousY = frame[0][kY];
    double previousX = frame[0][kX];
    const double centreY = frame[1][kY];
    const double centreX = frame[1][kX];
    double nextY = frame[2][kY];
    double nextX = frame[2][kX];

    // The nearer neighbour moves out along its own direction to the farther
    // one's distance, so the centre sits on the bisector.
    const double toPrevious = std::hypot(previousY - centreY, previousX - centreX);
    const double toNext = std::hypot(nextY - centreY, nextX - centreX);
    if (toPrevious < toNext && toPrevious > 0) {
        previousY = centreY + (previousY - centreY) * toNext / toPrevious;
        previousX = centreX + (previousX - centreX) * toNext / toPrevious;
    } else if (toNext < toPrevious && toNext > 0) {
        nextY = centreY + (nextY - centreY) * toPrevious / toNext;
        nextX = centreX + (nextX - centreX) * toPrevious / toNext;
    }

    const double midY = (previousY + nextY) / 2;
    const double midX = (previousX + nextX) / 2;
    const double half = std::hypot(midY - previousY, midX - previousX);
    clearFrame(frame);
    setPoint(frame[0], 0, -half, previousY - (midY - centreY), previousX - (midX - centreX));
    setPoint(frame[1], 0, 0, centreY, centreX);
    dbfFrameCoefficients(frame);
}

void dbfFrameAlong(double fromY, double fromX, double toY, double toX, tSectionFrame frame) {
    const double length = std::hypot(toY - fromY, toX - fromX);
    clearFrame(frame);
    setPoint(frame[0], 0, 0, fromY, fromX);
    // The line turned a quarter turn: w runs across it.
    setPoint(frame[1], 0, length, fromY + (fromX - toX), fromX - (fromY - toY));
    dbfFrameCoefficients(frame);
}
