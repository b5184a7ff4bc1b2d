#pragma once
// "Define String": the name of a string being made and how its vertices get
// their heights, for the four commands that make or reheight a string.

#include <memory>

#include "platform/ui/dialog.h"

struct StringSettings;

class CDefineStringDlg : public CDialog {
public:
    static constexpr int kResourceId = 10061;
    static constexpr int kName = 10302, kNameLabel = 10370, kZeroHeight = 10304, kFixedHeight = 10305,
                         kInterpolate = 10306, kFixedValue = 10307, kSurface = 10308, kSearchLabel = 10310,
                         kSearch = 10309, kConstantLabel = 10369, kConstant = 10368, kIntervalLabel = 10383,
                         kInterval = 10382;

    // The modes' commands: 0 polyline to string, 1 reheight, 2 define by
    // clicks, 3 entities to string.
    enum Mode { kPolyline = 0, kReheight = 1, kDefine = 2, kEntities = 3 };

    // settings is shown, and on OK changed and written to the job's
    // [TerrainStrings] ConvPline.
    CDefineStringDlg(const int* mode, CWnd* parent, StringSettings& settings);
    ~CDefineStringDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void OnHeightMethod();

    int m_mode;
    StringSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
