// COORDTABLE: the coordinate table dialog shown again and again; its "Add
// Coords" collects clicked points into its list, labelling each as the
// dialog's options say.
#include <cmath>
#include <cstdio>
#include <string>

#include "cad/base/cad_prompts.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"
#include "cad/window/cad_window.h"
#include "cad/window/coord_table_dlg.h"

namespace {

constexpr std::size_t kMaxIdentifier = 15;

// A text of the current text defaults' font, height and pen, centred on its
// left-right middle (justification 5), as one undo step.
void AddLabel(CCadWindow& window, double x, double y, const std::string& text) {
    double height = 0, width = 0;
    char face[64] = {};
    long pen = 0;
    window.gsGetTextDefaultParams(&height, &width, face, &pen);
    cadBeginCommand(window.Engine());
    window.gsSetPrimHeader(6, 0, 0, static_cast<short>(window.gsGetCurrentLayer()), pen, 1, 0, 0, 0);
    window.gsSetFont(face, pen, static_cast<float>(height), 0, 0, 5, 1.0f, 0, 0, 0);
    window.gsSetText(x, y, text.c_str());
    window.gsAddPrim();
}

// The element nearest the world point when it is of that record type.
const std::uint8_t* NearestOfType(CCadWindow& window, double x, double y, int type, tElementPicks& picks) {
    window.Engine().WorldToDrawing(x, y);
    if (cadNearestElement(window.Engine(), x, y, 0, picks) >= kNothingFound || !picks.first.found ||
        picks.first.copy.empty())
        return nullptr;
    const std::uint8_t* element = picks.first.copy.data();
    return tRecordHeader(const_cast<std::uint8_t*>(element)).GetType() == type ? element : nullptr;
}

std::string IdentifierFromText(CCadWindow& window) {
    double x = 0, y = 0;
    if (window.gsGetPointFromUser("Click on the ID text for this coordinate (spacebar to skip)", &x, &y) != 0)
        return {};
    tElementPicks picks;
    const std::uint8_t* text = NearestOfType(window, x, y, kRecText, picks);
    if (text == nullptr)
        return {};
    return std::string(reinterpret_cast<const char*>(text + TextLayout::kText)).substr(0, kMaxIdentifier);
}

// Twice the distance from an arc's centre to its end, when the element nearest the point is an arc.
double DiameterAt(CCadWindow& window, double x, double y) {
    tElementPicks picks;
    const std::uint8_t* arc = NearestOfType(window, x, y, kRecArc, picks);
    if (arc == nullptr)
        return 0;
    const double dx = cadGet<double>(arc, ArcLayout::kEndX) - cadGet<double>(arc, ArcLayout::kCentreX);
    const double dy = cadGet<double>(arc, ArcLayout::kEndY) - cadGet<double>(arc, ArcLayout::kCentreY);
    return 2 * window.Engine().DrawingToWorldLength(std::hypot(dx, dy));
}

void CollectCoordinates(CCadWindow& window, CCoordTableDlg& dialog, std::string& comment) {
    tCadEngine& engine = window.Engine();
    window.SetFocus();
    window.gsSetViewDirty(true);
    window.gsRefresh();
    window.gsCursorSnapPoint();
    const bool northingFirst = cadCoordTableDrawingOf(window).NorthingFirst();
    double height = 0, width = 0;
    char face[64] = {};
    long pen = 0;
    window.gsGetTextDefaultParams(&height, &width, face, &pen);
    for (;;) {
        double x = 0, y = 0;
        if (window.gsGetPointFromUser("Click on a coordinate to add (spacebar to finish)", &x, &y) != 0)
            break;
        std::string identifier;
        if (dialog.GetLabelCoord()) {
            identifier = dialog.GetLabelPrefix().substr(0, kMaxIdentifier);
            if (dialog.GetIncPrefix())
                dialog.IncrementPrefix();
            if (!identifier.empty())
                AddLabel(window, x, y - 0.1 * height, identifier);
        } else {
            identifier = IdentifierFromText(window);
        }
        if (dialog.GetValueLabel()) {
            const std::string value = northingFirst ? dialog.FormatValue(y, x) : dialog.FormatValue(x, y);
            if (!value.empty())
                AddLabel(window, x, y, value);
        }
        double diameter = 0;
        std::string entryComment;
        if (dialog.GetExtraColumn()) {
            if (CCoordTableDlg::IsDiameterTitle(dialog.GetExtraTitle())) {
                diameter = DiameterAt(window, x, y);
            } else {
                engine.Commands().Prompts().AskString("Enter user comment for this coordinate", comment, 255);
                entryComment = comment;
            }
        }
        const double ex = northingFirst ? y : x, ey = northingFirst ? x : y;
        if (dialog.AddCoordinate(identifier, ex, ey, diameter, entryComment) == -1)
            break;
        char status[128];
        std::snprintf(status, sizeof status, "Coordinate at %.3f, %.3f added.", ex, ey);
        window.gsSetStatus(status);
    }
    window.gsCursorFree();
}

}  // namespace

std::int32_t cadCoordTable(tCadEngine& engine) {
    CCadWindow* window = cadWindowOf(engine);
    if (window == nullptr)
        return -1;
    CCoordTableDlg dialog("Comment", window, window);
    std::string comment;
    for (;;) {
        const INT_PTR result = dialog.DoModal();
        if (result == IDCANCEL || result < 0)
            break;
        if (result == CCoordTableDlg::kAddCoordsResult)
            CollectCoordinates(*window, dialog, comment);
    }
    window->gsCursorFree();
    // Later objects get the parent A and start in a new object P1.
    window->gsExecuteMacro("#PARENT \"A\"");
    window->gsExecuteMacro("#STARTPAT \"P1\"");
    window->SetFocus();
    window->gsSetViewDirty(true);
    window->gsRefresh();
    return 0;
}

namespace {

const tVerbRegistration kCoordTableVerb{{"COORDTABLE", cadCoordTable}};

}  // namespace
