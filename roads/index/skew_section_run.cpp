/*
 * Collects the smallest and largest chainage of a run while each one gets its ground, then works
 * through the whole span at once. The steps in Finish take their span from the stored Range
 * default, which is therefore replaced for the time of the run and put back at the end.
 */
#include "index/skew_section_run.h"

#include <cstdio>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "edges/edge_commands.h"
#include "index/skew_ground_section.h"
#include "roads/alignment_services.h"
#include "roads/road_app.h"
#include "roads/road_earthworks.h"
#include "roads/road_sections.h"
#include "roads/road_vertical.h"
#include "sections/section_editor_state.h"

namespace {

// Must equal the initial value of m_largest in the header, as it tells that no chainage was taken.
constexpr double kUnsetLargest = -2147483647.0;

void StoreRange(double start, double stop) {
    char range[96];
    std::snprintf(range, sizeof range, "%.3f,%.3f", start, stop);
    dbfSetRoadDefault("Vazuv", "Range", range);
}

}  // namespace

bool SkewSectionRun::Take(double chainage) {
    if (chainage == kNoSkewSection)
        return true;
    // The span grows before the ground is tried, so a chainage whose ground fails still belongs to
    // it.
    if (chainage < m_smallest)
        m_smallest = chainage;
    if (chainage > m_largest)
        m_largest = chainage;
    // A copy for the lookup, so the message below names the chainage as it was given.
    double found = chainage;
    const unsigned at = dbfFindChainage(found, 0);
    CHGBASE record{};
    if (at != 0 && dbfGrabChg(at, &record) && ExtractSkewGroundSection(record))
        return true;
    char text[96];
    std::snprintf(text, sizeof text, "Could not extract ground sections for chg %.3f", chainage);
    ErrorMessage(text);
    return false;
}

void SkewSectionRun::Finish(const char* templatePrompt) const {
    const double smallest = m_smallest;
    const double largest = m_largest == kUnsetLargest ? m_smallest : m_largest;
    char kept[256] = "";
    dbfGetRoadDefault("Vazuv", "Range", "", kept, sizeof kept);
    // One unit wider at each end: chainages 100 to 120 give the range "99.000,121.000".
    StoreRange(smallest - 1, largest + 1);
    dbfRoadSetWizardFlag(-1);
    RdSetPrompt("Calculating Vertical levels for skew sections...");
    GenerateSingleVLevels();
    RdSetPrompt("Generating Edge levels for skew sections...");
    roadEdgeGenerateSingleLevels();
    RdSetPrompt(templatePrompt);
    if (roadAreaVolApplySingleTem()) {
        // The editor's range starts exactly at the first chainage, where the editor is also
        // placed.
        StoreRange(smallest, largest + 1);
        sectionChainage() = smallest;
        roadSectionGraphicalEdit();
    }
    dbfSetRoadDefault("Vazuv", "Range", kept);
}
