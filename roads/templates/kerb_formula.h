#pragma once
// A kerb quantity formula on the kerb's outline: "{3-4-5}*0.5" names the
// outline edges of a region and scales what is measured over it. The outline
// comes from the kerb editor's grid: its Geometry sheet holds one increment
// (columns Hor and Ver) a row.

#include <vector>

#include "core/geometry_records.h"

class CGridWindow;

class CKerbFormula {
public:
    // sheet: the grid's sheet holding the outline.
    explicit CKerbFormula(CGridWindow* grid = nullptr, int sheet = 0);
    virtual ~CKerbFormula();

    void AttachGrid(CGridWindow* grid, int sheet = 0);

    // Reads the outline again: P0 = (0, 0), each row's increment added, up to
    // the first row of two zero increments, and P0 again to close it. The
    // grid's current sheet is kept.
    void BuildOutline();
    // Builds the region and the scaling from the text. 0 when an edge lies
    // outside the outline or no grid is attached.
    int SetFormula(const char* text);
    // type 0 volume (the region's area), 1 area (the region's length), 2
    // linear (1), then scaled. False for an empty region, an unknown type or
    // operator, or a division by 0.
    bool Evaluate(int type, double& value) const;
    // The edge (from 1) whose foot of the perpendicular from the point lies
    // on it and is nearest; the lower edge on a tie; 0 when no foot lies on
    // an edge.
    int NearestEdge(const PNT_2D_record& point) const;
    void ClearRegion() { m_region.clear(); }

    const std::vector<PNT_2D_record>& Outline() const { return m_outline; }
    const std::vector<PNT_2D_record>& Region() const { return m_region; }
    char Operator() const { return m_operator; }
    double Operand() const { return m_operand; }

private:
    CGridWindow* m_grid;
    int m_sheet;
    std::vector<PNT_2D_record> m_outline;
    std::vector<PNT_2D_record> m_region;
    char m_operator = 0;  // 0 none
    double m_operand = 0;
};
