#include "shell/setout_board_dlg.h"

#include <array>

#include "core/defaults.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

using D = CBTProfileDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Profile/Batter Boards",
    {
        {-1, DlgKind::Static, "Offset for profile board from batter", nullptr, 7, 9, 130, 8},
        {D::kBoardOffset, DlgKind::Edit, "", nullptr, 140, 7, 60, 12},
        {-1, DlgKind::Static, "Boning distance", nullptr, 7, 27, 130, 8},
        {D::kBoning, DlgKind::Edit, "", nullptr, 140, 25, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 20, 46, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 78, 46, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 136, 46, 50, 14},
    },
    207,
    67,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {D::kBoardOffset, "Enter the offset from the toe of the batter to the front pole of the batter board"},
    {D::kBoning, "Enter the boning distance to be used"},
}};

}  // namespace

struct CBTProfileDetailsDlg::Fields {
    CFloatEdit board;
    CFloatEdit boning;
};

CBTProfileDetailsDlg::CBTProfileDetailsDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Profile_Batter_Boards_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

CBTProfileDetailsDlg::~CBTProfileDetailsDlg() = default;

BOOL CBTProfileDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ConstructionValues& v = roadModules().construction;
    roadNumberField(m_fields->board, *this, kBoardOffset, 0.0, 1000.0, v.batterBoard);
    roadNumberField(m_fields->boning, *this, kBoning, 0.0, 1000.0, v.boneDistance);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CBTProfileDetailsDlg::OnOK() {
    Fields& f = *m_fields;
    const double board = f.board.GetValue();
    const double boning = f.boning.GetValue();
    if (roadFieldsCorrected({&f.board, &f.boning}))
        return;
    ConstructionValues& v = roadModules().construction;
    v.batterBoard = board;
    v.boneDistance = boning;
    coreSetJobDefaultDouble("SetOut", "BatterBoard", board, 3);
    coreSetJobDefaultDouble("SetOut", "BoneDist", boning, 3);
    CDialog::OnOK();
}
