#pragma once
// CDockState: a frame's bar layout as stored in the registry profile. One
// entry per bar (its side, position, visibility) and one per dock side or
// floating frame (the ids of the bars in it, row by row, 0 ending a row).

#include <vector>

#include "platform/gdi/mfc_types.h"

class CControlBarInfo {
public:
    UINT m_nBarID = 0;  // the bar's id, or the dock side's / floating frame's
    BOOL m_bVisible = TRUE;
    BOOL m_bFloating = FALSE;   // a floating frame (its entry lists the bar in it)
    BOOL m_bHorz = TRUE;        // laid out horizontally
    BOOL m_bDockBar = FALSE;    // the entry of a dock side or floating frame
    CPoint m_pointPos{-1, -1};  // top left: in its dock side, or on the screen when floating
    UINT m_nDockBarID = 0;      // the side or floating frame holding the bar (0: none)
    // For a dock side or floating frame: the bars in it, row by row, a 0
    // after each row. An id of 65536 or more stands for a hidden bar (its
    // low 16 bits are the bar's id).
    std::vector<UINT> m_arrBarID;
};

class CDockState {
public:
    std::vector<CControlBarInfo> m_arrBarInfo;

    // FALSE (and no entries) when the profile holds no state.
    BOOL LoadState(LPCSTR profileName);
    void SaveState(LPCSTR profileName) const;
    void Clear() { m_arrBarInfo.clear(); }
};
