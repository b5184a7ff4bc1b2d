#pragma once
// The "Apply constants" box of an exchange dialog and the constants it
// opens: the y, x and height constants under the project's axis names, and
// "Add" or "Multiply"; closed, their tips saying why, while the box is clear.

#include <array>

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/win/windefs.h"

class CDialog;

// The group's controls in a dialog's template.
struct SurveyConstantsIds {
    int apply;
    int yLabel, y, xLabel, x, heightLabel, height;
    int add, multiply;
};

class SurveyConstantsGroup {
public:
    explicit SurveyConstantsGroup(const SurveyConstantsIds& ids);

    // On the dialog's start: the labels named, the constants shown (y, x,
    // height), "Add" or "Multiply" checked, the box as apply, and the group
    // opened or closed by it.
    void Attach(CDialog& dialog, const std::array<double, 3>& constants, bool add, bool apply);
    // Whether the command is the box's click, the group then opened or closed.
    bool OnCommand(CDialog& dialog, WPARAM wParam);
    // Whether the notification asks for the tip of one of the group's
    // controls, answered in answer when it does.
    bool AnswerTip(CDialog& dialog, LPARAM lParam, BOOL& answer) const;

    bool Applied(const CDialog& dialog) const;
    bool Adding(const CDialog& dialog) const;
    // The constants typed; false when one was put back into its range as it
    // was read (OK is then refused, so the user sees it first).
    bool Read(std::array<double, 3>& constants);
    // The first constant of 0 that multiplying by the applied constants would
    // destroy data with, -1 for none.
    int ZeroMultiplier(const CDialog& dialog, const std::array<double, 3>& constants) const;
    CFloatEdit& Field(int i) { return m_fields[static_cast<std::size_t>(i)]; }

private:
    void Enable(CDialog& dialog) const;

    SurveyConstantsIds m_ids;
    std::array<CFloatEdit, 3> m_fields;
    std::array<DbfToolTip, 5> m_tips, m_offTips;
};
