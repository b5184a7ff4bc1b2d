#pragma once
// The transform parameters dialog: a grid of up to 100 common point pairs
// (existing Y and X, new Y and X) kept in CAD.INI [Transform] Coord1 to
// Coord100, which TRANSFORM fits its transformation to.

#include <memory>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CGridWindow;

class CAD_EXPORT CTransformDlg : public CDialog {
public:
    static constexpr int kGrid = 1000;  // the grid's placeholder
    static constexpr int kRows = 100;
    static constexpr int kColumns = 4;  // existing Y, X; new Y, X

    explicit CTransformDlg(CWnd* parent);
    ~CTransformDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;

    // The grid while the dialog is open; null otherwise.
    CGridWindow* Grid() const { return m_grid.get(); }

private:
    std::unique_ptr<CGridWindow> m_grid;
};

// Runs the dialog modal over parent and gives the focus back to the current
// CAD window; 1 for OK, 0 for Cancel.
CAD_EXPORT int cadShowTransformDialog(CWnd* parent);
