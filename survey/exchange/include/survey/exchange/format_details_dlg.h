#pragma once
// What the two details dialogs of the file conversion share: titled with
// the side they edit, "Apply name filter to item..." for the source and
// "Store line number in item..." for the destination, each with its item,
// which is enabled only while its switch is checked; the other side's pair
// stays disabled.

#include <memory>
#include <span>
#include <vector>

#include "survey/entry/survey_dialog.h"
#include "survey/exchange/ascii_layout.h"

class CIntEdit;

class CFormatDetailsDlg : public CSurveyDialog {
public:
    static constexpr int kFilterSwitch = 1030, kFilterItem = 1031;
    static constexpr int kNumberSwitch = 1032, kNumberItem = 1033;

    ~CFormatDetailsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The side as OK took it.
    const ConvertSide& Format() const { return m_format; }

    // Item i's (from 0) label "Item i + 1"; the top of its row.
    static int AddItemLabel(std::vector<DlgControl>& controls, int i);
    // The top of the rows below the items.
    static int ItemsBottom();
    // The two switch rows from top, then OK and Cancel below them; the
    // dialog's height.
    static int AddSwitchRows(std::vector<DlgControl>& controls, int top);

protected:
    // The item numbers the dialog takes: itemMin to itemMax.
    CFormatDetailsDlg(const DlgTemplate& table, CWnd* parent, const char* page,
                      std::span<const DbfToolTip> tips, int side, const ConvertSide& format,
                      const char* title, int itemMin, int itemMax);

    // The switch and, while it is checked, its item into the format; false
    // when the item was put back into its range, so OK waits.
    bool TakeSwitch();
    // The edit of id a number of 0 to 256 showing value.
    void NumberField(CIntEdit& edit, int id, int value);

    int m_side;
    ConvertSide m_format;

private:
    void EnableItem();
    const char* ToolTip(int id) const;

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    const char* m_title;
    int m_itemMin;
    int m_itemMax;
};
