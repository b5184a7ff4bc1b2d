#pragma once
// Builds a dialog's widgets and their window objects from its control table.

#include <QDialog>
#include <memory>
#include <vector>

#include "platform/ui/dialog.h"

namespace tvui {

struct BuiltControl {
    const DlgControl* entry = nullptr;
    QWidget* widget = nullptr;
    std::unique_ptr<CWnd> wnd;  // of the control's kind (CEdit, CButton ...)
};

// Makes every control of the table inside dialog (or a dialog bar), attached to window objects
// and wired to send their notifications, and lays them out.
std::vector<BuiltControl> BuildControls(const DlgTemplate& table, QWidget& dialog);
// Makes one control inside parent, wired as a table's are (a control made by
// program code); its placement is the caller's.
QWidget* MakeControl(const DlgControl& control, QWidget& parent);

}  // namespace tvui
