/*
 * Runs the filter sheet as one modal edit of the caller's filter. The stored filter is loaded
 * first and then partly reset, since loading afterwards would undo the reset; OK copies the
 * sheet's filter back and saves it.
 */
#include <cstring>

#include "database/points/database_app.h"
#include "database/points/filter_sheet.h"
#include "database/points/name_filter.h"
#include "database/points/surfaces.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

// Resets the parts of the filter that resetFlags names, as the neutral filter has them.
void ResetParts(NAMEFILT& filter, unsigned resetFlags) {
    NAMEFILT neutral{};
    dbfResetFilter(neutral);
    if (resetFlags & kFilterNamesPage) {
        std::memcpy(filter.include, neutral.include, sizeof filter.include);
        std::memcpy(filter.exclude, neutral.exclude, sizeof filter.exclude);
    }
    if (resetFlags & kFilterSurfacesPage) {
        filter.surface = kAllSurfaces;
    }
    if (resetFlags & kFilterHeightsPage) {
        filter.heightMode = 0;
    }
    if (resetFlags & kFilterPositionPage) {
        filter.fenceOn = 0;
    }
}

}  // namespace

int dbfFilterDetails(NAMEFILT* filter, unsigned resetFlags, CWnd* parent) {
    dbfLoadNameFilter(filter);
    ResetParts(*filter, resetFlags);
    // Parts that were reset get no page: resetFlags 3 leaves ~3 & 0xF = 12.
    CFilterSheet sheet("Filter", ~resetFlags & 0xF, filter, parent != nullptr ? parent : dbfMainFrame());
    // Cancel saves nothing, but *filter already holds the loaded and reset values.
    if (sheet.DoModal() != IDOK) {
        return 0;
    }
    *filter = sheet.Filter();
    dbfSaveNameFilter(filter);
    return 1;
}
