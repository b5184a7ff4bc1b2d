#pragma once
// An auxiliary lane written into the edge sheets: a taper in from a to b,
// the full lane from b to c and a taper out from c to d, as width points of
// one column of the Widths sheet (the widths between them left blank, so
// that they are interpolated) and, for the templates chosen, as template
// ranges of the Templates sheet. A lane that needs more rows than the
// sheets have left is refused before anything changes.

#include <string>

class CSpreadFrame;

// The Widths column that takes a lane of width w (negative: left of the
// centre line): m Left or m Right of a single road, the pivot to shoulder
// or, on the median side, the pivot to median break of a dual road.
int LaneWidthColumn(bool dual, bool medianSide, double w);

struct LaneTemplates {
    // Empty for "No Change".
    std::string taperIn;
    std::string lane;
    std::string taperOut;
};

class AuxiliaryLaneRows {
public:
    AuxiliaryLaneRows(CSpreadFrame& sheets, int column, double width, LaneTemplates templates);

    // Whether both sheets take the rows the lane adds (the Widths sheet
    // then current); when not, the capacity message is shown and the sheet
    // shown before is current again.
    bool HasRoom(double a, double b, double c, double d);
    // The lane's four width points on the Widths sheet.
    void InsertLaneWidths(double a, double b, double c, double d);
    // The chosen templates over the tapers and the lane on the Templates
    // sheet; the Crossfalls sheet shown again after.
    void ApplyLaneTemplates(double a, double b, double c, double d);

private:
    struct Placed {
        int row = 0;
        bool inserted = false;
    };
    // The first row of the current sheet from `from` on at or beyond x
    // (LastFilledRow + 1 when none).
    int FirstAtOrBeyond(double x, int from);
    bool RowAt(int row, double x);
    // The row of x, inserted before the first row beyond it unless one is
    // at x; false when no row lies at or beyond x.
    bool Place(double x, int from, Placed& placed);
    double Width(int row);
    // The width of the nearest row holding one, from row on by step.
    double NearestWidth(int row, int step);
    void ClearWidths(int first, int last);
    // Row: chainage x and, in the lane's column, the lane on the taper-start
    // width.
    void SetWidthPoint(double taperWidth, int row);
    // The row after the last: chainage x, the last row's widths and the
    // taper-start width in the lane's column.
    void AppendEnd(double x, double taperWidth);
    void SetTemplateRange(const std::string& name, double x1, double x2);
    int WidthRowsNeeded(double a, double b, double c, double d);
    // The sheet made current unless it is.
    void ShowSheet(int sheet);
    int TemplateRowsNeeded(double a, double b, double c, double d);

    CSpreadFrame& m_sheets;
    int m_column;
    double m_width;
    LaneTemplates m_templates;
    int m_last = 0;
};
