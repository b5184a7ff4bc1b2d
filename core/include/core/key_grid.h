#pragma once
// CKeyGrid: a grid of fixed size for legends and keys, whose columns from a
// chosen one to the last are kept stretched to the window's width.

#include "core/grid_window.h"

class CKeyGrid : public CGridWindow {
public:
    // firstStretchedCol is 0-based.
    CKeyGrid(int rows, int cols, int firstStretchedCol);
    ~CKeyGrid() override;

    // The grid window's set-up, then this grid's size; no side heading and
    // columns the user may size.
    void OnSetup() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    int m_rows;
    int m_cols;
    int m_firstStretchedCol;
};
