#include <algorithm>
#include <cmath>

#include "core/geometry_numeric.h"
#include "database/points/database_app.h"
#include "database/points/lookup_dlg.h"
#include "database/points/point_dialogs.h"
#include "database/points/point_records.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

// The dialog shows three decimals: a value the user left as shown keeps the
// precision it came with.
double KeepUnchanged(double entered, double original) {
    const double shown = std::round(original * 1000.0) / 1000.0;
    const double typed = std::round(entered * 1000.0) / 1000.0;
    return std::fabs(typed - shown) <= coreTolerance(shown) ? original : entered;
}

}  // namespace

int dbfEnterCoord(SURVCOORD& rec, int mode) {
    CLookupDlg dialog(dbfMainFrame(), rec, mode);
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    const SURVCOORD& entered = dialog.m_rec;
    char name[17] = {};
    std::copy(entered.name, entered.name + 16, name);
    dbfPackStruct(name, KeepUnchanged(entered.y, rec.y), KeepUnchanged(entered.x, rec.x),
                  KeepUnchanged(entered.z, rec.z), entered.surface, rec);
    return 1;
}
