// Drawing and writing the lines of bank drawings.

#include "site_bank_strokes.h"

#include "cad/window/cad_window.h"
#include "database/site/site_dxf_writer.h"

// Height goes the same share of the way as the position. The share is not clamped: from z 10 to z
// 20, 0.25 gives 12.5.
BankPoint BankLerp(const BankPoint& a, const BankPoint& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// The window takes east before north, so y goes ahead of x in both ends.
void SiteDrawBankStrokes(CCadWindow& cad, const BankStrokes& strokes, const char* layer) {
    for (const BankStroke& s : strokes)
        cad.gsDisplayLine(s.from.y, s.from.x, s.to.y, s.to.x, s.pen, static_cast<short>(s.lineType), 0,
                          layer);
}

// Each stroke becomes a whole LINE entity. The height of each end follows its position as group 30
// or 31, as Position is given only x and y; the 11 marks the second point.
void SiteWriteBankStrokes(tSiteDxfWriter& out, const BankStrokes& strokes, const char* layer) {
    for (const BankStroke& s : strokes) {
        out.Pair(0, "LINE");
        out.Pair(8, layer);
        out.Pair(6, dbfDxfLineTypeName(s.lineType));
        out.Pair(62, s.pen);
        out.Position(s.from.x, s.from.y);
        out.PairReal(30, s.from.z);
        out.Position(s.to.x, s.to.y, 11);
        out.PairReal(31, s.to.z);
    }
}
