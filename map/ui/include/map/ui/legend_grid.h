#pragma once
// The two grids of the legend page: CLegendGrid for a thematic legend and
// CLegendPieBarGrid for a pie or bar chart legend. Each row below the header
// is one legend entry, each column one of its settings. A click on the header
// of a switch column selects it, so that the next click in it goes to every
// entry; the selection lasts for that one click.

#include "platform/grid/grid_ctrl.h"

class CLegendGrid : public CGridCtrl {
public:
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
