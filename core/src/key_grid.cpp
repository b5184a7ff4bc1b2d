#include "core/key_grid.h"

CKeyGrid::CKeyGrid(int rows, int cols, int firstStretchedCol)
    : m_rows(rows), m_cols(cols), m_firstStretchedCol(firstStretchedCol) {}

CKeyGrid::~CKeyGrid() {
    DestroyWindow();
}

void CKeyGrid::OnSetup() {
    CGridWindow::OnSetup();
    SetNumberRows(m_rows, FALSE);
    SetNumberCols(m_cols, FALSE);
    SetSH_Width(0);
    SetUserSizingMode(1);
}

void CKeyGrid::OnSize(UINT type, int cx, int cy) {
    CGridWindow::OnSize(type, cx, cy);
    FitToWindow(m_firstStretchedCol, GetNumberCols() - 1);
}
