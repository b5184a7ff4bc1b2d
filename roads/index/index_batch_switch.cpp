#include <cmath>

#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "index/index_listings.h"
#include "index/index_range_walk.h"
#include "index/index_report.h"

void SwitchChainageBatch(ChainageIndex& index) {
    ChainageIndexSettings& settings = chainageIndexSettings();
    const char* state = settings.switchOff == 1 ? "OFF" : "ON";
    IndexReport report("Setting On//Off Flag (Esc to cancel)");
    report.Add("  Chainage On//Off Flag");
    report.Add("  ====================");
    report.Blank();
    const CPacedMessagePolls paced;
    const double stop = settings.range.stop;
    const double last = stop + std::fabs(stop) * 1e-12 + 1e-12;
    CHGBASE& record = index.chainageRecord;
    // Each step counted from the start: added up, the interval's rounding
    // grows until steps far along miss the chainages they fall on.
    for (long long k = 0;; ++k) {
        const double step = settings.range.start + double(k) * settings.interval;
        if (!(step <= last))
            break;
        double chainage = step;
        const unsigned number = dbfFindChainage(chainage, 1);
        if (number != 0 && chainage != kNoChainage && IndexStepHits(step, chainage)) {
            dbfGrabChg(number, &record);
            record.switchedOff = static_cast<std::uint8_t>(settings.switchOff);
            dbfStoreChg(number, &record);
            // A skewed chainage switched on makes the road skewed.
            if (record.switchedOff == 0 && record.skew != 0)
                dbfRoadSetSkewFlags(1, 1);
            report.Printf("  %12.3lf  %s", record.chainage, state);
        }
        // An interval that does not move the step would never reach the stop.
        if (dbfCheckEscape(settings.escapeFlag, 1) != 0 || settings.escapeFlag != 0 || !(settings.interval > 0))
            break;
    }
}
