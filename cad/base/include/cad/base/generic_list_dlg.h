#pragma once
// The generic list dialog (183): the user picks one or more entries of a list
// given as one text, items joined by a separator character ("*" before an
// item selects it at the start), and gets the picks back in the same form.

#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CAD_EXPORT CGenericListDlg : public CDialog {
public:
    static constexpr int IDD = 183;
    static constexpr int kList = 2667;

    CGenericListDlg(const std::string& title, char separator, CWnd* parent = nullptr);

    void SetItems(const std::string& items) { m_items = items; }
    // Appends an item ("*" first when selected); the number of items now.
    int AddItem(const std::string& text, bool selected);
    // The selected entries in list order, joined by the separator; empty after Cancel.
    const std::string& GetResult() const { return m_result; }
    const std::string& GetSelection() const { return m_result; }

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_title;
    char m_separator;
    std::string m_items;
    std::string m_result;
    int m_count = 0;
};
