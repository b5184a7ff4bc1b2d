// Five places of 16 by 15 pixels, left to right: edit, fields, print, swap,
// multimedia; each picture a few pen strokes.

#include "object_property_tool_bar.h"

#include <array>

#include "map/editing/object_property_dlg.h"
#include "map/records/record_tool_pictures.h"

namespace {

using D = CObjectPropertyDlg;
using Strokes = std::vector<std::vector<CPoint>>;

constexpr DlgCommandText kTexts[] = {
    {D::kPrintRecord, "Print Record"},
    {D::kSelectFields, "Select Fields to display"},
    {D::kEditRecord, "Edit Record"},
    {D::kSwapLayout, "Swap Horizontal/Vertical Table"},
    {D::kMultimedia, "Display multimedia associated with record"},
};

const std::array<DlgToolBarButton, 5> kButtons = {{
    {D::kEditRecord, dlgEditRecordPicture()},
    {D::kSelectFields, dlgSelectFieldsPicture()},
    {D::kPrintRecord, dlgPrintPicture()},
    // A tall and a wide table with a turning arrow.
    {D::kSwapLayout, Strokes{{{1, 1}, {5, 1}, {5, 13}, {1, 13}, {1, 1}},
                             {{8, 9}, {14, 9}, {14, 13}, {8, 13}, {8, 9}},
                             {{8, 2}, {12, 2}, {12, 6}},
                             {{10, 4}, {12, 6}, {14, 4}}}},
    {D::kMultimedia, dlgMultimediaPicture()},
}};

}  // namespace

const DlgToolBarResource& mapObjectPropertyToolBar() {
    static const DlgToolBarResource resource{D::kToolBar, 16, 15, kButtons, kTexts};
    return resource;
}
