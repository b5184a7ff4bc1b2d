#pragma once
// "Convert string to DTM": where and how the string-to-DTM command stores a
// string's vertices as terrain points and lines.

#include <memory>
#include <string>

#include "platform/ui/dialog.h"

struct StringSettings;

class CConvStrDtmDlg : public CDialog {
public:
    static constexpr int kResourceId = 10075;
    static constexpr int kSurface = 9013, kBreakLines = 10273, kFeatureLines = 10274, kExcludeTop = 10364,
                         kRecurse = 10389;

    // name (up to 255 characters) follows the caption when it is not empty;
    // on OK the settings' conversion fields are changed and
    // [TerrainStrings] ConvToDTM written.
    CConvStrDtmDlg(const char* name, CWnd* parent, StringSettings& settings);
    ~CConvStrDtmDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    std::string m_name;
    StringSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
