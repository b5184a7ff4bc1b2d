#pragma once
// The area of a selection by area, entered in the CAD window: a polygon by
// hand, the outline of a feature of a visible theme widened by a buffer
// distance, or a circle of 72 points by its centre and a point on its edge.
// Points are x, y pairs in drawing coordinates.

#include <vector>

#include "platform/win/windefs.h"

class CCadWindow;
class CWnd;

class MapAreaEntry {
public:
    // owner: the window messages and dialogs come over.
    MapAreaEntry(CWnd& owner, CCadWindow& cad) : m_owner(owner), m_cad(cad) {}

    // Room for the vertex step's number of points; false, with the user
    // told, when it cannot be had.
    bool Allocate();
    // Each false when the user cancelled or the area could not be had (the
    // user told why).
    bool Polygon();
    bool Circle();

    const std::vector<double>& Points() const { return m_xy; }

private:
    bool Feature();
    // The room grown to hold points; false, told, when it cannot be.
    bool Fit(int points);
    bool Refuse(const char* text);
    void Keep(int points) { m_xy.resize(2 * static_cast<std::size_t>(points)); }

    CWnd& m_owner;
    CCadWindow& m_cad;
    std::vector<double> m_xy;
};
