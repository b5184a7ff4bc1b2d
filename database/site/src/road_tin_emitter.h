#pragma once
// Where the export's points go, one pass of a strip at a time: the last
// three points make a triangle of the triangle file, and each point is
// added to the surface of the point database (found there when it is
// already, within a millimetre) and linked to the points before it.

#include <array>
#include <cstdio>
#include <string>

#include "database/points/name_filter.h"

class COutputWnd;
class CTinPnt;
class UI_LIST;

class tTinEmitter {
public:
    tTinEmitter(unsigned surface, FILE* file, COutputWnd* output);

    // A new pass: no points behind it, no run of links; with readSettings
    // the surface, the name suffix and the line flag are taken afresh.
    void Reset(bool readSettings);
    // The point with its emission code: 0 at the start of a pass, growing
    // outwards (negative to the left), +-98 next to the outermost point and
    // +-99 on it. false when the triangle file could not be written.
    bool Emit(const CTinPnt& point, int code);
    // Lines between the surface's points nearest to the list's points, in
    // the list's order.
    void LinkInOrder(const UI_LIST& points);

private:
    struct Vertex {
        double x = 0, y = 0, z = 0;
    };

    bool WriteTriangle() const;
    void AddToDatabase(const CTinPnt& point, int code);
    std::string NameOf(const CTinPnt& point, int code) const;
    unsigned Nearest(double x, double y, double reach);
    void Link(unsigned point);

    unsigned m_surface;
    FILE* m_file;
    COutputWnd* m_output;
    std::array<Vertex, 3> m_window{};  // oldest first
    NAMEFILT m_filter{};
    std::string m_suffix;
    int m_lineFlag = 0;
    unsigned m_previous = 0;
    unsigned m_runFirst = 0;
    int m_links = 0;
};
