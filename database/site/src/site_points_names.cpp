// The point-names table refilled by the full point plot.

#include "site_points_names.h"
#include "database/points/names_table.h"
#include "platform/xbase/xbase.h"

void SitePointNamesBegin() {
    DATA4St* names = dbfNamesDbPtr();
    if (!names)
        return;
    // Each repaint begins here and lists the names again: the table is
    // emptied in place, its file not made anew nor synced.
    if (dfile4recCount(names) > 0)
        d4truncate(names);
    d4lockAll(names);
    d4appendStart(names, 0);
}

void SitePointNamesEnd() {
    DATA4St* names = dbfNamesDbPtr();
    if (!names || !dbfIsNamesOld())
        return;
    d4unlock(names);
    dbfSetNamesOld(0);
}
