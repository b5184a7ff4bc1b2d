#pragma once
// "Long Section Extraction": the surface a long section is taken from, the
// road layer it goes to (or only the report), and how its points are found:
// from the lines it crosses or from the points near its bend points.

#include <memory>

#include "platform/ui/dialog.h"

struct LongSectionSettings;

class CLongSectionDlg : public CDialog {
public:
    static constexpr int kResourceId = 342;
    static constexpr int kSurface = 1001, kStoreToLayer = 1002, kRoadLayer = 1003, kMinDistance = 1004,
                         kFromLines = 1005, kFromCoordinates = 1006, kOffsetLabel = 1007, kAllowableOffset = 1008,
                         kBendPointTypes = 1009, kByName = 1010, kByChainage = 1011, kSearchDistance = 1012,
                         kHeightBendPoints = 1013, kSaveToAscii = 1014;

    // settings is shown and, on OK, changed and written to the job.
    CLongSectionDlg(CWnd* parent, LongSectionSettings& settings);
    ~CLongSectionDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void EnableLayer();
    void EnableOffset();

    LongSectionSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
