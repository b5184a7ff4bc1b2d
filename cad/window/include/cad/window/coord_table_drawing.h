#pragma once
// A coordinate table drawn into a CAD window: rows and columns of text cells
// with optional frame lines, added through the window's gs drawing API. The
// first row lies above the origin, the others below it; sizes are in the
// units of the text defaults and scaled by the drawing at each drawing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/window/coord_table_list.h"
#include "platform/win/windefs.h"

class CCadWindow;

struct tCellFont {
    std::string fontName = "Arial";
    std::int32_t pen = 1;  // the text's pen and its font's colour value
    std::uint8_t justification = 15;
    double angle = 0;  // whole degrees when drawn
    double height = 0;
    std::int16_t styleFlags = 0;
};

struct tTableCell {
    tCellFont font;
    double rowHeight = 0;
    double columnWidth = 0;
    std::string text;
};

class CAD_EXPORT CCoordTable2 {
public:
    static constexpr std::size_t kMaxText = 255;

    CCoordTable2(int rows, int columns);
    virtual ~CCoordTable2();

    void SetWindow(CCadWindow* window) { m_window = window; }
    void SetOrigin(double x, double y) {
        m_originX = x;
        m_originY = y;
    }
    void SetLayer(std::int16_t layer) { m_layer = layer; }
    void SetPenAndLineType(std::int32_t pen, std::int16_t lineType) {
        m_pen = pen;
        m_lineType = lineType;
    }
    void SetGroupName(const char* name);
    // Written into every cell of the row / column; calls outside the table do nothing.
    void SetRowHeight(int row, double height);
    void SetColumnWidth(int column, double width);
    // The text (at most 255 characters) and all six font values.
    void SetCell(int row, int column, const char* text, const tCellFont& font);
    // Read from cell (row, 0) / (0, column); 0 outside the table.
    double GetRowHeight(int row) const;
    double GetColumnWidth(int column) const;

    // Adds the frame lines and texts to the window's drawing; nothing without a window.
    void Draw();

    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_columns; }
    const tTableCell& GetCell(int row, int column) const { return m_cells[Index(row, column)]; }
    // The scale of the last drawing.
    double GetScale() const { return m_scale; }
    const std::string& GetGroupName() const { return m_groupName; }

    std::uint8_t m_drawFrame = 1;

private:
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(column);
    }
    bool Valid(int row, int column) const {
        return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
    }
    double WidthBefore(int column) const;
    void AddFrameLine(double x1, double y1, double x2, double y2);
    void DrawCellText(int row, int column);

    CCadWindow* m_window = nullptr;
    double m_originX = 0;
    double m_originY = 0;
    std::int16_t m_lineType = 0;
    std::int16_t m_layer = 0;
    std::vector<tTableCell> m_cells;
    int m_rows;
    int m_columns;
    double m_scale = 1.0;
    std::int32_t m_pen = 0;
    std::string m_groupName;
};

// What the coordinate table reads of the drawing's defaults.
struct tCoordTableDrawing {
    double scale = 1;
    double unitFactor = 1;
    bool paperMode = false;
    bool northEast = false;
    bool negate = false;
    // Outside paper mode with the north-east flag, values are written northing first.
    bool NorthingFirst() const { return !paperMode && northEast; }
};
CAD_EXPORT tCoordTableDrawing cadCoordTableDrawingOf(CCadWindow& window);

// A column of the dialog's grid as the table takes it.
struct tCoordTableColumn {
    std::string title;
    UINT format = 0;  // DT_ flags of the heading cell
    int pixelWidth = 75;
};

// Lays the entries out as a table for the window: a heading row from the
// columns (three, or four with the extra column) and a row per entry, sized
// and lettered from the window's text defaults; pen and layer are the
// window's current ones.
CAD_EXPORT std::unique_ptr<CCoordTable2> cadLayoutCoordTable(CCadWindow& window,
                                                             const std::vector<tCoordTableColumn>& columns,
                                                             const std::vector<CoordEl>& entries,
                                                             int decimals, bool drawFrame);
