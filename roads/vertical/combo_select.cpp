/*
 * Selects a drop list entry by its text; an empty text without a match clears the selection.
 */
#include "vertical/combo_select.h"

#include "platform/ui/controls.h"

void SelectOrAdd(CComboBox& box, const std::string& text) {
    int index = box.FindStringExact(-1, text.c_str());
    if (index < 0 && !text.empty())
        index = box.AddString(text.c_str());
    box.SetCurSel(index);
}
