// The "3D View" dialog's template: the sheet's area, Apply and Close, the
// view, the colour bar and its eleven height labels.

#include "platform/ui/ui_defs.h"
#include "view3d_dlg.h"
#include "view3d_tables.h"

namespace {

using D = CView3D;

// The height labels, bottom to top.
constexpr int kLabelTops[D::kHeightLabels] = {328, 295, 263, 231, 199, 167, 135, 103, 71, 39, 7};

std::vector<DlgControl> Controls() {
    std::vector<DlgControl> c = {
        {D::kSheetArea, DlgKind::Static, "", nullptr, 7, 7, 125, 308, SS_BLACKFRAME},
        {IDOK, DlgKind::DefPushButton, "Apply", nullptr, 12, 321, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Close", nullptr, 66, 321, 50, 14},
        {D::kViewArea, DlgKind::Static, "", nullptr, 142, 7, 347, 328},
        {D::kColourBar, DlgKind::Static, "", nullptr, 493, 7, 11, 328, SS_BLACKFRAME},
    };
    for (int i = 0; i < D::kHeightLabels; ++i)
        c.push_back({D::kFirstHeightLabel + i, DlgKind::Static, "9999", nullptr, 506, kLabelTops[i], 17, 8,
                     SS_RIGHT});
    return c;
}

}  // namespace

const DlgTemplate kView3DDialog{10005, "3D View", Controls(), 530, 342, WS_THICKFRAME | WS_MAXIMIZEBOX};
