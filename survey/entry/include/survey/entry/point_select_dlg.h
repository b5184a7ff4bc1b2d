#pragma once
// "Point Selection": the points a conversion or transformation works on,
// typed one by one (suffixes allowed) and listed once the database knows
// them; OK hands back their references in list order, at most the caller's
// maximum.

#include <memory>
#include <vector>

#include "survey/entry/survey_list_dialog.h"

class CPointSelectDlg : public CSurveyListDialog {
public:
    static constexpr int kResourceId = 141;
    static constexpr int kName = 1004;

    CPointSelectDlg(CWnd* parent, int maximum);
    ~CPointSelectDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The references OK stored, in list order.
    const std::vector<unsigned>& References() const { return m_references; }

private:
    bool OnAdd() override;
    CEdit& EntryField() override;

    int m_maximum;
    std::vector<unsigned> m_references;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
