#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/vl_database.h"
#include "map/themes/legend.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"

void CLegend::TurnRangeOff(CWnd* wnd) {
    const HWND owner = wnd != nullptr ? wnd->GetSafeHwnd() : mapMessageOwner();
    if (Modified != 0 &&
        MessageBox(owner, "Save the Range Table?", "Data Changed", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // The legend page switches the classification off before it asks,
        // and a save of a legend switched off writes nothing: the classes
        // the user chose to keep are saved as they stand.
        const int active = AttributeActive;
        AttributeActive = 1;
        SaveLegend(nullptr);
        AttributeActive = active;
    }
    RemoveRainbowColours();
    if (CVLDatabase* database = mapGetDatabase()) {
        database->UpdateLegendDisplay();
    }
}
