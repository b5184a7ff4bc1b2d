#pragma once
// CInPlaceEdit: the edit field a grid opens over a cell. Enter, Tab, Shift+Tab
// and the up and down arrows end the edit and move on; so do left and right
// when the edit began with a typed character (they move the caret when it
// began with F2 or a double click). Escape cancels; leaving the field ends it.

#include <string>

#include "platform/ui/controls.h"

class CInPlaceEdit : public CEdit {
public:
    // Made at once over the cell (rect in the grid's client coordinates) with
    // the focus: a typed firstChar replaces the text, else the text is kept
    // with the caret at its end.
    CInPlaceEdit(CWnd* parent, const CRect& rect, DWORD style, UINT id, int row, int col,
                 const std::string& initText, UINT firstChar);

    int GetRow() const { return m_row; }
    int GetColumn() const { return m_col; }
    // Ends the edit with the field's text (or cancels it), once.
    void EndEdit(UINT lastKey = 0, bool cancel = false);

    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void OnChar(UINT character, UINT repeatCount, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    int m_row;
    int m_col;
    bool m_typed;  // began with a typed character: left and right end the edit
    bool m_ended = false;
};
