/*
 * Judges a batter adjustment and carries it out on the layer records of a chainage range.
 * JudgeBatterAdjustment only reads the settings, so the dialog can call it before closing;
 * AdjustBatters does not repeat that check and applies whatever the settings hold. Both pick
 * slopes through the same flags.
 */
#include "index/batter_adjustment.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "database/road/section_file.h"
#include "index/batter_walk.h"
#include "index/chainage_index.h"
#include "index/index_report.h"

namespace {

bool SlopeChosen(const ChainageIndexSettings& settings, int slope) {
    return settings.transferFields[kFirstSlopeTransferField + static_cast<std::size_t>(slope)] != 0;
}

// The four slopes after the line's opening text.
void ListSlopes(IndexReport& report, const std::string& opening, const LAYBASE& record) {
    const float* s = record.batterSlopes;
    report.Printf("%s %5.1lf %5.1lf %5.1lf %5.1lf", opening.c_str(), static_cast<double>(s[0]),
                  static_cast<double>(s[1]), static_cast<double>(s[2]), static_cast<double>(s[3]));
}

}  // namespace

BatterAdjustChoice JudgeBatterAdjustment(const ChainageIndexSettings& settings) {
    const double v = settings.fieldValue;
    // Tested before the slope flags, so multiplying by 0 is reported even with no slope chosen.
    if (settings.addMode == 0 && std::fabs(v) <= 1e-12)
        return BatterAdjustChoice::kZeroMultiplier;
    bool any = false;
    for (int slope = 0; slope < 4; ++slope)
        any = any || SlopeChosen(settings, slope);
    if (!any)
        return BatterAdjustChoice::kNothing;
    // Adding 0 or multiplying by 1 changes nothing, while adding 1 or multiplying by 0.5 goes on
    // to kAdjust.
    if (settings.addMode != 0 ? std::fabs(v) <= 1e-12 : std::fabs(v - 1) <= 1e-12)
        return BatterAdjustChoice::kNothing;
    return BatterAdjustChoice::kAdjust;
}

// Changes the stored slopes in place, so a second run compounds: adding 0.5 twice to 1.5 gives
// 2.5. The index's layerRecord serves as the buffer and its previous contents are lost.
void AdjustBatters(ChainageIndex& index, ChainageIndexSettings& settings) {
    IndexReport report("Adjusting Batter Slopes (Esc to cancel)");
    report.Add("  Batter Adjustment");
    report.Add("  =================");
    report.Blank();
    report.Add("  Chainage             LCut  LFil  RCut  RFil");
    report.Add("  ============         ===== ===== ===== =====");
    const short layer = settings.workLayer;
    const float v = static_cast<float>(settings.fieldValue);
    const bool add = settings.addMode != 0;
    LAYBASE& record = index.layerRecord;
    // The walk's many small writes reach the file together at its end.
    dbfRoadHoldWrites();
    WalkBatterRange(settings.range, settings.escapeFlag, [&](double chainage) {
        dbfGrabLayer(chainage, layer, &record);
        char opening[48];
        std::snprintf(opening, sizeof opening, "  %12.3lf  BEFORE", chainage);
        // Listed before the loop because the record itself is altered; both openings are 22
        // characters wide, which keeps the slopes under their headings.
        ListSlopes(report, opening, record);
        for (int slope = 0; slope < 4; ++slope) {
            float& s = record.batterSlopes[slope];
            if (SlopeChosen(settings, slope))
                s = add ? s + v : s * v;
        }
        ListSlopes(report, "                AFTER ", record);
        dbfStoreLayer(chainage, layer, &record);
    });
    // Pairs with dbfRoadHoldWrites and must follow the walk, whose stores are held until then.
    dbfRoadReleaseWrites();
}
