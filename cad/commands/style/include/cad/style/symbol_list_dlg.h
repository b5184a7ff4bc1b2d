#pragma once
// The "Symbol List" dialog over the loaded symbol file's names, and the
// current symbol index it starts from and keeps (while the library is loaded).

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class tDrawingDocument;

// The symbol chosen last; lasts while the library is loaded.
CAD_EXPORT std::int16_t& cadCurrentSymbol();

class CAD_EXPORT CSymbolListDlg : public CDialog {
public:
    static constexpr int IDD = 214;
    static constexpr int kList = 100;
    static constexpr int kView = 101;  // ends the dialog for the graphic menu

    // current: the index selected at opening, and where OK stores the choice.
    CSymbolListDlg(std::int16_t& current, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    std::int16_t& m_current;
};

// The index of the symbol chosen from the symbol table's names, or -1 (also
// after "Symbol table empty .." when no symbol file is loaded).
CAD_EXPORT int SymbolListDialog(tDrawingDocument& engine);
