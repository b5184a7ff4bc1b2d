/*
 * One table drives the whole toolbar: a row ties a command to the CRoadWnd member it runs, a
 * fallback name and a picture drawn in strokes. LoadRoadToolbar turns the rows into images and
 * buttons in table order, RoadToolbarButton finds the row of a command, and
 * RegisterRoadFrameStrings takes the fallback names from it.
 */
#include "road_frame_resources.h"

#include <string>
#include <vector>

#include "database/roadwindow/road_wnd.h"
#include "platform/ui/image_list.h"
#include "platform/ui/stroke_pictures.h"
#include "platform/ui/string_table.h"
#include "platform/ui/toolbar.h"

namespace {

constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;
constexpr UINT kSeparator = 0;

using tStroke = std::vector<POINT>;

// A separator row carries id 0, a null member, no name and no strokes.
struct tRoadButtonLook {
    tRoadButton button;
    // The library's own name, for when the program holds no text (null: none).
    const char* shortName;
    // An inner list is one line through its points in image pixels. A closed shape repeats its
    // first point: the square of Zoom starts and ends at {3, 2}.
    std::vector<tStroke> picture;
};

// In the order of resource 24; separators stand between the groups.
const std::vector<tRoadButtonLook>& RoadButtonLooks() {
    // Built on the first call and kept until the program ends, so the pointers RoadToolbarButton
    // hands out stay valid.
    static const std::vector<tRoadButtonLook> kLooks{
        {{32779, &CRoadWnd::RedrawButtonClick},
         "Redraw",
         {{{12, 3}, {9, 2}, {5, 3}, {3, 6}, {3, 9}, {5, 12}, {9, 13}, {12, 11}}, {{9, 1}, {12, 3}, {9, 5}}}},
        {{32780, &CRoadWnd::ZoomButtonClick},
         "Zoom",
         {{{3, 2}, {9, 2}, {9, 8}, {3, 8}, {3, 2}}, {{9, 8}, {14, 13}}}},
        {{32796, &CRoadWnd::ScaleButtonClick},
         "Scale",
         {{{4, 1}, {4, 14}},
          {{4, 3}, {7, 3}},
          {{4, 7}, {7, 7}},
          {{4, 11}, {7, 11}},
          {{11, 2}, {11, 13}},
          {{9, 4}, {11, 2}, {13, 4}},
          {{9, 11}, {11, 13}, {13, 11}}}},
        {{kSeparator, nullptr}, nullptr, {}},
        {{32781, &CRoadWnd::InsertButtonClick},
         "Insert",
         {{{1, 12}, {14, 6}}, {{10, 2}, {10, 9}}, {{7, 5}, {14, 5}}}},
        {{32782, &CRoadWnd::EditButtonClick}, "Edit", {{{3, 13}, {12, 4}, {14, 6}, {5, 14}, {3, 13}}}},
        {{32783, &CRoadWnd::DeleteButtonClick}, "Delete", {{{3, 2}, {13, 12}}, {{13, 2}, {3, 12}}}},
        {{32795, &CRoadWnd::MoveButtonClick},
         "Move",
         {{{8, 1}, {8, 14}},
          {{1, 7}, {15, 7}},
          {{6, 3}, {8, 1}, {10, 3}},
          {{6, 12}, {8, 14}, {10, 12}},
          {{3, 5}, {1, 7}, {3, 9}},
          {{13, 5}, {15, 7}, {13, 9}}}},
        {{kSeparator, nullptr}, nullptr, {}},
        {{32784, &CRoadWnd::GridButtonClick},
         "Grid",
         {{{1, 2}, {15, 2}},
          {{1, 7}, {15, 7}},
          {{1, 12}, {15, 12}},
          {{2, 1}, {2, 14}},
          {{8, 1}, {8, 14}},
          {{14, 1}, {14, 14}}}},
        {{kSeparator, nullptr}, nullptr, {}},
        {{32772, &CRoadWnd::GrdLineButtonClick},
         "Ground lines",
         {{{1, 10}, {4, 7}, {7, 9}, {10, 5}, {13, 8}, {15, 6}}, {{1, 13}, {15, 13}}}},
        {{32774, &CRoadWnd::CWayButtonClick},
         "Carriageway swap",
         {{{2, 4}, {13, 4}}, {{10, 1}, {13, 4}, {10, 7}}, {{3, 10}, {14, 10}}, {{5, 7}, {2, 10}, {5, 13}}}},
        {{41040, &CRoadWnd::PrintButtonClick},
         nullptr,
         {{{4, 1}, {11, 1}, {11, 5}},
          {{4, 1}, {4, 5}},
          {{1, 5}, {14, 5}, {14, 11}, {1, 11}, {1, 5}},
          {{4, 9}, {4, 14}, {11, 14}, {11, 9}}}},
    };
    return kLooks;
}

}  // namespace

const tRoadButton* RoadToolbarButton(UINT id) {
    // The second test matters for id 0: it would otherwise match a separator, and the frame would
    // call its null member.
    for (const tRoadButtonLook& look : RoadButtonLooks())
        if (look.button.id == id && id != kSeparator)
            return &look.button;
    return nullptr;
}

bool LoadRoadToolbar(CToolBar& bar, CImageList& images) {
    // Room for 12 images at first, growing by 4; the 11 buttons fit without growth.
    if (!images.Create(kImageWidth, kImageHeight, ILC_MASK | ILC_COLOR24, 12, 4))
        return false;
    std::vector<TBBUTTON> buttons;
    for (const tRoadButtonLook& look : RoadButtonLooks()) {
        TBBUTTON item;
        if (look.button.id == kSeparator) {
            item.fsStyle = TBSTYLE_SEP;
        } else {
            // The index comes from the image list, not from the row's place: separators add no
            // picture, so Insert is the fifth row but the fourth picture.
            item.iBitmap = uiAddStrokePicture(images, CSize(kImageWidth, kImageHeight), look.picture);
            if (item.iBitmap < 0)
                return false;
            item.idCommand = static_cast<int>(look.button.id);
            item.fsState = TBSTATE_ENABLED;
            item.fsStyle = TBSTYLE_BUTTON;
        }
        buttons.push_back(item);
    }
    CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
    // The bar refers to the caller's list from here on, so images must outlive it; the frame keeps
    // both as members.
    ctrl.SetImageList(&images);
    return ctrl.AddButtons(static_cast<int>(buttons.size()), buttons.data()) != FALSE;
}

// Run before the status bar gets its indicators, whose texts are loaded by these ids.
void RegisterRoadFrameStrings() {
    // Only receives the loaded text; what counts is whether the load succeeds.
    std::string held;
    const auto registerMissing = [&held](UINT id, const char* text) {
        if (!AfxLoadString(id, held))
            AfxRegisterString(id, text);
    };
    // Separators and the print button have no short name and are passed over.
    for (const tRoadButtonLook& look : RoadButtonLooks())
        if (look.shortName != nullptr)
            registerMissing(look.button.id, look.shortName);
    registerMissing(kRoadPaneIds[0], "TEST ");
    registerMissing(kRoadPaneIds[1], "TEST");
    registerMissing(kRoadPaneIds[2], "TEST");
}
