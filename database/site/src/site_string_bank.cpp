// The bank symbol between a string and its parent: the reference line runs
// along the parent, the bank line along the string, one piece between each
// two vertices whose parent vertices follow each other.

#include <cmath>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "database/points/database_app.h"
#include "database/points/layer_names.h"
#include "database/points/site_display.h"
#include "database/site/site_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/string_search.h"
#include "site_bank_symbol.h"

namespace {

constexpr char kBreak = 'x';

BankPoint PointOf(const CVertexEle& v) {
    return {v.m_x, v.m_y, v.m_z};
}

// A string vertex with the parent vertex at its parent chainage.
struct Pair {
    // Both pointers lead into the callers' lists, so a Pair must not outlive them.
    const CVertexEle* parent = nullptr;
    const CVertexEle* vertex = nullptr;
    int index = 0;  // of the parent vertex in its list
};

// Searches the parent for the vertex's m_vertexRef and sets pair only on a match. The parent list
// has to be in the order the binary search relies on.
bool FindPair(UI_LIST& parent, const CVertexEle& vertex, Pair& pair) {
    int found = 0;
    const int index = dbfBinarySearch(&parent, vertex.m_vertexRef, found);
    if (!found)
        return false;
    pair = {static_cast<const CVertexEle*>(parent.Get(index)), &vertex, index};
    return true;
}

// The strokes take their tick count from the shared bank settings, so a short piece changes it
// there for a moment. The destructor puts back the count read at construction, whichever return
// ends the plot.
class PieceDrawer {
public:
    PieceDrawer(CCadWindow& cad, const char* layer) : m_cad(cad), m_layer(layer) {}
    ~PieceDrawer() { dbfBankSettings().ticks = m_ticks; }
    PieceDrawer(const PieceDrawer&) = delete;
    PieceDrawer& operator=(const PieceDrawer&) = delete;

    void ResetTicks() { dbfBankSettings().ticks = m_ticks; }
    void Draw(const Pair& from, const Pair& to, double length) {
        // Half of the count kept in m_ticks, not of the current one, so short pieces in a row do
        // not halve again: 9 ticks become 4 each time. The tolerance keeps a length equal to the
        // minimum but for rounding at full ticks.
        if (length < dbfBankSettings().minLength - coreTolerance(dbfBankSettings().minLength))
            dbfBankSettings().ticks = m_ticks / 2;
        // From parent vertex 3 to 5 the step is 2 and nothing is drawn. The closing piece goes
        // back to a lower index, so its negative step passes.
        if (to.index - from.index <= 1)
            SiteDrawBankStrokes(
                m_cad,
                SiteBankSymbolStrokes(PointOf(*from.parent), PointOf(*from.vertex), PointOf(*to.parent),
                                      PointOf(*to.vertex), dbfBankSettings()),
                m_layer);
    }

private:
    CCadWindow& m_cad;
    const char* m_layer;
    const int m_ticks = dbfBankSettings().ticks;
};

}  // namespace

void dbfPlotStringBank(UI_LIST& parent, UI_LIST& vertices, int& escaped, int closed) {
    CCadWindow* cad = dbfCadWindow();
    if (cad == nullptr || parent.Count() < 2 || vertices.Count() < 2)
        return;
    char layer[kLayerNameLength + 1] = "STRING";
    dbfExpandLayerName(layer, dbfSiteLayerFields());
    PieceDrawer pieces(*cad, layer);
    Pair previous;
    bool started = false;
    for (auto* b = static_cast<const CVertexEle*>(vertices.First()); b != nullptr; b = b->Next(true)) {
        Pair pair;
        // One vertex without a parent match ends the whole symbol, closing piece included, as
        // Escape does.
        if (!FindPair(parent, *b, pair) || dbfCheckEscape(escaped, 0) != 0)
            return;
        pieces.ResetTicks();
        // The break is looked for on the parent, not on the string. Clearing started keeps the
        // next vertex from being joined to the stale previous.
        if (pair.parent->m_code == kBreak) {
            started = false;
            continue;
        }
        if (started)
            pieces.Draw(previous, pair, pair.parent->m_chainage - previous.parent->m_chainage);
        previous = pair;
        started = true;
    }
    Pair first;
    if (closed != 0 && started &&
        FindPair(parent, *static_cast<const CVertexEle*>(vertices.First()), first)) {
        pieces.ResetTicks();
        // The length is measured straight in plan here, since chainages do not run on across the
        // closure: from 90 back to 0 would give -90 and count as short.
        pieces.Draw(
            previous, first,
            std::hypot(first.parent->m_x - previous.parent->m_x, first.parent->m_y - previous.parent->m_y));
    }
}
