#pragma once
// PrinterOutput: the road dialogs' printed reports, by the names they print
// with. Every call is the report printer's; nothing is printed here.

#include "core/report_printer.h"

class CDC;
class CWnd;

class PrinterOutput {
public:
    explicit PrinterOutput(const char* documentName) : m_printer(documentName) {}

    // The print dialog and the first portrait page; false when cancelled.
    bool Setup(CWnd* parent = nullptr) { return m_printer.StartPrinting(parent, 1); }
    void SetMargins(double top, double bottom, double left, double right) {
        m_printer.SetMargins(top, bottom, left, right);
    }
    // The page number after text, centred 10 mm above the bottom edge.
    void SetPageFooter(const char* text, const char* faceName, int points) {
        m_printer.SetPageNumbering(kFooterDistance, text, 1, faceName, points, 0);
    }
    // weight as a font's: FW_BOLD and above is bold.
    void SetFont(const char* faceName, int points, int weight, bool italic, bool underline) {
        m_printer.SetFont(faceName, points, 0, weight >= FW_BOLD, italic, underline, FALSE);
    }
    void PrintHeading(double y, const char* text) { m_printer.PrintCentred(y, text); }
    // x and y in millimetres; kCurrent for the current position.
    void PrintText(double x, double y, const char* text) { m_printer.PrintAt(x, y, text); }
    // column from 1; a number column prints its values with decimals.
    void SetColumn(int column, double x, double width, const char* heading1, const char* heading2,
                   const char* heading3, bool number, int decimals) {
        m_printer.SetColumn(column, x, width, heading1, heading2, heading3, number ? 'N' : 'C', decimals);
    }
    // The table head at the current line.
    void PrintHeadings() { m_printer.PrintHeadings(); }
    void NewLine() { m_printer.NewLine(); }
    void SetCellText(int column, const char* text) { m_printer.PrintColumnText(column, text); }
    void SetCellNumber(int column, double value) { m_printer.PrintColumnValue(column, value); }
    void EndRow() { m_printer.EndRow(); }
    void EndTable() { m_printer.EndTable(); }
    // A new table: the columns of the last one are forgotten.
    void NewBlock() { m_printer.ClearColumns(); }
    CDC* GetDC() const { return m_printer.GetPrinterDC(); }
    // Millimetres from the paper's left and top edges as the context's
    // coordinates, for what is drawn on it.
    RECT PaperRect(double left, double top, double right, double bottom) const {
        return {m_printer.MMToPrintableX(left), m_printer.MMToPrintableY(top), m_printer.MMToPrintableX(right),
                m_printer.MMToPrintableY(bottom)};
    }
    void EndDocument() { m_printer.EndPrinting(); }

    static constexpr double kCurrent = CReportPrinter::kCurrentLine;

private:
    static constexpr double kFooterDistance = 10;

    CReportPrinter m_printer;
};
