#pragma once
// "Profile/Batter Boards": the board's offset from the toe of the batter and
// the boning distance, stored in [SetOut] on OK.

#include <memory>

#include "shell/dialog_fields.h"

class CBTProfileDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 110;
    static constexpr int kBoardOffset = 1038, kBoning = 1050;

    explicit CBTProfileDetailsDlg(CWnd* parent);
    ~CBTProfileDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
