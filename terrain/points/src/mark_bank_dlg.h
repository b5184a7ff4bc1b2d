#pragma once
// "Mark Bank Points": the bank surface, the mark to give (or Unmarked to take
// the marks off) and whether points are picked one by one or by a polygon.

#include <memory>

#include "platform/ui/dialog.h"

struct MarkBankSettings;

class CMarkBankDlg : public CDialog {
public:
    static constexpr int kResourceId = 265;
    // The radio buttons of each group are consecutive, in the order of the
    // settings' values.
    static constexpr int kSurface = 1330, kShoulder = 1331, kTop = 1332, kBottom = 1333, kUnmarked = 1334,
                         kIndividual = 1335, kPolygon = 1336;

    // settings is shown, and on OK changed and written to the job.
    CMarkBankDlg(CWnd* parent, MarkBankSettings* settings);
    ~CMarkBankDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    MarkBankSettings* m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// The job's bank settings read into settings, then the dialog on them: 1 on
// OK, 0 otherwise.
int terrainMarkBankDialog(MarkBankSettings* settings);
