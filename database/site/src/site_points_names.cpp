// The point-names table refilled by the full point plot.

#include "site_points_names.h"
#include "database/points/names_table.h"
#include "platform/xbase/xbase.h"

void SitePointNamesBegin() {
    DATA4St* names = dbfNamesDbPtr();
    if (!names)
        return;
    // An empty table is not written again: each repaint begins here, and a
    // rewrite makes the file durable.
    if (dfile4recCount(names) > 0) {
        d4zap(names, 1, 1000000L);
        d4pack(names);
    }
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
