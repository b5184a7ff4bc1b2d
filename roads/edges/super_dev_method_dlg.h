#pragma once
// "Super Development": whether the road's superelevation develops with the
// TRH rotation (camber, then crossfall, then full) or straight from camber
// to full. Opens on the design file's TRH_Method and writes it on OK.

#include "platform/ui/dialog.h"

class CSuperDevMethod : public CDialog {
public:
    static constexpr int kResourceId = 305;
    static constexpr int kTrh = 1839, kNoTrh = 1840;

    explicit CSuperDevMethod(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
};
