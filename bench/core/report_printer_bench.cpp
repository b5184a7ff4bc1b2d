// A 10,000-row check report printed to a PDF file through the report printer,
// beside QPainter drawing the same texts and rules onto a QPdfWriter of the
// same paper and resolution. Target: a ratio of 1.5 or less.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/report_printer.h"
#include "platform/ui/modal_answers.h"
#include "report_printer_fixture.h"

namespace {

constexpr int kRows = 10000;
constexpr int kRounds = 5;
constexpr int kResolution = 600;

void PrintThroughReportPrinter(const std::string& pdf) {
    CReportPrinter printer("Minimum Cover Report");
    uiQueueAnswer(IDOK, pdf);
    if (printer.StartPrinting(nullptr, 1))
        PrintCheckReport(printer, kRows);
}

// The same page layout drawn straight: rules, heads, cells, column lines and page numbers.
void PrintThroughPainter(const std::string& pdf) {
    QPdfWriter writer(QString::fromStdString(pdf));
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    const auto mm = [](double v) { return static_cast<int>(v * kResolution / 25.4); };
    QFont body("Arial");
    body.setPixelSize(8 * kResolution / 72);
    QFont footer("Arial");
    footer.setPixelSize(8 * kResolution / 72);
    painter.setFont(body);
    const QFontMetrics metrics(body);
    const int h = metrics.height() + metrics.leading();
    const int left = mm(25), top = mm(20), textHeight = writer.height() - mm(40);
    const int right = left + mm(160);
    const QPen heavy(Qt::black, mm(0.25)), light(Qt::black, mm(0.1));
    const int indent = mm(0.5);
    int y = 0, tableTop = 0, page = 1;
    const auto rule = [&](int at, const QPen& pen) {
        painter.setPen(pen);
        painter.drawLine(left, top + at, right, top + at);
    };
    const auto head = [&] {
        tableTop = y;
        rule(y, heavy);
        for (int line = 0; line < 3; ++line)
            for (const tCheckReportColumn& column : kCheckReportColumns)
                painter.drawText(left + mm(column.x) + indent, top + y + line * h + metrics.ascent(),
                                 QString::fromLatin1(column.headings[line]));
        y += 3 * h;
        rule(y, heavy);
    };
    const auto columnLines = [&](int bottom) {
        painter.setPen(heavy);
        painter.drawLine(left, top + tableTop, left, top + bottom);
        painter.setPen(light);
        for (int c = 1; c < 5; ++c)
            painter.drawLine(left + mm(kCheckReportColumns[c].x), top + tableTop, left + mm(kCheckReportColumns[c].x), top + bottom);
        painter.setPen(heavy);
        painter.drawLine(right, top + tableTop, right, top + bottom);
    };
    const auto pageNumber = [&] {
        painter.setFont(footer);
        painter.drawText(writer.width() / 2, writer.height() - mm(10), QString("Page %1").arg(page));
        painter.setFont(body);
    };
    painter.drawText(left + mm(60), top + metrics.ascent(), "Minimum Cover Report");
    y = 2 * h;
    head();
    char text[64];
    for (int row = 1; row <= kRows; ++row) {
        char name[32];
        double values[4];
        CheckReportRow(row, name, values);
        painter.drawText(left + indent, top + y + metrics.ascent(), QString::fromLatin1(name));
        for (int c = 0; c < 4; ++c) {
            std::snprintf(text, sizeof text, "%.*f", kCheckReportColumns[c + 1].decimals, values[c]);
            const QString shown = QString::fromLatin1(text);
            const int end = left + mm(kCheckReportColumns[c + 1].x + kCheckReportColumns[c + 1].width) - indent;
            painter.drawText(end - metrics.horizontalAdvance(shown), top + y + metrics.ascent(), shown);
        }
        const int bottom = y + h;
        if (y + 2 * h >= textHeight) {
            columnLines(bottom);
            rule(bottom, heavy);
            pageNumber();
            writer.newPage();
            ++page;
            y = 0;
            head();
        } else {
            rule(bottom, light);
            y += h;
        }
    }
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
            kRounds, [&] { reports.push_back(1e3 * Seconds([&] { PrintThroughReportPrinter(ours); })); },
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
