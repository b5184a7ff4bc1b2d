#pragma once
// CNamesCombo: a combo in which dialogs take a point name or pattern,
// offering "ALL", "NONE", "--" and the names of the project's names table
// each time it gets the focus. Its edit field (CNamesComboEdit) refuses
// commas, which separate the patterns where the project keeps them.

#include "platform/ui/controls.h"

class CNamesComboEdit : public CEdit {
public:
    void OnChar(UINT character, UINT repeatCount, UINT flags) override;
};

class CNamesCombo : public CComboBox {
public:
    CNamesCombo();
    ~CNamesCombo() override;

    void PreSubclassWindow() override;
    void OnDestroy() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void FillList();
    void EmptyList();

    CNamesComboEdit m_edit;
    int m_listMax;
    int m_droppedWidth = 0;
};
