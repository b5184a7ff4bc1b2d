#pragma once
// "Cross Section Extraction": the chainage range, the section widths, the
// surface the ground sections are taken from and the road layer they go to,
// how their points are found (line crossings, optionally filtered by name
// and numbered from a section ID, or points near the section line), their
// thinning and the search distance. OK writes them to the project and the
// road's design file for the next run.

#include <memory>

#include "platform/ui/dialog.h"

class CXSectionDlg : public CDialog {
public:
    static constexpr int kResourceId = 142;
    static constexpr int kStart = 1060, kStop = 1065, kLeft = 1175, kRight = 1176, kSurface = 1006,
                         kStoreToLayer = 1177, kRoadLayer = 1104, kBreakLines = 1178, kCoordinates = 1179,
                         kApplyFilter = 10372, kSectionId = 10373, kOffsetLabel = 10016,
                         kAllowableOffset = 1107, kMinDistance = 1007, kSearchDistance = 1092;

    // Shows the cross-section settings and sets them on OK.
    explicit CXSectionDlg(CWnd* parent);
    ~CXSectionDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void EnableOffset();
    void FilterClicked();
    bool WidthsPassSearch() const;
    void WriteSettings() const;

    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
