/*
 * Finds a point by name and, as the flags ask, adds it, overwrites its position or puts the
 * question to the user. The result is the point's reference, or 0 when none was found, chosen or
 * added. The name is searched for only when a find, ask or replace flag is set; the add flag alone
 * skips the search.
 */
#include "database/points/point_lookup.h"

#include <cstring>

#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/lookup_dlg.h"
#include "database/points/point_records.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

unsigned Add(const char* name, const SURVCOORD& position) {
    SURVCOORD rec{};
    char copy[sizeof rec.name];
    dbfNameCopy(copy, name);
    dbfPackStruct(copy, position.y, position.x, position.z, position.surface, rec);
    unsigned ref = 0;
    if (!dbfAddCoord(rec, ref)) {
        ErrorMessage("Error adding point to database");
        return 0;
    }
    return ref;
}

// A missing point asked for with the point dialog: an existing point chosen
// there gives its name and reference, else the point typed in is added.
unsigned Ask(char* name, SURVCOORD& rec) {
    char copy[sizeof rec.name];
    dbfNameCopy(copy, name);
    dbfPackStruct(copy, 0, 0, 0, 1, rec);
    CLookupDlg dialog(dbfMainFrame(), rec, CLookupDlg::kFocusY);
    if (dialog.DoModal() != IDOK)
        return 0;
    if (dialog.m_ref != 0) {
        std::strcpy(name, dialog.m_rec.name);
        return dialog.m_ref;
    }
    return Add(name, dialog.m_rec);
}

// Writes the new position into the record as found, so that its lines and other fields go through
// the edit unchanged.
unsigned Replace(unsigned ref, SURVCOORD& found, SURVCOORD& rec, bool keepSurface) {
    found.y = rec.y;
    found.x = rec.x;
    found.z = rec.z;
    if (!keepSurface)
        found.surface = rec.surface;
    return dbfEditCoord(found, ref);
}

}  // namespace

unsigned dbfLookup(int flags, char* name, SURVCOORD& rec) {
    if (!(flags & (kLookupFind | kLookupAsk | kLookupReplace)))
        return flags & kLookupAdd ? Add(name, rec) : 0;
    char copy[sizeof rec.name];
    dbfNameCopy(copy, name);
    unsigned ref = 0;
    SURVCOORD found{};
    if (dbfFindName(copy, ref, found)) {
        if (flags & kLookupReplace)
            ref = Replace(ref, found, rec, flags & kLookupKeepSurface);
        // The caller gets the whole found record back, with its old surface when that was kept.
        rec = found;
        return ref;
    }
    // For a missing name find wins over ask, and replace alone falls through to adding the point.
    if (flags & kLookupFind)
        return 0;
    if (flags & kLookupAsk)
        return Ask(name, rec);
    return Add(name, rec);
}
