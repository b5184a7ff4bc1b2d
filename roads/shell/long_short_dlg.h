#pragma once
// "Chainage Equation": the current road's chainage equations listed, edited
// one at a time through the start, stop and constant fields, and stored in
// its design file's [LongShort] on OK. An equation the road's conversions
// could not honour (start not below stop, overlapping ranges, a sixth one)
// is refused with a message.

#include <memory>
#include <vector>

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/dialog.h"
#include "shell/chainage_equation_rows.h"

class CListBox;

class CLongShortDlg : public CDialog {
public:
    static constexpr int kResourceId = 201;
    static constexpr int kList = 1461, kStart = 1462, kStop = 1463, kConstant = 1464, kDelete = 1465,
                         kInsert = 1466, kUpdate = 1467;

    explicit CLongShortDlg(CWnd* parent);
    ~CLongShortDlg() override;

    // The equations as the list shows them.
    const std::vector<ChainageEquation>& Equations() const { return m_equations; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    CListBox& List() const;
    // The three fields' values; false when one was put back into its range,
    // so the user sees it before anything is done with it.
    bool Entered(ChainageEquation& equation);
    void ShowSelected();
    void Select(int index);
    void Delete();
    // The entered equation placed before the selected line (replacing it
    // with replace), or at the top when none is selected.
    void Place(bool replace);
    bool Refused(const char* refusal);

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    // The list's font, made with the dialog and deleted with it.
    CFont m_font;
    std::vector<ChainageEquation> m_equations;
};
