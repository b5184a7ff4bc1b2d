// What the raw conversion reads and changes of the drawing besides its
// objects: the texts, the tracking layer's contents, the layers shown.

#include <string>

#include "cad/window/cad_window.h"
#include "cad_import_drawing.h"
#include "cad_raw_import.h"
#include "map/database/map_state.h"

namespace {

constexpr short kLine = 3, kArc = 4, kText = 6;
// The longest text read, in characters; the buffer has one more for the closing zero.
constexpr int kLongestText = 1024;

CTextSeedItem TextInBuffer(CCadWindow& cad) {
    CTextSeedItem item;
    char text[kLongestText + 1] = {};
    cad.gsGetText(item.m_x, item.m_y, text, sizeof text);
    item.m_text = text;
    // For "AB" with two blanks after it the last other character is at 1, so the erasing starts at
    // 2. A text of blanks alone gives npos, and npos + 1 wraps to 0, which leaves the string
    // empty.
    item.m_text.erase(item.m_text.find_last_not_of(' ') + 1);
    char face[64] = {};
    float width = 0;
    short style = 0, charset = 0;
    CadImportTextLook& look = item.m_look;
    // Face, width, style and charset are fetched only because the call returns them together; the
    // five values in look are kept.
    cad.gsGetFont(face, look.pen, look.height, width, look.angle, look.justification, look.lineSpacing, style,
                  charset);
    return item;
}

}  // namespace

int mapCollectCadTexts(int layer, int textLayer, bool circles, CArray<CTextSeedItem>& items,
                       bool visibleOnly) {
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr)
        return 0;
    // The list is asked for with kind 0 and the loop picks out the texts itself. A text layer of 0
    // or more goes before the single layer.
    const long list = mapCadListHandle(*cad, 0, textLayer >= 0 ? textLayer : layer, visibleOnly);
    for (int type = cad->gsGetNextPrim(list); type > 0; type = cad->gsGetNextPrim(list))
        if (type == kText)
            items.Add(TextInBuffer(*cad));
    cad->gsFreeListHandle(list);
    // A pass of its own, after the list is freed, because gsNearestPrim makes the arc it finds the
    // current element. A text for which no arc is found keeps its position.
    for (INT_PTR i = 0; circles && i < items.GetSize(); ++i) {
        CTextSeedItem& item = items[i];
        if (cad->gsNearestPrim(kArc, item.m_x, item.m_y) != kArc)
            continue;
        double sx, sy, ex, ey;
        short reverse;
        float ratio, rotation;
        // The centre is written straight into the item's position; the arc's other values are not
        // used.
        cad->gsGetArc(sx, sy, item.m_x, item.m_y, ex, ey, reverse, ratio, rotation);
    }
    return static_cast<int>(items.GetSize());
}

void mapClearCadLayer(const std::string& layerName) {
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr)
        return;
    cad->gsExecuteMacro(("#SELECTLAYER \"" + layerName + "\"").c_str());
    double minX, minY, maxX, maxY;
    // A traced boundary always holds a line: the tracer starts from one.
    if (cad->gsCountSelected(kLine, minX, minY, maxX, maxY) > 0) {
        // Redrawing is held off during the deletion and must be switched on again after it.
        cad->gsSetCanRedraw(false);
        cad->gsExecuteMacro("#DELSELECT");
        cad->gsSetCanRedraw(true);
    }
}

void mapIsolateCadLayer(CadRawImport& run) {
    CCadWindow& cad = run.cad;
    // A negative layer means the run has no single layer, and then the layers shown are left as
    // they are. Otherwise the layer is made current before the loop hides the rest, so the current
    // layer is not among those hidden.
    if (run.layer >= 0) {
        cad.gsSetCurrentLayer(run.layer);
        for (int i = 0, count = cad.gsGetLayerCount(); i < count; ++i)
            cad.gsSetLayerVisibility(static_cast<short>(i), i == run.layer ? 1 : 0, 0);
    }
    // With visibleOnly the view decides what is read, so it is redrawn but must not be changed by
    // a zoom.
    if (run.visibleOnly)
        cad.gsRefresh();
    else
        cad.gsZoomAll();
}
