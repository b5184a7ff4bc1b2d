// A 10,000-row check report printed to a PDF file through the report printer,
// beside QPainter drawing the same texts and rules onto a QPdfWriter of the
// same paper and resolution. Target: a ratio of 1.5 or less.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/report_printer.h"
#include "platform/gdi/reference_pdf.h"
#include "platform/ui/modal_answers.h"
#include "report_printer_fixture.h"

namespace {

constexpr int kReportPrinterRows = 10000;
constexpr int kReportPrinterRounds = 5;
constexpr int kResolution = 600;

// The OK and the file name are queued before StartPrinting, since nobody is there to answer a
// dialog; if it returns false, nothing is printed.
void PrintThroughReportPrinter(const std::string& pdf) {
    CReportPrinter printer("Minimum Cover Report");
    uiQueueAnswer(IDOK, pdf);
    if (printer.StartPrinting(nullptr, 1))
        PrintCheckReport(printer, kReportPrinterRows);
}

// The same page layout drawn straight: rules, heads, cells, column lines and page numbers.
void PrintThroughPainter(const std::string& pdf) {
    // Integer arithmetic: 8 * 600 / 72 gives 66 units for 8 points.
    tReferencePdf painter(pdf, kResolution, 8 * kResolution / 72);
    // Cuts off the fraction: mm(25) is 590 and mm(0.1) is 2, at 600 units to the inch.
    const auto mm = [](double v) { return static_cast<int>(v * kResolution / 25.4); };
    const int h = painter.LineHeight(), ascent = painter.Ascent();
    const int left = mm(25), top = mm(20), textHeight = painter.Height() - mm(40);
    const int right = left + mm(160);
    const int heavy = mm(0.25), light = mm(0.1);
    const int indent = mm(0.5);
    // y and tableTop are measured down from the top margin, not from the paper's edge; top is
    // added on drawing.
    int y = 0, tableTop = 0, page = 1;
    const auto rule = [&](int at, int pen) { painter.Line(left, top + at, right, top + at, pen); };
    const auto head = [&] {
        // Remembered for columnLines, which starts its lines at the head of the table on the
        // current page.
        tableTop = y;
        rule(y, heavy);
        for (int line = 0; line < 3; ++line)
            for (const tCheckReportColumn& column : kCheckReportColumns)
                painter.Text(left + mm(column.x) + indent, top + y + line * h + ascent,
                             column.headings[line]);
        // Steps over the three heading lines, so a caller finds y at the first row.
        y += 3 * h;
        rule(y, heavy);
    };
    const auto columnLines = [&](int bottom) {
        painter.Line(left, top + tableTop, left, top + bottom, heavy);
        // Starts at 1 since the first column's left side is the heavy border just drawn.
        for (int c = 1; c < 5; ++c)
            painter.Line(left + mm(kCheckReportColumns[c].x), top + tableTop,
                         left + mm(kCheckReportColumns[c].x), top + bottom, light);
        painter.Line(right, top + tableTop, right, top + bottom, heavy);
    };
    const auto pageNumber = [&] {
        painter.Text(painter.Width() / 2, painter.Height() - mm(10), "Page " + std::to_string(page));
    };
    painter.Text(left + mm(60), top + ascent, "Minimum Cover Report");
    y = 2 * h;
    head();
    char text[64];
    for (int row = 1; row <= kReportPrinterRows; ++row) {
        char name[32];
        double values[4];
        CheckReportRow(row, name, values);
        painter.Text(left + indent, top + y + ascent, name);
        // values[c] belongs to column c + 1, as column 0 holds the name.
        for (int c = 0; c < 4; ++c) {
            std::snprintf(text, sizeof text, "%.*f", kCheckReportColumns[c + 1].decimals, values[c]);
            // Numbers are set flush right: the text starts its own width before the column's right
            // edge less the indent.
            const int end =
                left + mm(kCheckReportColumns[c + 1].x + kCheckReportColumns[c + 1].width) - indent;
            painter.Text(end - painter.TextWidth(text), top + y + ascent, text);
        }
        const int bottom = y + h;
        // Breaks when the next row's bottom, y + 2h, would reach the end of the text area. With h
        // 90 and textHeight 1000, the row at y 820 is the last on its page: 820 + 180 = 1000.
        if (y + 2 * h >= textHeight) {
            // Column lines, closing rule and number go on before NewPage, since they belong to the
            // page being left and use its tableTop and page count.
            columnLines(bottom);
            rule(bottom, heavy);
            pageNumber();
            painter.NewPage();
            ++page;
            y = 0;
            head();
        } else {
            rule(bottom, light);
            y += h;
        }
    }
    // Covers the rule that the last row, or a fresh head, left at this y, and closes the table.
    rule(y, heavy);
    columnLines(y);
    pageNumber();
}

void BM_ReportAgainstPainter(benchmark::State& state) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string folder = (std::filesystem::temp_directory_path() / "report_printer_bench").string();
    std::filesystem::create_directories(folder);
    const std::string ours = folder + "/report.pdf";
    const std::string theirs = folder + "/painter.pdf";
    // Once beforehand: the program's application object, fonts and PDF engine made.
    PrintThroughReportPrinter(ours);
    for (auto _ : state) {
        std::vector<double> reports, painters;
        AlternateRounds(
            kReportPrinterRounds,
            [&] { reports.push_back(1e3 * Seconds([&] { PrintThroughReportPrinter(ours); })); },
            [&] { painters.push_back(1e3 * Seconds([&] { PrintThroughPainter(theirs); })); });
        state.counters["report_ms"] = Median(reports);
        state.counters["painter_ms"] = Median(painters);
        state.counters["ratio"] = Median(reports) / Median(painters);
        state.counters["report_kB"] = static_cast<double>(std::filesystem::file_size(ours)) / 1e3;
        state.counters["painter_kB"] = static_cast<double>(std::filesystem::file_size(theirs)) / 1e3;
    }
    uiClearAnswers();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReportAgainstPainter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
