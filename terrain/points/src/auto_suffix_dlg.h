#pragma once
// "Autosuffix Settings": which of the suffix characters the suffix command
// appends.

#include <memory>

#include "platform/ui/dialog.h"

class CAutoSuffix : public CDialog {
public:
    static constexpr int kResourceId = 264;
    static constexpr int kSuffix = 1320;

    // suffix is shown, and on OK changed and written to the program's
    // [Terrain] AutoSufx.
    CAutoSuffix(CWnd* parent, char& suffix);
    ~CAutoSuffix() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    char& m_suffix;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// The dialog on the point commands' suffix character: 1 on OK, 0 otherwise.
int terrainAutoSuffixDialog();
