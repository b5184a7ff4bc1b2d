#pragma once
// "Point Locator": finds the points of a name, one after the other, shows
// each one's data and zooms the CAD window onto it.

#include <memory>
#include <string>

#include "database/points/survey_coord.h"
#include "platform/ui/dialog.h"

class CLocatePntDlg : public CDialog {
public:
    static constexpr int kResourceId = 266;
    static constexpr int kName = 1340, kFind = 1341, kNext = 1342, kHorizontalLabel = 1343,
                         kVerticalLabel = 1344, kHeightLabel = 1345, kFoundName = 1346,
                         kFoundHorizontal = 1347, kFoundVertical = 1348, kFoundHeight = 1349,
                         kFoundSurface = 1350;

    explicit CLocatePntDlg(CWnd* parent);
    ~CLocatePntDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void Search(bool fromStart);
    void ShowFound(bool found);

    unsigned m_ref = 0;
    SURVCOORD m_rec{};
    std::string m_name;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
