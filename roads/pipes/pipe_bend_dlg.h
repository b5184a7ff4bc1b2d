#pragma once
// "Bend Invert Details": the invert of a manhole Auto Manholes places, typed
// as a level or as a depth below the ground. The manhole shown and the
// invert taken are the pipe module's bend values.

#include <memory>

#include "shell/dialog_fields.h"

class CPipeBendDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 152;
    static constexpr int kName = 1428, kChainage = 1399, kGround = 1405;
    static constexpr int kByLevel = 1240, kByDepth = 1241, kInvert = 1242, kDepth = 1034;

    explicit CPipeBendDlg(CWnd* parent);
    ~CPipeBendDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void EnableByChoice();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
