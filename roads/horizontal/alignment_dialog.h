#pragma once
// What the horizontal alignment's dialogs share: F1 and the Help button open
// the dialog's page of the help file, controls are enabled in groups, the
// road range is stored as the walk dialogs store it, and a number field put
// back into its range as OK was pressed keeps the dialog open.

#include <initializer_list>

#include "core/number_edit.h"
#include "platform/ui/dialog.h"

class CAlignmentDialog : public CDialog {
public:
    CAlignmentDialog(const DlgTemplate& table, CWnd* parent, const char* helpTopic);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

protected:
    // The field subclassed on the control, its range and format set ("%.3lf"
    // unless given) and the value shown.
    template <typename Edit, typename T>
    void ShowNumber(Edit& edit, int id, T minimum, T maximum, T value, const char* format = "%.3lf") {
        edit.SubclassDlgItem(id, this);
        edit.SetParameters(minimum, maximum, format);
        edit.SetValue(value);
    }
    void EnableItems(std::initializer_list<int> ids, bool enable);
    void CheckItem(int id, int checked);
    bool Checked(int id) const;
    // Every field read; true when one of them had to be corrected, which the
    // user is to see before the dialog closes.
    template <typename... Fields>
    static bool Corrected(Fields&... fields) {
        bool corrected = false;
        ((fields.GetValue(), corrected = fields.TakeCorrection() || corrected), ...);
        return corrected;
    }

private:
    const char* m_helpTopic;
};

// The design file's [Vazuv] Range as "start,stop" with three decimals.
void roadStoreRange(double start, double stop);
