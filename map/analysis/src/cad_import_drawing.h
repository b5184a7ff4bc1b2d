#pragma once
// How the conversions of the import from the drawing read the CAD window:
// the element lists by their layer rules, a polyline's vertices, and the
// wait cursor and progress bar a run holds until it ends.

#include <string>

#include "cad/base/cad_pt.h"
#include "platform/win/array.h"

class CCadWindow;

// A list of the elements of a kind (0 all; object headers come with any
// kind): of layer, or of every visible layer for -1; with visiblePortion
// only the elements inside the current view.
long mapCadListHandle(CCadWindow& cad, short kind, int layer, bool visiblePortion);

// The vertices of the polyline in the window's buffer, in order, and their
// kinds (0 ordinary, 1 and 2 arc centres).
struct CadPolyVertices {
    CArray<_CadPt> points;
    CArray<short> kinds;
};
CadPolyVertices mapCadPolyVertices(CCadWindow& cad);

// The wait cursor from construction; at the end the progress bar taken
// away and the cursor back, on every way out.
class CadImportRun {
public:
    explicit CadImportRun(CCadWindow& cad);
    ~CadImportRun();
    CadImportRun(const CadImportRun&) = delete;
    CadImportRun& operator=(const CadImportRun&) = delete;

    // The bar shown with its caption.
    void Caption(const std::string& caption);
    void Step(int done, int total);

private:
    CCadWindow& m_cad;
    std::string m_caption;
};
