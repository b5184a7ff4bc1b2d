#pragma once
// The primitives one theme object becomes in the CAD window: painted on the
// screen only (layer -1, under the paint layer's name) or added to a CAD
// layer. Points are x, y pairs in map units, the window's world units.

#include <string>

class CCadWindow;
struct tObjectLook;

class tThemePrims {
public:
    tThemePrims(CCadWindow& window, int layer, int id, std::string paintLayer);

    bool Painting() const { return m_layer < 0; }
    CCadWindow& Window() const { return m_window; }
    // The most vertices one polyline takes.
    int VertexLimit() const { return m_limit; }

    // One polyline of at most VertexLimit vertices.
    void Polyline(int count, const double* xy, bool closed, long pen, int lineType, float width, long fill,
                  double carried);
    // A small region or line: one polyline, and a second one for the hatch.
    void Whole(int count, const double* xy, bool closed, const tObjectLook& look);
    // Rings of any size filled together, a ring inside another a hole: the
    // fill, then the hatch over it.
    void FilledRings(int rings, const int* counts, const double* xy, const tObjectLook& look);
    // An outline of any size in open polylines of VertexLimit vertices, each
    // beginning where the one before ended; a region's closed back to its
    // first vertex.
    void Outline(int count, const double* xy, bool closed, const tObjectLook& look);
    // Reference markers and symbols.
    void Line(double x1, double y1, double x2, double y2, long pen);
    void Circle(double cx, double cy, double radius, long pen);
    void Symbol(const char* font, const char* text, double x, double y, long colour, float size);

private:
    void Finish();

    CCadWindow& m_window;
    int m_layer;
    int m_id;
    std::string m_paintLayer;
    int m_limit;
};
