#pragma once
// The base of the dialogs that gather typed entries in a list: Add puts the
// entry in (each dialog says how), Delete takes the highlighted line out,
// Delete (and OK, unless the dialog says otherwise) are open while the list
// holds a line, and after either the entry field has the focus with its text
// selected for the next one.

#include <span>
#include <string>
#include <vector>

#include "survey/entry/survey_dialog.h"

class CEdit;
class CListBox;

// The list and its delete button, and whether OK waits for a line in it.
struct tSurveyListControls {
    int list = 1195;
    int remove = 1186;
    bool okNeedsLine = true;
};

class CSurveyListDialog : public CSurveyDialog {
public:
    static constexpr int kAdd = 1117;
    static constexpr int kList = tSurveyListControls{}.list, kDelete = tSurveyListControls{}.remove;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    CSurveyListDialog(const DlgTemplate& table, CWnd* parent, const char* page, std::span<const DbfToolTip> tips,
                      tSurveyListControls controls = {});

    CListBox& List() const;
    // The list's first lines, at most most of them.
    std::vector<std::string> ListLines(int most) const;

private:
    // Add pressed: the entry into the list when it is one. False leaves the
    // focus where it is, on a value put back into its range for the user to see.
    virtual bool OnAdd() = 0;
    // The field Add and Delete return to.
    virtual CEdit& EntryField() = 0;

    void OnDelete();
    void AfterListChange();

    tSurveyListControls m_controls;
};
