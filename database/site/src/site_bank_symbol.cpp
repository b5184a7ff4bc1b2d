// The bank symbol, on the screen and in the DXF export.

#include "site_bank_symbol.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/points/database_app.h"
#include "database/site/site_banks.h"

namespace {

// For the ticks, end lines and reference line; the bank line takes its type from the settings.
constexpr int kContinuous = 1;
// Keeps the shares finite when lengths are 0.
constexpr double kTiny = 1e-21;

double PlanLength(const BankPoint& a, const BankPoint& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The point at distance along the plan direction from 'from' to 'towards',
// keeping the height of 'towards'.
BankPoint Along(const BankPoint& from, const BankPoint& towards, double distance) {
    const double length = PlanLength(from, towards);
    // Two points at the same place have no direction, so the result stays at 'from' instead of
    // dividing by 0.
    const double share = length > 0 ? distance / length : 0;
    return {from.x + (towards.x - from.x) * share, from.y + (towards.y - from.y) * share, towards.z};
}

// The pen and line type of the bank line at an end: reference point at or
// above the bank point, or below it.
BankStroke BankLineStyle(const BankPoint& reference, const BankPoint& bank, const SiteBankSettings& s) {
    return reference.z >= bank.z ? BankStroke{{}, {}, s.highPen, s.highLineType}
                                 : BankStroke{{}, {}, s.lowPen, s.lowLineType};
}

BankStroke Styled(BankStroke style, const BankPoint& from, const BankPoint& to) {
    style.from = from;
    style.to = to;
    return style;
}

}  // namespace

// Ticks run from a point on the reference line to the point at the same share of the bank line.
// The end lines, reference line and bank line follow whatever the tick count, so a count of 1 or
// less only leaves out the ticks.
BankStrokes SiteBankSymbolStrokes(const BankPoint& a1, const BankPoint& b1, const BankPoint& a2,
                                  const BankPoint& b2, const SiteBankSettings& s) {
    int n = s.ticks;
    // A level end counts as above: level and above do not cross, level and below do.
    const bool crosses = (a1.z - b1.z >= 0) != (a2.z - b2.z >= 0);
    const double l1 = PlanLength(a1, b1);
    const double l2 = PlanLength(a2, b2);
    const double la = PlanLength(a1, a2);
    // The crossing's distance from a1 along the reference line, dividing it in proportion to the
    // plan lengths of the ends. With l1 2, l2 6 and la 20 it lies at 5; kTiny makes it 0 when both
    // ends have no length.
    const double c = l1 / (l1 + l2 + kTiny) * la;
    // A piece without a reference length gets one tick in its middle.
    if (std::fabs(a1.x - a2.x) <= coreTolerance(a2.x) && std::fabs(a1.y - a2.y) <= coreTolerance(a2.y))
        n = 2;
    BankStrokes strokes;
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const BankPoint a = BankLerp(a1, a2, t);
        BankPoint d = BankLerp(b1, b2, t);
        if (crosses) {
            const double at = t * la;
            // The length falls evenly from l1 to 0 at the crossing, then grows to l2. With the
            // crossing at 5 of 20, l1 2 and l2 6, a tick at 2.5 is 1 long and one at 12.5 is 3
            // long.
            const double length =
                at <= c + coreTolerance(c) ? (c - at) / (c + kTiny) * l1 : (at - c) / (la - c + kTiny) * l2;
            d = Along(a, d, length);
        }
        // Even ticks run the full way, odd ones only shortShare of it, starting from the higher
        // end. With 4 ticks, 1 and 3 are short and 2 is full. Ends level within the tolerance
        // start at the bank line.
        if (i % 2 == 0)
            strokes.push_back({a, d, s.pen, kContinuous});
        else if (d.z + coreTolerance(d.z) < a.z)
            strokes.push_back({a, BankLerp(a, d, s.shortShare), s.shortPen, kContinuous});
        else
            strokes.push_back({d, BankLerp(d, a, s.shortShare), s.shortPen, kContinuous});
    }
    strokes.push_back({a1, b1, s.pen, kContinuous});
    strokes.push_back({a2, b2, s.pen, kContinuous});
    strokes.push_back({a1, a2, s.referencePen, kContinuous});
    const BankStroke firstStyle = BankLineStyle(a1, b1, s);
    if (crosses) {
        // The bank line is bent to meet the reference line here, so each part can take the style
        // of its own end.
        const BankPoint crossing = BankLerp(a1, a2, c / (la + kTiny));
        strokes.push_back(Styled(firstStyle, b1, crossing));
        strokes.push_back(Styled(BankLineStyle(a2, b2, s), crossing, b2));
    } else {
        strokes.push_back(Styled(firstStyle, b1, b2));
    }
    return strokes;
}

// Draws with the settings as last loaded, reading none itself, and does nothing without a CAD
// window.
void dbfDrawBankSymbol(const SURVCOORD& a1, const SURVCOORD& b1, const SURVCOORD& a2, const SURVCOORD& b2,
                       const char* layer) {
    if (CCadWindow* cad = dbfCadWindow())
        SiteDrawBankStrokes(*cad,
                            SiteBankSymbolStrokes(BankPointOf(a1), BankPointOf(b1), BankPointOf(a2),
                                                  BankPointOf(b2), dbfBankSettings()),
                            layer);
}

void dbfExportBankSymbol(const SURVCOORD& a1, const SURVCOORD& b1, const SURVCOORD& a2, const SURVCOORD& b2,
                         const char* layer, tSiteDxfWriter& out) {
    SiteWriteBankStrokes(out,
                         SiteBankSymbolStrokes(BankPointOf(a1), BankPointOf(b1), BankPointOf(a2),
                                               BankPointOf(b2), dbfBankSettings()),
                         layer);
}
