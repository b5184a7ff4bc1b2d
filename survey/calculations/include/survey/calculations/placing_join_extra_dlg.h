#pragma once
// "Additional Joins": the stations placing joins list joins to before the
// walk, typed one by one (each looked up, a missing one asked for) and
// listed in the order added. "&Done" looks the first of them up again, as
// many as there is room for, and hands their references back in list
// order; a name no longer found is dropped and reported, never handed back.

#include <memory>
#include <span>

#include "survey/entry/survey_list_dialog.h"

class CPlacingJoinExtraDlg : public CSurveyListDialog {
public:
    static constexpr int kResourceId = 139;
    static constexpr int kName = 1209, kStations = 1210, kRemove = 1212;

    // references: where "&Done" stores the stations' references, as many as
    // it holds at most; the calculation state's count says how many it did.
    CPlacingJoinExtraDlg(CWnd* parent, std::span<unsigned> references);
    ~CPlacingJoinExtraDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool OnAdd() override;
    CEdit& EntryField() override;

    std::span<unsigned> m_references;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
