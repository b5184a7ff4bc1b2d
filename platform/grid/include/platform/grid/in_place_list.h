#pragma once
// CInPlaceList: the drop-down list a grid opens over a cell. Choosing an entry
// from the dropped list ends the edit with its text; the up and down arrows
// step through the entries, Enter and Tab end the edit with the one shown,
// Escape cancels, leaving the list ends it.

#include <string>
#include <vector>

#include "platform/ui/controls.h"

class CInPlaceList : public CComboBox {
public:
    // Made at once over the cell with the focus, showing the entry equal to
    // initText; a typed firstChar shows the first entry starting with it.
    CInPlaceList(CWnd* parent, const CRect& rect, DWORD style, UINT id, int row, int col,
                 const std::vector<std::string>& items, const std::string& initText, UINT firstChar);

    int GetRow() const { return m_row; }
    int GetColumn() const { return m_col; }
    void EndEdit(UINT lastKey = 0, bool cancel = false);

    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void OnChar(UINT character, UINT repeatCount, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    int m_row;
    int m_col;
    bool m_ended = false;
};
