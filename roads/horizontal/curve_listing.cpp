// A PI's curve in the review listing: its elements, then its key points,
// each block ended at once by Escape.

#include <cstring>

#include "database/road/chainage_names.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/listing_text.h"
#include "horizontal/walk_listing.h"

namespace {

// A length of 1e-12 or less counts as no transition. The same test picks the arc length formula
// and decides whether the BTC and ETC rows are printed.
bool HasTransition(double length) {
    return length > 1e-12;
}

}  // namespace

// The index i goes into m_rows unchecked, so the caller must pass an existing row. The start
// argument only shifts the printed number: a curve numbered 3 with start 10 is listed as 13.
void CHorAlignment::ListCurveElements(int i, int start) {
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(i)];
    const int shown = pi.number + start;
    WalkListText("");
    WalkListLine("  Elements of curve No. %3d (%-16s)          Radius %.3lf", shown, pi.name, pi.radius);
    WalkListText("  =========================");
    char label[256];
    CurveLabel(i, label, sizeof label, 1);
    // The label gets its own line only when it differs from the name already printed in the
    // headline, so the same text does not appear twice.
    if (std::strcmp(label, pi.name) != 0) {
        WalkListText(" ");
        WalkListText(label);
        WalkListText(" ");
    }
    WalkListText("                                                        In          Out");
    WalkListText("                                                        ==          ===");
    if (ListingEscaped())
        return;
    WalkListLine("  Back straight  %s       Transitions %11.3lf  %11.3lf", ListedDms(pi.backBearing, 5).c_str(),
                 pi.trIn, pi.trOut);
    if (ListingEscaped())
        return;
    WalkListLine("  Front straight %s       Tangents    %11.3lf  %11.3lf", ListedDms(pi.forwardBearing, 5).c_str(),
                 pi.t1, pi.t2);
    WalkListLine("  Intersect angle %s       Trans. Shift %10.3lf  %11.3lf", ListedDms(pi.deflection, 4).c_str(),
                 pi.shiftIn, pi.shiftOut);
    if (ListingEscaped())
        return;
    // Between transitions the arc runs from the end of the first to the
    // start of the second.
    const double arc = HasTransition(pi.trIn) || HasTransition(pi.trOut)
                           ? (pi.etcChainage - pi.trOut) - (pi.btcChainage + pi.trIn)
                           : pi.ecChainage - pi.bcChainage;
    // With BTC 100, ETC 300 and transitions of 30 in and 40 out, the arc is (300 - 40) - (100 +
    // 30) = 130. With one transition the same formula holds, the other length taking off
    // practically nothing. A turn of zero would be listed as LEFT.
    WalkListLine("  Curve direction   %-6s         Arc length        %11.3lf", pi.turn > 0 ? "RIGHT" : "LEFT", arc);
    WalkListText("");
}

void CHorAlignment::ListCurveKeyPoints(int i, int start) {
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(i)];
    const int shown = pi.number + start;
    WalkListLine("            Chainage          %c             %c", ListedFirstAxis(), ListedSecondAxis());
    WalkListText("            ========     =========     =========");
    if (ListingEscaped())
        return;
    // PI and CC are listed without a chainage. The twelve blanks and the width of 14 end the first
    // coordinate at character 34, where the rows with a chainage end it too, so a change to one
    // format has to be matched in the others.
    WalkListLine("  PI%-4d            %14.3lf %13.3lf", shown, pi.y, pi.x);
    WalkListLine("  CC%-4d            %14.3lf %13.3lf", shown, pi.centreY, pi.centreX);
    if (ListingEscaped())
        return;
    WalkListText("");
    if (HasTransition(pi.trIn))
        WalkListLine("  BTC%-3d %11.3lf %13.3lf %13.3lf", shown, dbfEquationChg(pi.btcChainage), pi.btcY, pi.btcX);
    // Key points show the chainage with the road's equations applied, whereas the arc length in
    // ListCurveElements is taken from the running chainages. Across an equation the listed EC
    // minus BC may therefore differ from that arc length.
    WalkListLine("  BC%-4d %11.3lf %13.3lf %13.3lf", shown, dbfEquationChg(pi.bcChainage), pi.bcY, pi.bcX);
    if (ListingEscaped())
        return;
    WalkListLine("  EC%-4d %11.3lf %13.3lf %13.3lf", shown, dbfEquationChg(pi.ecChainage), pi.ecY, pi.ecX);
    // Without an exit transition the computation leaves the ETC's point unset, so this test also
    // keeps meaningless coordinates out of the listing.
    if (HasTransition(pi.trOut))
        WalkListLine("  ETC%-3d %11.3lf %13.3lf %13.3lf", shown, dbfEquationChg(pi.etcChainage), pi.etcY, pi.etcX);
    WalkListText("");
}
