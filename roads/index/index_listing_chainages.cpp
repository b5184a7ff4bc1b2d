/*
 * Lists the chainage records of the settings' range and, when asked, sets one field on them on the
 * way. A record is read into the index's shared buffer, changed and stored if required, then
 * printed, so the report shows the new values. The road's skew flags are raised as soon as a
 * change makes a skew count.
 */
#include <string>

#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "database/road/road_state.h"
#include "index/index_listings.h"
#include "index/index_range_walk.h"
#include "index/index_record_fields.h"
#include "index/index_report.h"

namespace {

constexpr int kLabelLength = 20;

bool HasPointLabel(const CHGBASE& record) {
    return record.labelKind >= 1 && record.labelKind <= 4;
}

std::string PointLabel(const CHGBASE& record, int numberOffset) {
    // Other label kinds print as a single blank, so the report line still has its last column.
    if (!HasPointLabel(record))
        return " ";
    char label[kLabelLength + 1];
    dbfChgName(label, sizeof label, record, numberOffset, 3, "", 0);
    return label;
}

}  // namespace

void ListChainageRecords(ChainageIndex& index, bool setField) {
    ChainageIndexSettings& settings = chainageIndexSettings();
    // Without a design file there is no road default to read, so labels are numbered with an
    // offset of 0.
    const int numberOffset = dbfGetDesFile() != nullptr ? dbfGetRoadDefaultInt("Vazuv", "HorStartIndex", 0) : 0;
    IndexReport report("Chainage listing (Esc to cancel)");
    report.Add("  Chainage Records");
    report.Add("  ================");
    report.Blank();
    report.Printf("    Chainage         %c             %c      Skew Off", settings.axes.first, settings.axes.second);
    report.Blank();
    CHGBASE& record = index.chainageRecord;
    WalkIndexRange(settings.range, settings.escapeFlag, [&](unsigned number, double) {
        dbfGrabChg(number, &record);
        if (setField) {
            // The field is set before the test below, which has to see the new skew or off flag.
            // Switching on a record with a skew of 15 raises the flags; setting an ordinate on it
            // does not.
            SetChainageField(record, settings.chainageField, settings.fieldValue);
            // A skew set, or a skewed chainage switched on, makes the road skewed.
            const bool skewCounts = settings.chainageField == kSkewField ||
                                    (settings.chainageField == kOffFlagField && record.switchedOff == 0);
            if (skewCounts && record.skew != 0)
                dbfRoadSetSkewFlags(1, 1);
            dbfStoreChg(number, &record);
        }
        report.Printf("  %10.3lf  %11.3lf %13.3lf  %4d   %1d   %s", record.chainage, record.y, record.x,
                      static_cast<int>(record.skew), static_cast<int>(record.switchedOff),
                      PointLabel(record, numberOffset).c_str());
    });
}
