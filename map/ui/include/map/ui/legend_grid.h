#pragma once
// The two grids of the legend page: CLegendGrid for a thematic legend and
// CLegendPieBarGrid for a pie or bar chart legend. Each row below the header
// is one legend entry, each column one of its settings. A click on the header
// of a switch column selects it, so that the next click in it goes to every
// entry; the selection lasts for that one click. The page hears a header click
// by its own message and every button release by the grid's click command.

#include "platform/grid/grid_ctrl.h"

class CLegendGrid : public CGridCtrl {
public:
    // Sends the page the thematic grid's header message (row, column).
    void OnFixedRowClick(const CCellID& cell) override;
    // The check box part of a selected switch column inverted, the colour
    // swatch beside it; selected symbol and hatch columns inverted whole.
    void DrawCell(CDC* dc, int row, int col, const CRect& rect) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

    int m_fillSelected = 0;
    int m_lineSelected = 0;
    int m_symbolSelected = 0;
    int m_screenHatchSelected = 0;
    int m_plotHatchSelected = 0;
    // Where the left button was last released over the grid.
    CPoint m_releasePoint{0, 0};
    // The grid's columns; -1 where the theme's kind shows no such column.
    int m_fillColourCol = -1;
    int m_lineColourCol = -1;
    int m_lineTypeCol = -1;
    int m_widthCol = -1;
    int m_screenHatchCol = -1;
    int m_plotHatchCol = -1;
    int m_hatchNameCol = -1;
    int m_textCol = -1;
    int m_symbolCol = -1;
    int m_sizeCol = -1;
};

class CLegendPieBarGrid : public CGridCtrl {
public:
    // Sends the page the pie and bar grid's header message (row, column).
    void OnFixedRowClick(const CCellID& cell) override;
    void DrawCell(CDC* dc, int row, int col, const CRect& rect) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

    int m_fillSelected = 0;
    int m_lineSelected = 0;
    int m_screenHatchSelected = 0;
    int m_plotHatchSelected = 0;
    CPoint m_releasePoint{0, 0};
    int m_fillColourCol = -1;
    int m_lineColourCol = -1;
    int m_scaleCol = -1;
    int m_screenHatchCol = -1;
    int m_plotHatchCol = -1;
    int m_hatchNameCol = -1;
    int m_textCol = -1;
};

// The width of a switch cell's check box, left of its colour swatch.
inline constexpr int kLegendCheckWidth = 18;
