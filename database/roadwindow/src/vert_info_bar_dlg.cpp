#include "database/roadwindow/vert_info_bar_dlg.h"

#include <cstdio>

#include "database/roadwindow/info_bar_data.h"

namespace {

constexpr int kInfoLabel = -1;

void SetNumber(CWnd& bar, int id, const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    bar.SetDlgItemText(id, text);
}

}  // namespace

const DlgTemplate& CVertInfoBarDlg::Template() {
    using K = DlgKind;
    static const DlgTemplate kTemplate{
        static_cast<int>(kTemplateId),
        nullptr,
        {
            {kInfoLabel, K::Static, "Elev (Road):", nullptr, 4, 4, 46, 8},
            {kRoadLevelId, K::Static, "", nullptr, 52, 4, 44, 8},
            {kInfoLabel, K::Static, "Elev (Line 1):", nullptr, 4, 14, 46, 8},
            {kLine1LevelId, K::Static, "", nullptr, 52, 14, 44, 8},
            {kInfoLabel, K::Static, "Diff:", nullptr, 4, 24, 46, 8},
            {kDifferenceId, K::Static, "", nullptr, 52, 24, 44, 8},
            {kInfoLabel, K::Static, "Grade (%):", nullptr, 4, 34, 46, 8},
            {kGradeId, K::Static, "", nullptr, 52, 34, 44, 8},
            {kCurveId, K::GroupBox, "Curve Info : PI1", nullptr, 100, 2, 150, 42},
            {kInfoLabel, K::Static, "K-val:", nullptr, 106, 14, 26, 8},
            {kKValueId, K::Static, "", nullptr, 134, 14, 40, 8},
            {kInfoLabel, K::Static, "Min K:", nullptr, 106, 28, 26, 8},
            {kMinimumKId, K::Static, "", nullptr, 134, 28, 40, 8},
            {kInfoLabel, K::Static, "B-Grd:", nullptr, 178, 14, 26, 8},
            {kBackGradeId, K::Static, "", nullptr, 206, 14, 40, 8},
            {kInfoLabel, K::Static, "F-Grd:", nullptr, 178, 28, 26, 8},
            {kForwardGradeId, K::Static, "", nullptr, 206, 28, 40, 8},
        },
        254,
        47};
    return kTemplate;
}

CVertInfoBarDlg::CVertInfoBarDlg() = default;

CVertInfoBarDlg::~CVertInfoBarDlg() = default;

void CVertInfoBarDlg::ShowValues(const SInfoBarData& data) {
    SetNumber(*this, kRoadLevelId, "%.3f", data.roadLevel);
    SetNumber(*this, kLine1LevelId, "%.3f", data.line1Level);
    SetNumber(*this, kDifferenceId, "%.3f", data.roadLevel - data.line1Level);
    SetNumber(*this, kGradeId, "%.5f", data.grade);
    SetNumber(*this, kBackGradeId, "%.5f", data.backGrade);
    SetNumber(*this, kForwardGradeId, "%.5f", data.forwardGrade);
    SetNumber(*this, kKValueId, "%.3f", data.kValue);
    SetNumber(*this, kMinimumKId, "%.3f", data.minimumK);
    char text[sizeof data.text + 1] = {};
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof data.text), data.text);
    SetDlgItemText(kCurveId, text);
    Invalidate(TRUE);
    UpdateWindow();
}

LRESULT CVertInfoBarDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOVE)
        return 0;
    return CDialogBar::WindowProc(message, wParam, lParam);
}
