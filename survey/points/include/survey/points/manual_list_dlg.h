#pragma once
// "Manual Listing": the coordinate schedule built a line at a time. "Print"
// lists the named point (with its comment and page numbers as the listing
// type has them) or a line of text, and the dialog stays open for the next
// one; Cancel ends it. A name the point database does not hold lists
// nothing. The name and page numbers printed stay in the listing state.

#include <memory>

#include "survey/entry/survey_dialog.h"

class CManualListDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 164;
    static constexpr int kCoordinate = 1340, kTextMode = 1341, kName = 1342, kText = 1343, kComment = 1344,
                         kBookPage = 1345, kCalcPage = 1346;

    explicit CManualListDlg(CWnd* parent);
    ~CManualListDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;

private:
    bool CoordinateMode() const;
    // The fields of the mode open, the others greyed.
    void EnableFields();
    void FocusField(int id);
    void PrintPoint();
    void PrintText();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
