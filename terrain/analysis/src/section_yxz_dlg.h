#pragma once
// "Cross Sections to YXZ": the stretch of road and the road layer whose cross
// sections become terrain points, the surface and suffix the points get, what
// part of each section is translated, and the lines drawn along them.

#include <memory>

#include "platform/ui/dialog.h"

struct CrossSectionTranslation;

class CSectionYXZDlg : public CDialog {
public:
    static constexpr int kResourceId = 341;
    static constexpr int kStart = 1001, kStop = 1002, kRoadLayer = 1003, kSurface = 1004, kSuffix = 1005,
                         kRoadModel = 1006, kBattersOnly = 1007, kByOffset = 1008, kByCode = 1009,
                         kLeftOffsetLabel = 1010, kLeftOffset = 1011, kRightOffsetLabel = 1012,
                         kRightOffset = 1013, kLeftCodeLabel = 1014, kLeftCode = 1015, kRightCodeLabel = 1016,
                         kRightCode = 1017, kCreateLines = 1018, kBreakLines = 1019, kFeatureLines = 1020;

    // settings is shown and, on OK, changed and written to the job and the
    // road's design file.
    CSectionYXZDlg(CWnd* parent, CrossSectionTranslation& settings);
    ~CSectionYXZDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void EnableModeFields();
    void EnableLineKinds();
    void ChooseRoadModel();

    CrossSectionTranslation& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
