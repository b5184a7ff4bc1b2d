#include "cad/base/dialog_settings.h"

#include "platform/ui/dialog.h"

std::string cadHelpFile = "CAD.chm";
bool cadToolTips = true;

void cadSetToolTips(CDialog& dialog, std::span<const tDialogToolTip> tips) {
    if (!cadToolTips)
        return;
    for (const tDialogToolTip& tip : tips)
        dialog.GetDlgItem(tip.id)->SetToolTip(tip.text);
}
