// Five places of 16 by 15 pixels, left to right: edit, fields, print, swap,
// multimedia; each picture a few pen strokes.

#include "object_property_tool_bar.h"

#include <array>

#include "map/editing/object_property_dlg.h"
#include "platform/ui/string_table.h"

namespace {

using D = CObjectPropertyDlg;
using Strokes = std::vector<std::vector<CPoint>>;

struct tCommandText {
    UINT id;
    const char* text;
};

constexpr tCommandText kTexts[] = {
    {D::kPrintRecord, "Print Record"},
    {D::kSelectFields, "Select Fields to display"},
    {D::kEditRecord, "Edit Record"},
    {D::kSwapLayout, "Swap Horizontal/Vertical Table"},
    {D::kMultimedia, "Display multimedia associated with record"},
};

const std::array<DlgToolBarButton, 5> kButtons = {{
    // A pencil.
    {D::kEditRecord, Strokes{{{2, 13}, {3, 9}, {11, 1}, {14, 4}, {6, 12}, {2, 13}}, {{3, 9}, {6, 12}}}},
    // Two columns and a tick.
    {D::kSelectFields, Strokes{{{1, 1}, {4, 1}, {4, 13}, {1, 13}, {1, 1}},
                               {{6, 1}, {9, 1}, {9, 13}, {6, 13}, {6, 1}},
                               {{11, 7}, {12, 9}, {14, 4}}}},
    // A printer with its sheet.
    {D::kPrintRecord, Strokes{{{4, 1}, {11, 1}, {11, 5}},
                              {{1, 5}, {14, 5}, {14, 10}, {1, 10}, {1, 5}},
                              {{4, 10}, {4, 13}, {11, 13}, {11, 10}}}},
    // A tall and a wide table with a turning arrow.
    {D::kSwapLayout, Strokes{{{1, 1}, {5, 1}, {5, 13}, {1, 13}, {1, 1}},
                             {{8, 9}, {14, 9}, {14, 13}, {8, 13}, {8, 9}},
                             {{8, 2}, {12, 2}, {12, 6}},
                             {{10, 4}, {12, 6}, {14, 4}}}},
    // A camera.
    {D::kMultimedia, Strokes{{{1, 4}, {5, 4}, {6, 2}, {9, 2}, {10, 4}, {14, 4}, {14, 12}, {1, 12}, {1, 4}},
                             {{6, 7}, {9, 7}, {9, 10}, {6, 10}, {6, 7}}}},
}};

}  // namespace

const DlgToolBarResource& mapObjectPropertyToolBar() {
    static const DlgToolBarResource resource{D::kToolBar, 16, 15, kButtons};
    static const bool registered = [] {
        for (const tCommandText& t : kTexts)
            AfxRegisterString(t.id, t.text);
        return true;
    }();
    (void)registered;
    return resource;
}
