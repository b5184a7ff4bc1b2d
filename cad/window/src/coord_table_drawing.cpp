/*
 * Lays out a coordinate table as a grid of text cells and draws it into a CAD window as lines and
 * text. cadLayoutCoordTable turns columns and entries into a table whose sizes derive from the
 * window's default text size. The caller then sets the origin and calls Draw, which takes the
 * scale from the drawing's parameters and adds the frame, if asked for, and the cell texts. Row
 * heights and column widths are stored unscaled; the scale is applied only while drawing.
 */
#include "cad/window/coord_table_drawing.h"

#include <algorithm>
#include <cstdio>

#include "cad/engine/element_adding.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/gdi_defs.h"

namespace {

constexpr short kLineType = 3, kTextType = 6;

std::string Bounded(const char* text) {
    std::string s = text != nullptr ? text : "";
    if (s.size() > CCoordTable2::kMaxText)
        s.resize(CCoordTable2::kMaxText);
    return s;
}

}  // namespace

// Negative counts become 0 before the conversion to an unsigned size, so -1 gives an empty table
// and not a huge one. m_cells is sized from the arguments and so does not depend on the order in
// which the members are initialised.
CCoordTable2::CCoordTable2(int rows, int columns)
    : m_cells(static_cast<std::size_t>(std::max(rows, 0)) * static_cast<std::size_t>(std::max(columns, 0))),
      m_rows(std::max(rows, 0)),
      m_columns(std::max(columns, 0)) {}

CCoordTable2::~CCoordTable2() = default;

void CCoordTable2::SetGroupName(const char* name) {
    m_groupName = Bounded(name);
}

// The height is repeated in each cell of the row, so GetRowHeight() can read it from column 0;
// column widths work the same way through row 0.
void CCoordTable2::SetRowHeight(int row, double height) {
    if (row < 0 || row >= m_rows)
        return;
    for (int c = 0; c < m_columns; ++c)
        m_cells[Index(row, c)].rowHeight = height;
}

void CCoordTable2::SetColumnWidth(int column, double width) {
    if (column < 0 || column >= m_columns)
        return;
    for (int r = 0; r < m_rows; ++r)
        m_cells[Index(r, column)].columnWidth = width;
}

void CCoordTable2::SetCell(int row, int column, const char* text, const tCellFont& font) {
    if (!Valid(row, column))
        return;
    tTableCell& cell = m_cells[Index(row, column)];
    cell.text = Bounded(text);
    cell.font = font;
    cell.font.fontName = Bounded(font.fontName.c_str());
}

double CCoordTable2::GetRowHeight(int row) const {
    return Valid(row, 0) ? m_cells[Index(row, 0)].rowHeight : 0.0;
}

double CCoordTable2::GetColumnWidth(int column) const {
    return Valid(0, column) ? m_cells[Index(0, column)].columnWidth : 0.0;
}

double CCoordTable2::WidthBefore(int column) const {
    double sum = 0;
    for (int c = 0; c < column; ++c)
        sum += GetColumnWidth(c);
    return sum;
}

void CCoordTable2::AddFrameLine(double x1, double y1, double x2, double y2) {
    m_window->gsSetPrimHeader(kLineType, 0, 0, m_layer, m_pen, m_lineType, 0, 0, 0);
    m_window->gsSetLine(x1, y1, x2, y2);
    m_window->gsAddPrim();
}

tCoordTableDrawing cadCoordTableDrawingOf(CCadWindow& window) {
    tCoordTableDrawing d;
    double originX = 0, originY = 0;
    long units = 0, paperUnits = 0, paperMode = 0, northEast = 0, negate = 0;
    char paperName[32] = {};
    window.gsGetDrawingParms(&d.scale, &units, &d.unitFactor, paperName, &paperUnits, &paperMode, &northEast,
                             &originX, &originY, &negate);
    d.paperMode = paperMode != 0;
    d.northEast = northEast != 0;
    d.negate = negate != 0;
    return d;
}

void CCoordTable2::Draw() {
    if (m_window == nullptr)
        return;
    const tCoordTableDrawing drawing = cadCoordTableDrawingOf(*m_window);
    // A unit factor of 0 would divide by zero, so it gives a scale of 0. Scale 50 with factor 1000
    // gives 50 * 100000 / 1000 = 5000. A negated drawing outside paper mode flips the sign, which
    // reverses the offsets on both axes.
    m_scale = drawing.unitFactor != 0 ? drawing.scale * 100000.0 / drawing.unitFactor : 0.0;
    if (!drawing.paperMode && drawing.negate)
        m_scale = -m_scale;
    const double s = m_scale;
    if (!m_groupName.empty())
        m_window->gsExecuteMacro(("#BEGINGROUP \"" + m_groupName + "\"").c_str());
    // The table is one undo step: the group object as it was before the table.
    cadBeginCommand(m_window->Engine());
    const double totalWidth = WidthBefore(m_columns);
    if (m_drawFrame != 0 && m_rows > 0) {
        double height = 0;
        for (int r = 0; r < m_rows; ++r)
            height += GetRowHeight(r);
        // The origin lies on the lower edge of row 0, so the frame starts one heading height above
        // it. Three columns need four vertical lines, hence c <= m_columns.
        const double top = m_originY + GetRowHeight(0) * s;
        for (int c = 0; c <= m_columns; ++c) {
            const double x = m_originX + WidthBefore(c) * s;
            AddFrameLine(x, top, x, top - height * s);
        }
    }
    for (int r = 0; r < m_rows; ++r) {
        if (m_drawFrame != 0) {
            const double h = GetRowHeight(r);
            // Relies on the rows below the heading sharing one height, as cadLayoutCoordTable()
            // makes them. With heading 2, data rows 1.5, scale 1 and origin 0, row 1 spans 0 to
            // -1.5 and row 2 spans -1.5 to -3. Each row draws its upper edge; the last one also
            // closes the bottom.
            const double y = m_originY - r * h * s;
            AddFrameLine(m_originX, y + h * s, m_originX + totalWidth * s, y + h * s);
            if (r == m_rows - 1)
                AddFrameLine(m_originX, y, m_originX + totalWidth * s, y);
        }
        for (int c = 0; c < m_columns; ++c)
            DrawCellText(r, c);
    }
    if (!m_groupName.empty())
        m_window->gsExecuteMacro("#STARTPAT \"_\"");
    m_window->gsSetViewDirty(true);
    m_window->gsRefresh();
}

// Justification 4 centres the text, 7 sets it against the right edge and other values against the
// left, with an inset of 1 before scaling. For a column from 10 to 30 at scale 1 and origin 0, x
// is 20, 29 or 11. The y matches the lower frame line of the row.
void CCoordTable2::DrawCellText(int row, int column) {
    const tTableCell& cell = m_cells[Index(row, column)];
    const double s = m_scale;
    const double before = WidthBefore(column) * s;
    const double width = GetColumnWidth(column) * s;
    double x = m_originX + before + 1.0 * s;
    if (cell.font.justification == 4)
        x = m_originX + before + width * 0.5;
    else if (cell.font.justification == 7)
        x = m_originX + before + width - 1.0 * s;
    const double y = m_originY - GetRowHeight(row) * row * s;
    if (cell.text.empty())
        return;
    m_window->gsSetPrimHeader(kTextType, 0, 0, m_layer, cell.font.pen, 1, 0, 0, 0);
    m_window->gsSetFont(cell.font.fontName.c_str(), cell.font.pen, static_cast<float>(cell.font.height), 0,
                        static_cast<short>(cell.font.angle), cell.font.justification, 1.0f,
                        cell.font.styleFlags, 0, 0);
    m_window->gsSetText(x, y, cell.text.c_str());
    m_window->gsAddPrim();
}

std::unique_ptr<CCoordTable2> cadLayoutCoordTable(CCadWindow& window,
                                                  const std::vector<tCoordTableColumn>& columns,
                                                  const std::vector<CoordEl>& entries, int decimals,
                                                  bool drawFrame) {
    const int columnCount = static_cast<int>(std::min<std::size_t>(columns.size(), 4));
    auto table = std::make_unique<CCoordTable2>(static_cast<int>(entries.size()) + 1, columnCount);
    double h = 0, w = 0;
    char face[64] = {};
    long colour = 0;
    window.gsGetTextDefaultParams(&h, &w, face, &colour);
    if (w == 0)
        w = 0.5 * h;
    table->SetWindow(&window);
    // Pixels become table units by w / 50: 100 pixels with w = 2.5 give a width of 5.
    for (int c = 0; c < columnCount; ++c)
        table->SetColumnWidth(c, columns[static_cast<std::size_t>(c)].pixelWidth * w / 10 / 5);
    table->SetPenAndLineType(window.gsGetCurrPen(), 1);
    table->SetLayer(static_cast<std::int16_t>(window.gsGetCurrentLayer()));
    table->m_drawFrame = drawFrame ? 1 : 0;
    table->SetGroupName("COORD_TABLE");

    tCellFont header;
    header.fontName = face;
    header.pen = static_cast<std::int32_t>(colour);
    header.height = 1.5 * h;
    header.styleFlags = 0x4000;
    tCellFont data = header;
    data.height = h;
    data.styleFlags = 0;

    table->SetRowHeight(0, 2 * h / 10);
    for (int c = 0; c < columnCount; ++c) {
        const tCoordTableColumn& column = columns[static_cast<std::size_t>(c)];
        // DT_LEFT is 0 and cannot be tested as a bit, so left is what remains when neither centre
        // nor right is set.
        header.justification = (column.format & DT_CENTER) != 0 ? 4 : (column.format & DT_RIGHT) != 0 ? 7 : 1;
        table->SetCell(0, c, column.title.c_str(), header);
    }
    const bool diameter = columnCount > 3 && cadIsDiameterTitle(columns[3].title);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const CoordEl& e = entries[k];
        const int row = static_cast<int>(k) + 1;
        table->SetRowHeight(row, 1.5 * h / 10);
        // One font record serves the data cells in turn, because SetCell() stores a copy.
        // SetCell() also ignores a column outside the table, so the calls for columns 1 and 2 have
        // no effect in a narrower one.
        auto put = [&](int column, const std::string& text, std::uint8_t justification) {
            data.justification = justification;
            table->SetCell(row, column, text.c_str(), data);
        };
        put(0, e.identifier, 1);
        put(1, cadFixedText(e.x, decimals), 7);
        put(2, cadFixedText(e.y, decimals), 7);
        if (columnCount > 3) {
            if (diameter)
                put(3, cadFixedText(e.diameter, decimals), 7);
            else
                put(3, e.comment, 1);
        }
    }
    return table;
}
