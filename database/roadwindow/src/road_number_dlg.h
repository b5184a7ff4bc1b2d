#pragma once
// A road window dialog that asks for one number within a range: the edit
// brings a typed value back into the range and the first OK after such a
// correction only shows it.

#include <memory>

#include "platform/ui/dialog.h"

template <class Edit, typename T>
class CRoadNumberDlg : public CDialog {
public:
    struct Field {
        int id;
        T least;
        T most;
        const char* format;
        const char* tip;
    };

    ~CRoadNumberDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Accepted; these dialogs have no help page.
    BOOL OnHelpInfo(void*) override { return TRUE; }

protected:
    CRoadNumberDlg(const DlgTemplate& dialog, const Field& field, CWnd* parent, T value);

    // The value shown, and after OK the one taken.
    T m_value;

private:
    const Field& m_field;
    std::unique_ptr<Edit> m_edit;
};

class CIntEdit;
class CFloatEdit;
extern template class CRoadNumberDlg<CIntEdit, int>;
extern template class CRoadNumberDlg<CFloatEdit, double>;
