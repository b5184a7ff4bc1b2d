#pragma once
// What the area/volume and layer dialogs share: Help (its button and F1)
// on the dialog's page, their number fields with a range and "%.3lf", the
// settings' number lists, and their tool tips, shown while the library's
// tool-tip setting is on.

#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/ui/dialog.h"

class CRoadHelpDialog : public CDialog {
public:
    // tips: the controls' tool tips; a dialog without leaves the requests
    // to the window.
    CRoadHelpDialog(const DlgTemplate& table, CWnd* parent, const char* helpTopic,
                    std::span<const DbfToolTip> tips = {})
        : CDialog(table, parent), m_helpTopic(helpTopic), m_tips(tips) {}

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void SetHelpTopic(const char* helpTopic) { m_helpTopic = helpTopic; }

private:
    const char* m_helpTopic;
    std::span<const DbfToolTip> m_tips;
};

// The field of id in dialog, its range and value.
void roadNumberField(CFloatEdit& edit, CDialog& dialog, int id, double minimum, double maximum, double value);
// Whether any field's value was put back into its range as it was read:
// the OK is then refused, so the user sees the value before it is taken.
bool roadFieldsCorrected(std::initializer_list<CFloatEdit*> edits);
// The values as "%.3lf,%.3lf,..." (a settings line of numbers).
std::string roadNumberList(std::initializer_list<double> values);
// The road's [Vazuv] Range in the design file.
void roadStoreDesignRange(double start, double stop);
// The tool tips follow [Global] ToolTips as the library read it.
void roadEnableDialogTips(CDialog& dialog);
