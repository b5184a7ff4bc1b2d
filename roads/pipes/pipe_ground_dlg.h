#pragma once
// "Ground Line Details" of the pipe long section: which of its four lines
// are shown, each one's layer and pen. Line 1 is always shown. Taken on OK
// into the pipe values, the job's [PipeLines] Line1 to Line4 and the
// program's [Vazuv] PipePens.

#include <memory>

#include "shell/dialog_fields.h"

class CPipeGroundDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 208;
    struct LineControls {
        int on, layer, pen;
    };
    static constexpr LineControls kLines[4] = {
        {1298, 1341, 1370},
        {1345, 1344, 1371},
        {1299, 1348, 1372},
        {1352, 1351, 1373},
    };

    explicit CPipeGroundDlg(CWnd* parent);
    ~CPipeGroundDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
