#pragma once
// CReportPrinter: titled tables printed straight to a printer, for one print
// job. The user picks the printer in the print dialog; the caller places a
// title, defines up to 23 columns with three heading lines each and prints
// row after row. Pages break with the table head repeated; header, footer and
// page-number lines go on every page. Every length a caller passes is
// millimetres on the paper. Until StartPrinting has a printer every call does
// nothing (or answers 0).

#include <array>
#include <memory>
#include <string>

#include "platform/gdi/gdi_defs.h"

class CDC;
class CFont;
class CPen;
class CPrintDialog;
class CWnd;

class CReportPrinter {
public:
    static constexpr int kMaxColumns = 23;
    static constexpr int kLineSlots = 5;
    // PrintAt's x after the last text, and its y values of the next and the
    // current line.
    static constexpr double kAfterLastText = -2;
    static constexpr double kNextLine = -1;
    static constexpr double kCurrentLine = -2;

    explicit CReportPrinter(const char* documentName);
    ~CReportPrinter();
    CReportPrinter(const CReportPrinter&) = delete;
    CReportPrinter& operator=(const CReportPrinter&) = delete;

    // The print dialog over parent, then the document and its first page in
    // orientation (1 portrait, 2 landscape); false when cancelled, without a
    // printer, or when the printer cannot start (reported).
    bool StartPrinting(CWnd* parent, int orientation);
    // Margins from the paper's edges; the current position goes to the top left.
    void SetMargins(double top, double bottom, double left, double right);
    // alignment: 0 left margin, 1 centred between the margins, 2 right margin.
    // style: 1 bold, 2 italic, 4 underline, 8 strike-out (one of them).
    void SetPageNumbering(double distance, const char* prefix, int alignment, const char* faceName, int points,
                          int style);
    // line 1 to 5; distance from the top (headers) or bottom (footers) edge.
    void SetHeaderLine(int line, double distance, const char* text, int alignment, const char* faceName, int points,
                       int style);
    void SetFooterLine(int line, double distance, const char* text, int alignment, const char* faceName, int points,
                       int style);
    // escapement in tenths of a degree.
    void SetFont(const char* faceName, int points, int escapement, BOOL bold, BOOL italic, BOOL underline,
                 BOOL strikeOut);

    // x right of the left margin (kAfterLastText: after the last text), y
    // below the top margin (kNextLine, kCurrentLine); a y of 0 or more makes
    // that line the current one.
    void PrintAt(double x, double y, const char* text);
    void PrintAtCurrentLine(double x, const char* text);
    void PrintCentred(double y, const char* text);
    void PrintRight(double y, const char* text);
    // The next line, or a new page when the line after it would not fit.
    void NewLine();
    void NewPage();

    void ClearColumns();
    // column 1 to 23 (others ignored), x from the left margin; kind 'C' text,
    // 'F', 'L' or 'N' numbers; a null heading is empty.
    void SetColumn(int column, double x, double width, const char* heading1, const char* heading2,
                   const char* heading3, char kind, int decimals);
    void SetColumnPosition(int column, double x, double width);
    // The table head at the current line: a rule, three heading lines, a rule.
    void PrintHeadings();
    // On the current line, 0.5 mm inside the column: numbers' kinds end at
    // its right edge, texts start at its left edge.
    void PrintColumnText(int column, const char* text);
    // "%.*f" with the column's decimals, ending 0.5 mm inside its right edge.
    void PrintColumnValue(int column, double value);
    void PrintInColumn(int column, double y, const char* text);
    void PrintRightInColumn(int column, double y, const char* text);
    void PrintCentredInColumn(int column, double y, const char* text);
    // The rule under the row and the next row, or the page broken and the
    // head printed again.
    void EndRow();
    void EndTable();
    // The last page's lines, the end of the page and of the document.
    void EndPrinting();

    CDC* GetPrinterDC() const;
    int GetPageNumber() const;
    // The current line from the paper's top edge, millimetres.
    double GetCurrentY() const;
    int GetLineHeight();
    double GetLineHeightMM();
    int GetLinesLeft();
    int GetLinesPerPage();
    int GetLinesPerTextArea();
    int GetCharWidth() const;
    double GetCharWidthMM() const;
    int GetCharsPerLine() const;
    int GetTextWidth(const char* text) const;
    double GetTextWidthMM(const char* text) const;
    int GetFontSize() const;
    TEXTMETRIC GetTextMetrics() const;
    double GetPenWidth() const;
    void GetMargins(double* top, double* bottom, double* left, double* right) const;
    // The area inside the margins, millimetres from the paper's top and left edges.
    void GetTextArea(double* top, double* bottom, double* left, double* right) const;
    void GetTextAreaSize(double* height, double* width) const;
    // Device units.
    void GetUnprintableMargins(int* left, int* top, int* right, int* bottom) const;
    void GetPrintableSize(int* width, int* height) const;
    int MMToDeviceX(double mm) const;
    int MMToDeviceY(double mm) const;
    double DeviceToMMX(int units) const;
    double DeviceToMMY(int units) const;
    // A distance from the paper's left or top edge as a device coordinate,
    // for callers that draw on the printer context themselves.
    int MMToPrintableX(double mm) const;
    int MMToPrintableY(double mm) const;

private:
    struct tFontChoice {
        std::string faceName = "Arial";
        int points = 10;
        int escapement = 0;
        bool bold = false, italic = false, underline = false, strikeOut = false;
    };
    struct tPageLine {
        std::string text;
        double distance = 0;
        int alignment = 0;
        std::string faceName;
        int points = 0;
        int style = 0;
    };
    struct tColumn {
        int x = 0, width = 0;
        std::array<std::string, 3> headings;
        char kind = 0;
        int decimals = 0;
    };

    enum class tCellAlign { left, right, centre };

    bool Printing() const { return m_dc != nullptr && m_started; }
    void ReadDeviceCaps();
    // Device units from the paper's edges, falling back to the unprintable parts.
    void ApplyMargins(int top, int bottom, int left, int right);
    // StartPage's answer: above 0 when the page started.
    int BeginPrinterPage();
    int EndPrinterPage();
    // The page's lines and its end; false (and the job abandoned) when the printer refused it.
    bool FinishPage();
    void Abandon();
    void SelectPageLineFont(const tPageLine& line, bool styled, std::unique_ptr<CFont>& holder);
    void SetPenWidth(double mm);
    // Points in device units from the margins.
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawTableRule(int y, double penWidth);
    // Device units from the margins: x kept off the unprintable part, y made
    // the current line within the paper.
    int ClampX(int x) const;
    int LineAt(int y);
    // A PrintAt y as the device line it prints on.
    int ResolveY(double y);
    void DrawTextAt(int x, int y, const std::string& text);
    void PrintAligned(int alignment, double y, const char* text);
    // x from the left margin for a page line's alignment, in the selected font.
    int AlignedX(int alignment, const std::string& text) const;
    bool ColumnSet(int column) const;
    int ColumnRight(int column) const;
    void PrintInCell(int column, int y, tCellAlign align, int indent, const std::string& text);
    void PrintTableHead();
    void DrawColumnLines();
    void PrintPageLines();
    void PrintPageLine(const tPageLine& line, int paperY, bool styled);
    void SetPageLine(std::array<tPageLine, kLineSlots>& lines, bool& flag, int line, double distance,
                     const char* text, int alignment, const char* faceName, int points, int style);

    std::unique_ptr<CPrintDialog> m_dialog;
    std::unique_ptr<CDC> m_dc;
    std::string m_documentName;
    int m_marginTop = 0, m_marginBottom = 0, m_marginLeft = 0, m_marginRight = 0;
    int m_resolutionY = 0, m_resolutionX = 0;
    int m_paperWidth = 0, m_paperHeight = 0;
    int m_unprintableLeft = 0, m_unprintableTop = 0, m_unprintableRight = 0, m_unprintableBottom = 0;
    int m_textTop = 0, m_textHeight = 0;
    int m_currentY = 0, m_endX = 0;
    bool m_started = false;
    int m_penWidth = 0;
    int m_pageNumber = 1;
    TEXTMETRIC m_metrics{};
    tFontChoice m_fontChoice;
    std::unique_ptr<CFont> m_font;
    std::unique_ptr<CPen> m_pen;
    int m_textOffset = 0;
    int m_tableTop = 0, m_tableBottom = 0;
    std::array<tPageLine, kLineSlots> m_headers, m_footers;
    bool m_hasHeaders = false, m_hasFooters = false;
    std::array<tColumn, kMaxColumns + 1> m_columns;
    int m_columnCount = 0;
    bool m_numbering = false;
    tPageLine m_pageNumbering;
};
