// GISPROPERTIES: objects indicated on the map one after another, the nearest
// one drawn highlighted and its record shown in the object properties
// window; and the call that shows a record there.

#include <memory>
#include <new>
#include <string>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "core/window_placement.h"
#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/editing/object_property_dlg.h"
#include "map/shell/map_services.h"
#include "map/themes/theme.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"

namespace {

constexpr const char* kPrompt = "Properties: Indicate object";

// The object the pick hook drew highlighted last.
struct tHighlighted {
    std::string theme;
    int id = 0;
    // While this is false, theme and id may be left over from an earlier object and must not be
    // used.
    bool on = false;
};

// The hook is a plain function without an object of its own, so what it must remember between
// calls lives in this one static.
tHighlighted& Highlighted() {
    static tHighlighted highlighted;
    return highlighted;
}

// flag 1 highlighted, 0 in the object's own style.
void mapHighlightObject(const std::string& themeName, int id, int flag) {
    // The theme is looked up by name at each drawing, so one that no longer exists is passed over
    // without a message.
    CVLDatabase* database = mapGetDatabase();
    if (CTheme* theme = database != nullptr ? database->GetThemeByName(themeName.c_str()) : nullptr)
        theme->GetOnePolygonAndDraw(id, flag);
}

void DrawHighlightedNormally() {
    tHighlighted& highlighted = Highlighted();
    if (highlighted.on)
        mapHighlightObject(highlighted.theme, highlighted.id, 0);
    // Cleared so that a second call draws nothing.
    highlighted.on = false;
}

void Indicated(CCadWindow& cad, double x, double y) {
    std::string theme;
    int id = 0;
    double distance = 0;
    CVLDatabase* database = mapGetDatabase();
    // A miss returns before anything changes: the earlier object stays highlighted and its record
    // stays shown.
    if (database == nullptr || database->FindNearestObject(x, y, theme, id, distance) == 0) {
        ErrorMessage("No object found near indicated point", cad.GetSafeHwnd());
        return;
    }
    // The old object is restored before the new one is highlighted. When the same object is
    // indicated twice, the other order would leave it in its own style though recorded as
    // highlighted.
    DrawHighlightedNormally();
    mapHighlightObject(theme, id, 1);
    Highlighted() = {theme, id, true};
    mapShowObjectPropertyDlg(theme, id);
}

void mapPropertiesHook(CCadWindow* cad, short code, double x, double y) {
    switch (code) {
        case kCodeStart:
            // Only forgotten, not redrawn: a mark left from an earlier run says nothing about this
            // one.
            Highlighted().on = false;
            cad->gsSetPrompt(kPrompt);
            break;
        case kCodePoint:
            Indicated(*cad, x, y);
            cad->gsSetPrompt(kPrompt);
            break;
        case kCodeEnd:
            DrawHighlightedNormally();
            mapCloseObjectPropertyDlg();
            cad->gsSetPrompt("");
            cad->gsSetHoldStdPrompt(false);
            break;
        // Suspending keeps the highlight and the window, so resuming has only the prompt to put
        // back.
        case kCodeSuspend:
            cad->gsSetPrompt("");
            cad->gsSetHoldStdPrompt(false);
            break;
        case kCodeResume:
            cad->gsSetPrompt(kPrompt);
            break;
        default:
            break;
    }
}

}  // namespace

void mapProperties() {
    // Checked first, so that a command that cannot start leaves the open record windows alone.
    if (mapStartCommand() == 0)
        return;
    mapCloseObjectPropertyDlg();
    mapCloseQBEDlg();
    mapCloseThemeGridDlg();
    // The hook does the rest: this function returns at once, and each indicated point arrives as
    // kCodePoint.
    if (CCadWindow* cad = mapState().cad)
        cad->FunctionHook(mapPropertiesHook);
}

int mapShowObjectPropertyDlg(const std::string& theme, int id) {
    MapRecordWindows& windows = mapRecordWindows();
    // The cast relies on this slot holding nothing but a CObjectPropertyDlg.
    auto* window = static_cast<CObjectPropertyDlg*>(windows.objectProperty.get());
    if (window == nullptr) {
        CWnd* frame = mapState().frame;
        std::unique_ptr<CObjectPropertyDlg> made;
        try {
            made = std::make_unique<CObjectPropertyDlg>(frame);
        } catch (const std::bad_alloc&) {
            return 0;
        }
        // The slot is still empty here, so a failed window is destroyed with made and the next
        // call tries again.
        if (!made->Create(frame) || made->m_hWnd == nullptr)
            return 0;
        CWindowPlacement().Restore("ObjectPropertyDlg", made.get());
        window = made.get();
        // The move hands over ownership only; window still points to the same dialog.
        windows.objectProperty = std::move(made);
    }
    // New or reused, the window must get its object first, as ShowObject takes no arguments and
    // shows the one set here.
    window->SetObject(theme, id);
    window->ShowWindow(SW_SHOW);
    window->ShowObject();
    return 1;
}
