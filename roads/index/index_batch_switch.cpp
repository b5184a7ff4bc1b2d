/*
 * Walks the steps of the settings' range and stores the chosen on/off state in the chainage found
 * at a step, listing the ones it changed. The range, interval and state must be in the settings
 * before the call. Records pass through the index's shared chainage buffer, which is overwritten
 * from one hit to the next.
 */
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
    CHGBASE& record = index.chainageRecord;
    WalkIndexSteps(settings.range, settings.interval, settings.escapeFlag, [&](double step) {
        // The search works on a copy because it can hand back a different chainage. The step keeps
        // the position asked for, so IndexStepHits can turn down a mere neighbour.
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
    });
}
