// STRINGSPOLYLINE as the CAD window runs it: the polyline picked and read
// from the drawing, "Define String", the layer offered to be hidden.

#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "platform/ui/message_box.h"
#include "string_dialog_runners.h"
#include "string_define_dlg.h"
#include "string_polyline.h"
#include "strings_family_file.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "Indicate polyline to process (Escape to stop)";
constexpr short kPolyline = 36;

struct PolylineHead {
    bool closed = false;
    short count = 0;
    short layer = 0;
    char layerName[64] = "";
};

void Error(const char* text) {
    ErrorMessage(text, terrainMainWindow());
}

// The polyline in the prim buffer: its closed flag, vertex count and layer.
bool ReadHead(CCadWindow& cad, PolylineHead& head) {
    short spline = 0, closed = 0;
    long first = 0, second = 0;
    float width = 0;
    double carried = 0;
    if (cad.gsGetPolylineheader(spline, closed, first, second, width, carried, head.count) != 0) {
        Error("Bad type returned from CAD");
        return false;
    }
    head.closed = closed != 0;
    short type = 0, mark = 0, lineType = 0, symbol = 0;
    long identifier = 0, pen = 0, fill = 0;
    float primWidth = 0;
    const bool prim =
        cad.gsGetPrimHeader(type, identifier, mark, head.layer, pen, lineType, primWidth, fill, symbol) == 0;
    short visibility = 0, lock = 0, layerLineType = 0;
    long layerPen = 0;
    float layerWidth = 0, magnificationX = 0, magnificationY = 0;
    if (!prim || cad.gsGetLayerDefIndex(head.layer, head.layerName, &visibility, &lock, &layerPen,
                                        &layerLineType, &layerWidth, &magnificationX, &magnificationY) != 0) {
        Error("Bad layer returned from CAD");
        return false;
    }
    return true;
}

// One vertex of the polyline: its plan point and kind; the read's result.
int ReadVertex(CCadWindow& cad, short index, PNT_2D_record& at, short& kind) {
    float startWidth = 0, endWidth = 0, third = 0;
    return cad.gsGetPolyvertex(index, at.x, at.y, startWidth, endWidth, third, kind);
}

// The polyline in the prim buffer made the new family's master string; the
// vertices' write, -1 when it ended before writing.
int ConvertPolyline(CCadWindow& cad, const PolylineHead& head) {
    StringSettings& s = terrainFamilies().strings;
    std::snprintf(s.name, sizeof s.name, "%.*s", static_cast<int>(sizeof s.name - 1), head.layerName);
    if (terrainDefineStringDialog(CDefineStringDlg::kPolyline) != 1)
        return -1;
    const PolylineReads reads{
        [&cad](short index, PNT_2D_record& at, short& kind) { return ReadVertex(cad, index, at, kind); },
        [] { MessageBox(terrainMainWindow(), "Unable to extract long section", "Error", MB_OK | MB_ICONERROR); },
    };
    return stringsWritePolylineString(reads, head.count, head.closed);
}

// The polyline's own lines would hide the string drawn over them.
void OfferToHideLayer(CCadWindow& cad, const PolylineHead& head) {
    if (head.layer == cad.gsGetCurrentLayer())
        return;
    char text[320];
    std::snprintf(
        text, sizeof text,
        "The cad lines of the polyline will obscure the drawing of the string.\nTo avoid this, you can "
        "make the cad layer not visible.\n\nDo you want to make layer %s not visible?",
        head.layerName);
    if (MessageBox(terrainMainWindow(), text, "Set layer visibility", MB_YESNO | MB_ICONQUESTION) == IDYES)
        cad.gsSetLayerVisibility(head.layer, 0, 0);
}

}  // namespace

int stringsPolylineToString() {
    CCadWindow* window = terrainState().cad;
    if (window == nullptr)
        return 0;
    CCadWindow& cad = *window;
    int result = 0;
    double x = 0, y = 0;
    while (cad.gsGetPointFromUser(kPrompt, &x, &y) == 0) {
        if (cad.gsNearestPrim(kPolyline, x, y) != kPolyline) {
            Error("Could not get polyline info");
            continue;
        }
        PolylineHead head;
        if (!ReadHead(cad, head))
            continue;
        const int written = ConvertPolyline(cad, head);
        if (written < 0)
            continue;
        result = written;
        OfferToHideLayer(cad, head);
        cad.gsRefresh();
    }
    stringsCloseFamilyFile();
    coreFlushJobDefault();
    cad.gsSetPrompt("");
    return result;
}
