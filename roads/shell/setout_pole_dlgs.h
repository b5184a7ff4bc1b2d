#pragma once
// The two pole dialogs of setting out: "Poles at Distance from CL" and
// "Poles Relative to Edges". Both show the pole distances, the distances for
// slope interpolation, the boning distance, the layer deduction and the
// listing's form, and store them in [SetOut] on OK; the relative one also
// the origin and its points each side.

#include <memory>

#include "shell/dialog_fields.h"

class CBTPoleDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kLeftTarget = 1048, kRightTarget = 1049, kBoning = 1050, kLayerDeduction = 1051,
                         kList = 1052, kLevel1 = 1053, kLevel2 = 1054;

    ~CBTPoleDetailsDlg() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    // leftPole, rightPole: the edits of the pole distances.
    CBTPoleDetailsDlg(const DlgTemplate& table, CWnd* parent, const char* helpTopic,
                      std::span<const DbfToolTip> tips, int leftPole, int rightPole);
    // The relative dialog's own fields: shown at the start, read (false
    // when a value was corrected) and stored at OK.
    virtual void ShowOwnFields() {}
    virtual bool ReadOwnFields() { return true; }

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    int m_leftPole;
    int m_rightPole;
};

class CBTPoleCLDetailsDlg : public CBTPoleDetailsDlg {
public:
    static constexpr int kResourceId = 108;
    static constexpr int kLeftPole = 1046, kRightPole = 1047;

    explicit CBTPoleCLDetailsDlg(CWnd* parent);
};

class CBTPoleRelativeDetailsDlg : public CBTPoleDetailsDlg {
public:
    static constexpr int kResourceId = 109;
    static constexpr int kLeftPole = 1055, kRightPole = 1056, kOrigin = 1057, kPointsLeft = 1058,
                         kPointsRight = 1059;

    explicit CBTPoleRelativeDetailsDlg(CWnd* parent);
    ~CBTPoleRelativeDetailsDlg() override;

protected:
    void ShowOwnFields() override;
    bool ReadOwnFields() override;

private:
    struct OwnFields;
    std::unique_ptr<OwnFields> m_own;
};
