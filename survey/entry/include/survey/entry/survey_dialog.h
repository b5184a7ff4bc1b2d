#pragma once
// The base of the library's dialogs: F1 and a Help button open the dialog's
// help page, each control's tool tip comes from the dialog's table while the
// library's tool-tip setting is on (survey_dialog_help.h), and the coordinate
// fields keep to the survey's ranges.

#include <initializer_list>
#include <span>

#include "database/points/dialog_help.h"
#include "platform/ui/dialog.h"

class CFloatEdit;

class CSurveyDialog : public CDialog {
public:
    // page: the dialog's help page ("Point_Selection_Dialog.htm"); tips: the
    // controls' tool tips, which must outlive the dialog.
    CSurveyDialog(const DlgTemplate& table, CWnd* parent, const char* page, std::span<const DbfToolTip> tips);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    const char* HelpPage() const { return m_page; }

private:
    const char* m_page;
    std::span<const DbfToolTip> m_tips;
};

// The three coordinate axes of the dialogs' fields.
enum class SurveyAxis { kY, kX, kHeight };

// The edit of id in dialog as a field of the axis: its range and "%.3lf",
// showing value.
void surveyCoordinateField(CFloatEdit& edit, CDialog& dialog, int id, SurveyAxis axis, double value);
// Whether any field's value was put back into its range as it was read: the
// OK is then refused, so the user sees the value before it is taken.
bool surveyFieldsCorrected(std::initializer_list<CFloatEdit*> edits);
