#pragma once
// "Point Selection": the points a conversion or transformation works on,
// typed one by one (suffixes allowed) and listed once the database knows
// them; OK hands back their references in list order, at most the caller's
// maximum.

#include <memory>
#include <vector>

#include "survey/entry/survey_dialog.h"

class CListBox;

class CPointSelectDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 141;
    static constexpr int kName = 1004, kAdd = 1117, kList = 1195, kDelete = 1186;

    CPointSelectDlg(CWnd* parent, int maximum);
    ~CPointSelectDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // The references OK stored, in list order.
    const std::vector<unsigned>& References() const { return m_references; }

private:
    CListBox& List() const;
    void OnAdd();
    void OnDelete();
    void EnableListButtons();
    void ReturnToName();

    int m_maximum;
    std::vector<unsigned> m_references;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
