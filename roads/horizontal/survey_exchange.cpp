// The road's centre-line points exchanged with the point database: written
// as survey points named by their chainage, or taken from survey points so
// named.

#include <cstdio>
#include <cstring>

#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/listing_text.h"
#include "horizontal/walk_listing.h"
#include "output/output_wnd.h"
#include "shell/road_state.h"
#include "shell/walk_settings.h"

namespace {

// The layer whose section gives a written point its level.
constexpr short kLevelLayer = 128;

void StartExchange(const char* title, const char* underline, const char* status) {
    if (COutputWnd* output = roadState().output)
        output->Setup(1);
    WalkListText(title);
    WalkListText(underline);
    WalkListText("");
    dbfDispStatus(status, 1);
}

void EndExchange() {
    WalkListText("");
    dbfDispStatus(nullptr, 2);
    dbfRoadClose();
}

// Each chainage record of the survey dialog's range, read into work, until
// Escape.
template <class Visit>
void VisitRangeChainages(CHGBASE& work, Visit visit) {
    const WalkSettings& range = roadWalkSettings();
    const double low = dbfRoundChg(range.startChainage);
    const double high = dbfRoundChg(range.stopChainage);
    double chainage = range.startChainage;
    for (unsigned at = dbfFindChainage(chainage, 0); at != 0; at = dbfNextChainage(chainage, 0)) {
        const double rounded = dbfRoundChg(chainage);
        // Past the last chainage the search gives the last one, below the range.
        if (rounded < low || rounded > high || ListingEscaped())
            return;
        dbfGrabChg(at, &work);
        visit(at, work);
    }
}

// A chainage as survey points are named after it: whole metres without
// decimals.
void SurveyName(double chainage, char* name, int size) {
    std::snprintf(name, static_cast<std::size_t>(size), "%.3lf", chainage);
    const std::size_t length = std::strlen(name);
    if (length > 4 && std::strcmp(name + length - 4, ".000") == 0)
        name[length - 4] = '\0';
}

}  // namespace

void CHorAlignment::CoordToSurvey() {
    if (!DisplayHorSurveyDlg() || !dbfRoadOpen())
        return;
    // A chainage's poll comes faster than the messages need running.
    const CPacedMessagePolls paced;
    StartExchange("  Coordinates to Survey File", "  ==========================",
                  "Translating coordinates (Esc to cancel)");
    const HorDialogValues& values = horDialogValues();
    VisitRangeChainages(m_workChainage, [&](unsigned, const CHGBASE& record) {
        if (record.x == 0.0 && record.y == 0.0)
            return;
        double level = 0.0;
        if (dbfGrabSect(record.chainage, kLevelLayer, &m_workSection) && m_workSection.count > 0)
            level = m_workSection.points[0].elevation;
        char name[40];
        std::snprintf(name, sizeof name, "%.3lf%s", record.chainage, values.exchangeSuffix);
        SURVCOORD point{};
        dbfPackStruct(name, record.y, record.x, level, values.exchangeSurface, point);
        // Written again, a chainage's point takes the new position rather
        // than standing beside the old one under the same name.
        dbfLookup(kLookupReplace, name, point);
        WalkListLine("  %10s   %11.3lf   %13.3lf   %9.3lf", name, record.y, record.x, level);
    });
    EndExchange();
}

void CHorAlignment::CoordFromSurvey() {
    if (!DisplayHorSurveyDlg() || !dbfFilterDetails(&m_filter, 0, nullptr) || !dbfRoadOpen())
        return;
    const CPacedMessagePolls paced;
    StartExchange("  Coordinates from Survey File", "  ============================",
                  "Searching coords (Esc to cancel)");
    VisitRangeChainages(m_workChainage, [&](unsigned at, CHGBASE& record) {
        char name[40];
        SurveyName(record.chainage, name, sizeof name);
        SURVCOORD point{};
        if (!dbfNameFilter(name, m_filter.include[0]) || !dbfLookup(kLookupFind, name, point) ||
            !dbfCheckSurface(point.surface, m_filter.surface))
            return;
        record.y = point.y;
        record.x = point.x;
        WalkListLine("  %10s     %10.3lf     %10.3lf", name, point.y, point.x);
        dbfStoreChg(at, &record);
    });
    EndExchange();
}
