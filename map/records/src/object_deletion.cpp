#include "object_deletion.h"

#include <string>

#include "cad/window/cad_window.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

int mapDeleteSelectedObjects(CTheme& theme, int selected) {
    if (theme.Legend == nullptr)
        return 0;
    CVLDatabase* database = mapGetDatabase();
    CCadWindow* cad = mapState().cad;
    const std::string title =
        "Deleting " + std::to_string(selected) + " records in theme " + theme.Name;
    if (cad != nullptr)
        cad->gsSetProgress(0, 0, title.c_str());
    // SQLite knows no "DELETE *".
    const std::string coords = "DELETE FROM " + mapQuotedName(theme.CoordTable) + " WHERE ID = ";
    const std::string attributes =
        "DELETE FROM " + mapQuotedName(theme.AttribTable) + " WHERE " + mapQuotedName(theme.KeyName) + " = ";
    auto& entries = theme.Legend->ObjectEntries;
    int deleted = 0;
    for (const auto& [id, entry] : entries) {
        if (entry.Selected == 0)
            continue;
        ++deleted;
        if (cad != nullptr)
            cad->gsSetProgress(deleted, selected, title.c_str());
        if (!database->ExecSQL((coords + std::to_string(id)).c_str()) ||
            !database->ExecSQL((attributes + std::to_string(id)).c_str()))
            break;
    }
    std::erase_if(entries, [](const auto& entry) { return entry.second.Selected != 0; });
    if (cad != nullptr)
        cad->gsSetProgress(0, 0, nullptr);
    return deleted;
}
