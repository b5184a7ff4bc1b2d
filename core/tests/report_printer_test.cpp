// Reports printed to a PDF file through the print dialog's answer, read back
// with poppler's tools.
#include "core/report_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "pdf_page.h"
#include "platform/ui/modal_answers.h"
#include "report_printer_fixture.h"
#include "report_printer_errors.h"
#include "test_folder.h"

namespace {

// PdfPageSize gives points, 72 to the inch, and its sizes are multiplied by this. The words'
// positions are compared with millimetres as they come.
constexpr double kMMPerPoint = 25.4 / 72;

// The lone "-" makes pdftotext write to its standard output, which comes back as one text for all
// pages.
std::string ReportPdfText(const std::string& pdf) {
    return PdfToolOutput("pdftotext '" + pdf + "' -");
}

// Gives the first word that equals the text in full, or null. The pointer leads into the caller's
// vector, so that vector must be kept for as long as the word is read.
const tPdfWord* ReportWord(const std::vector<tPdfWord>& words, const std::string& text) {
    for (const tPdfWord& word : words)
        if (word.text == text)
            return &word;
    return nullptr;
}

// Clearing before and after keeps a queued answer or a noted dialog of one test out of the next.
// The tests count the noted dialogs, so a leftover would upset them.
class ReportPrinterTest : public ::testing::Test {
protected:
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }

    // A printer started on a PDF file of the folder.
    bool Start(CReportPrinter& printer, const std::string& name, int orientation = 1) {
        // The answer has to be queued before StartPrinting, which opens the print dialog and takes
        // it from the queue. The path in the answer is the file printed to. Orientation 1 is
        // upright and 2 is sideways.
        uiQueueAnswer(IDOK, folder.Path(name));
        return printer.StartPrinting(nullptr, orientation);
    }

    TestFolder folder;
};

// Prints enough rows to need a second page, then checks each page's number and table head by
// position, and the rows by the order of the text.
TEST_F(ReportPrinterTest, ALongTableRepeatsItsHeadAndNumbersEveryPageCentredAboveTheBottom) {
    CReportPrinter printer("Minimum Cover Report");
    ASSERT_TRUE(Start(printer, "cover.pdf"));
    const int rows = 150;
    PrintCheckReport(printer, rows);

    const std::string pdf = folder.Path("cover.pdf");
    const tPdfPageSize size = PdfPageSize(pdf);
    // With one page the checks of a repeated head would never run.
    ASSERT_GE(size.pages, 2);
    const double width = size.width * kMMPerPoint;
    const double height = size.height * kMMPerPoint;
    for (int page = 1; page <= size.pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::vector<tPdfWord> words = PdfWords(pdf, page);
        const tPdfWord* label = ReportWord(words, "Page");
        // A bare whole number can only be the page's: the values in the table all carry decimals
        // and the row names start with L.
        const tPdfWord* number = ReportWord(words, std::to_string(page));
        ASSERT_NE(label, nullptr);
        ASSERT_NE(number, nullptr);
        // Centred between the margins of 25 and 20 mm, its top 10 mm above the bottom edge.
        EXPECT_NEAR((label->xMin + number->xMax) / 2, 25 + (width - 45) / 2, 0.5);
        EXPECT_NEAR(label->yMin, height - 10, 0.8);
        // The head at the top of the table on every page, under the title on the first.
        const tPdfWord* heading = ReportWord(words, "Link");
        ASSERT_NE(heading, nullptr);
        // The first column starts at the left margin of 25 mm and its text half a millimetre
        // further in.
        EXPECT_NEAR(heading->xMin, 25 + 0.5, 0.2);
        // On the first page the title pushes the head down, so only the later pages have it at the
        // top margin of 20 mm.
        if (page > 1) {
            EXPECT_NEAR(heading->yMin, 20, 0.8);
        }
        EXPECT_NE(ReportWord(words, "Minimum"), nullptr);
    }
    EXPECT_EQ(ReportWord(PdfWords(pdf, 2), "Minimum Cover Report"), nullptr);

    // Every row once, in order.
    const std::string text = ReportPdfText(pdf);
    // Each search starts just after the last hit, so a row out of order is not found. The second
    // search from there catches a row printed twice, for instance on both sides of a page break.
    // The names have a fixed length, so none is the beginning of another.
    std::size_t at = 0;
    for (int row = 1; row <= rows; ++row) {
        char name[32];
        double values[4];
        CheckReportRow(row, name, values);
        const std::size_t found = text.find(name, at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found + 1;
        EXPECT_EQ(text.find(name, at), std::string::npos) << name;
    }
}

// Row 1 holds 1.5, -0.25, 10 and 0.6, row 2 holds 3, -0.5, 20 and 0.6; the column's decimals make
// 1.5 into "1.500" and 20 into "20.00".
TEST_F(ReportPrinterTest, NumbersEndHalfAMillimetreInsideTheirColumnWithTheColumnsDecimals) {
    CReportPrinter printer("Cells");
    ASSERT_TRUE(Start(printer, "cells.pdf"));
    PrintCheckReport(printer, 2);

    const std::vector<tPdfWord> words = PdfWords(folder.Path("cells.pdf"), 1);
    // The right edge is counted from the left margin: the second column is 40 + 30 = 70, so
    // "1.500" has to end at 25 + 70 - 0.5 = 94.5 mm on the paper.
    struct Case {
        const char* text;
        double columnRight;
    } cases[] = {{"1.500", 70}, {"3.000", 70}, {"-0.250", 100}, {"-0.500", 100}, {"20.00", 130}, {"0.6", 160}};
    for (const Case& c : cases) {
        const tPdfWord* word = ReportWord(words, c.text);
        ASSERT_NE(word, nullptr) << c.text;
        EXPECT_NEAR(word->xMax, 25 + c.columnRight - 0.5, 0.15) << c.text;
    }
    const tPdfWord* name = ReportWord(words, "L00001");
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->xMin, 25 + 0.5, 0.15);
}

// Columns 0 and 24 lie outside the range and leave no trace, neither as a heading nor when text is
// sent to them. Column 2 is inside the range but was never set, so its text is dropped as well.
TEST_F(ReportPrinterTest, AColumnBeyondTheTwentyThirdIsIgnored) {
    CReportPrinter printer("Columns");
    ASSERT_TRUE(Start(printer, "columns.pdf"));
    printer.SetMargins(20, 20, 25, 20);
    printer.SetColumn(1, 0, 40, "Kept", nullptr, nullptr, 'C', 0);
    printer.SetColumn(24, 40, 40, "Ghost", nullptr, nullptr, 'C', 0);
    printer.SetColumn(0, 40, 40, "Nought", nullptr, nullptr, 'C', 0);
    printer.PrintHeadings();
    printer.PrintColumnText(24, "Phantom");
    printer.PrintColumnText(2, "Missing");
    printer.PrintColumnText(1, "Row");
    printer.EndRow();
    printer.EndTable();
    printer.EndPrinting();

    const std::string text = ReportPdfText(folder.Path("columns.pdf"));
    EXPECT_NE(text.find("Kept"), std::string::npos);
    EXPECT_NE(text.find("Row"), std::string::npos);
    for (const char* absent : {"Ghost", "Nought", "Phantom", "Missing"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    // The rules end at the only column's right edge.
    const tGreyPage picture = Rasterise(folder.Path("columns.pdf"), 100);
    ASSERT_GT(picture.width, 0);
    const double dotsPerMM = 100 / 25.4;
    const int ruleY = static_cast<int>(20 * dotsPerMM);
    EXPECT_TRUE(picture.DarkNear(static_cast<int>(64 * dotsPerMM), ruleY));
    EXPECT_FALSE(picture.DarkNear(static_cast<int>(70 * dotsPerMM), ruleY));
}

// The two margins of one direction fall back together, and the other direction keeps what was
// asked. Half the width on each side leaves nothing to print on, so left and right fall back while
// top and bottom stay at 20.
TEST_F(ReportPrinterTest, MarginsThatFillThePaperFallBackToTheUnprintableParts) {
    CReportPrinter printer("Margins");
    ASSERT_TRUE(Start(printer, "margins.pdf"));
    int left = 0, top = 0, right = 0, bottom = 0;
    printer.GetUnprintableMargins(&left, &top, &right, &bottom);
    int printableWidth = 0, printableHeight = 0;
    printer.GetPrintableSize(&printableWidth, &printableHeight);
    // The whole paper is the printable part and the unprintable strips on both sides of it; the
    // cases are built from this, so they hold for whatever paper the printer reports.
    const double width = printer.DeviceToMMX(printableWidth + left + right);
    const double height = printer.DeviceToMMY(printableHeight + top + bottom);
    const double fallLeft = printer.DeviceToMMX(left), fallRight = printer.DeviceToMMX(right);
    const double fallTop = printer.DeviceToMMY(top), fallBottom = printer.DeviceToMMY(bottom);
    // The fields stand in the order SetMargins and GetMargins use: top, bottom, left, right.
    // GetUnprintableMargins above goes left, top, right, bottom.
    struct Case {
        double top, bottom, left, right;
        double wantTop, wantBottom, wantLeft, wantRight;
    } cases[] = {
        {20, 20, 25, 20, 20, 20, 25, 20},
        {20, 20, width / 2, width / 2, 20, 20, fallLeft, fallRight},
        {20, 20, width - 5, 10, 20, 20, fallLeft, fallRight},
        {height / 2, height / 2 + 1, 25, 20, fallTop, fallBottom, 25, 20},
        {0, -3, 0, -1, fallTop, fallBottom, fallLeft, fallRight},
    };
    for (const Case& c : cases) {
        printer.SetMargins(c.top, c.bottom, c.left, c.right);
        double t = 0, b = 0, l = 0, r = 0;
        printer.GetMargins(&t, &b, &l, &r);
        // A margin can only come back as a whole number of device dots, so one dot is allowed,
        // with a hundredth more for the arithmetic.
        const double unit = printer.DeviceToMMX(1) * 1.01;
        EXPECT_NEAR(t, c.wantTop, unit) << c.left << " " << c.right;
        EXPECT_NEAR(b, c.wantBottom, unit);
        EXPECT_NEAR(l, c.wantLeft, unit);
        EXPECT_NEAR(r, c.wantRight, unit);
        // Setting the margins also moves the current line to the new top margin.
        EXPECT_NEAR(printer.GetCurrentY(), t, unit);
    }
    printer.EndPrinting();
}

// One style at a time: a sum of styles is none of them.
TEST_F(ReportPrinterTest, AHeaderLineTakesOneStyleAndASumOfStylesPrintsPlain) {
    // 1 is bold and 2 is italic. 3, which is 1 + 2, and 9 both print plain, so the style is taken
    // as one value and not bit by bit.
    struct Case {
        int style;
        bool bold, italic;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}, {9, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        const std::string name = "style" + std::to_string(c.style) + ".pdf";
        CReportPrinter printer("Styles");
        ASSERT_TRUE(Start(printer, name));
        printer.SetHeaderLine(1, 12, "Heading", 0, "Arial", 10, c.style);
        printer.EndPrinting();
        // The heading is the only text of the document, so the fonts listed by pdffonts are those
        // of the header line alone.
        const std::string fonts = PdfToolOutput("pdffonts '" + folder.Path(name) + "'");
        // Shows that the heading was printed at all; without this, a blank page would pass for
        // plain style.
        EXPECT_NE(ReportPdfText(folder.Path(name)).find("Heading"), std::string::npos);
        EXPECT_EQ(fonts.find("Bold") != std::string::npos, c.bold) << fonts;
        EXPECT_EQ(fonts.find("Italic") != std::string::npos, c.italic) << fonts;
    }
}

// Header and footer distances run from the paper's edges to the top of the text, whatever the
// margins: 12 mm down, and 15 mm up from the bottom. PrintAt counts from the margins instead, so
// (10, 30) stands at 25 + 10 = 35 and 20 + 30 = 50 mm. A sixth header line is ignored.
TEST_F(ReportPrinterTest, HeaderAndFooterLinesStandAtTheirDistancesAndAlignments) {
    CReportPrinter printer("Lines");
    ASSERT_TRUE(Start(printer, "lines.pdf"));
    printer.SetMargins(20, 20, 25, 20);
    printer.SetHeaderLine(1, 12, "Leftwards", 0, "Arial", 10, 0);
    printer.SetHeaderLine(6, 12, "Sixth", 0, "Arial", 10, 0);
    printer.SetFooterLine(5, 15, "Rightwards", 2, "Arial", 10, 1);
    printer.PrintAt(10, 30, "Body");
    // Starts exactly where "Body" ended, without a blank, which is why the two read back as the
    // one word "BodyNext".
    printer.PrintAt(CReportPrinter::kAfterLastText, CReportPrinter::kCurrentLine, "Next");
    printer.EndPrinting();

    const std::string pdf = folder.Path("lines.pdf");
    const double width = PdfPageSize(pdf).width * kMMPerPoint;
    const double height = PdfPageSize(pdf).height * kMMPerPoint;
    const std::vector<tPdfWord> words = PdfWords(pdf, 1);
    const tPdfWord* header = ReportWord(words, "Leftwards");
    const tPdfWord* footer = ReportWord(words, "Rightwards");
    // The text after the last one joins it.
    const tPdfWord* body = ReportWord(words, "BodyNext");
    ASSERT_TRUE(header && footer && body);
    EXPECT_NEAR(header->xMin, 25, 0.2);
    EXPECT_NEAR(header->yMin, 12, 0.8);
    EXPECT_NEAR(footer->xMax, width - 20, 0.2);
    EXPECT_NEAR(footer->yMin, height - 15, 0.8);
    EXPECT_NEAR(body->xMin, 35, 0.2);
    EXPECT_NEAR(body->yMin, 50, 0.8);
    EXPECT_EQ(ReportWord(words, "Sixth"), nullptr);
}

// Lines run on over pages: a page ends when the next line would not fit above
// the bottom margin, and the next page starts at the top margin in the body font again.
TEST_F(ReportPrinterTest, LinesRunOnToNewPagesAtTheTopMarginInTheBodyFont) {
    CReportPrinter printer("Lines");
    ASSERT_TRUE(Start(printer, "run-on.pdf"));
    printer.SetMargins(20, 30, 25, 20);
    // The page number has a much smaller font than the body, so a page that went on in the
    // number's font would show in the height of its rows.
    printer.SetPageNumbering(10, "Page ", 1, "Arial", 6, 0);
    printer.SetFont("Arial", 20, 0, 0, 0, 0, 0);
    // The line height belongs to the font in use, so it is asked for after SetFont and while the
    // printer is still running.
    const double h = printer.GetLineHeightMM();
    const int lines = 70;
    for (int n = 1; n <= lines; ++n)
        printer.PrintAt(0, CReportPrinter::kNextLine, ("Row" + std::to_string(n)).c_str());
    printer.EndPrinting();

    const std::string pdf = folder.Path("run-on.pdf");
    const tPdfPageSize size = PdfPageSize(pdf);
    // Three pages give at least one that both begins and ends at a page break.
    ASSERT_GE(size.pages, 3);
    const double bottomMargin = size.height * kMMPerPoint - 30;
    int expected = 1;
    // Nought means not measured yet; the first row found sets the height that the rest are held
    // to, on every page.
    double firstHeight = 0;
    for (int page = 1; page <= size.pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        // Heights start again on each page, so the last row's place and the first-row mark do too,
        // while the expected row number runs on.
        double last = 0;
        bool first = true;
        for (const tPdfWord& word : PdfWords(pdf, page)) {
            // Leaves out the words of the page number.
            if (word.text.rfind("Row", 0) != 0)
                continue;
            EXPECT_EQ(word.text, "Row" + std::to_string(expected));
            ++expected;
            if (firstHeight == 0)
                firstHeight = word.yMax - word.yMin;
            EXPECT_NEAR(word.yMax - word.yMin, firstHeight, 0.1) << word.text;
            // The first line of a page after the first stands at the top margin.
            if (first && page > 1) {
                EXPECT_NEAR(word.yMin, 20, 0.8);
            }
            if (!first) {
                EXPECT_NEAR(word.yMin - last, h, 0.1);
            }
            // The line fits whole above the bottom margin.
            EXPECT_LT(word.yMin + h, bottomMargin + 0.1) << word.text;
            last = word.yMin;
            first = false;
        }
        // One more line after the last would have crossed the bottom margin, so the page did not
        // end too early. The last page is left out because it ends where the rows do.
        if (page < size.pages) {
            EXPECT_GE(last + 2 * h, bottomMargin - 0.1);
        }
    }
    // The count ends one past the last row, so none is missing at the end.
    EXPECT_EQ(expected, lines + 1);
}

// After the move, column 2 runs from 25 + 60 = 85 to 135 mm with its middle at 110. The three
// placing calls use those edges exactly; PrintColumnText keeps half a millimetre inside, at 134.5.
TEST_F(ReportPrinterTest, TextsPlacedInAColumnOrBetweenTheMarginsStandWhereAsked) {
    CReportPrinter printer("Placing");
    ASSERT_TRUE(Start(printer, "placing.pdf"));
    printer.SetMargins(20, 20, 25, 20);
    printer.SetColumn(1, 0, 40, nullptr, nullptr, nullptr, 'C', 0);
    printer.SetColumn(2, 40, 30, nullptr, nullptr, nullptr, 'N', 2);
    // Moved only: the column keeps its kind and the table its count.
    printer.SetColumnPosition(2, 60, 50);
    // Column 3 was never set, and giving it a position does not make it one: the text sent to it
    // below is not printed.
    printer.SetColumnPosition(3, 0, 10);
    printer.PrintInColumn(2, 10, "Leftish");
    printer.PrintRightInColumn(2, 20, "Rightish");
    printer.PrintCentredInColumn(2, 30, "Middling");
    // Takes no height and prints on the current line, which the call before left at 20 + 30 = 50
    // mm. It stands at the right because the moved column is still of kind 'N'.
    printer.PrintColumnText(2, "Number");
    printer.PrintRight(40, "Flush");
    printer.PrintCentred(50, "Centre");
    printer.PrintInColumn(3, 60, "Beyond");
    printer.EndPrinting();

    const std::string pdf = folder.Path("placing.pdf");
    const double width = PdfPageSize(pdf).width * kMMPerPoint;
    const std::vector<tPdfWord> words = PdfWords(pdf, 1);
    struct Case {
        const char* text;
        // NAN marks the edges a case does not check. It has to be tested with isnan, since NaN
        // compares unequal even to itself.
        double top, left, right, centre;  // the one not NaN is checked
    } cases[] = {
        {"Leftish", 30, 85, NAN, NAN},
        {"Rightish", 40, NAN, 135, NAN},
        {"Middling", 50, NAN, NAN, 110},
        {"Number", 50, NAN, 134.5, NAN},
        {"Flush", 60, NAN, width - 20, NAN},
        {"Centre", 70, NAN, NAN, 25 + (width - 45) / 2},
    };
    for (const Case& c : cases) {
        const tPdfWord* word = ReportWord(words, c.text);
        ASSERT_NE(word, nullptr) << c.text;
        EXPECT_NEAR(word->yMin, c.top, 0.8) << c.text;
        if (!std::isnan(c.left)) {
            EXPECT_NEAR(word->xMin, c.left, 0.15) << c.text;
        }
        if (!std::isnan(c.right)) {
            EXPECT_NEAR(word->xMax, c.right, 0.15) << c.text;
        }
        if (!std::isnan(c.centre)) {
            EXPECT_NEAR((word->xMin + word->xMax) / 2, c.centre, 0.15) << c.text;
        }
    }
    EXPECT_EQ(ReportWord(words, "Beyond"), nullptr);
}

TEST_F(ReportPrinterTest, TheOrientationAskedForIsThePapers) {
    for (int orientation : {1, 2}) {
        const std::string name = "orientation" + std::to_string(orientation) + ".pdf";
        CReportPrinter printer("Orientation");
        ASSERT_TRUE(Start(printer, name, orientation));
        printer.PrintAt(0, 0, "Sheet");
        printer.EndPrinting();
        const tPdfPageSize size = PdfPageSize(folder.Path(name));
        // One comparison serves both papers: wider than high must be true for 2 and false for 1.
        EXPECT_EQ(size.width > size.height, orientation == 2) << size.width << " x " << size.height;
    }
}

TEST_F(ReportPrinterTest, APdfThatCannotBeWrittenIsReportedAndNothingPrints) {
    CReportPrinter printer("Refused");
    // The folder in this path is never made, so the file cannot be opened for writing.
    const std::string pdf = folder.Path("no such folder") + "/refused.pdf";
    uiQueueAnswer(IDOK, pdf);
    EXPECT_FALSE(printer.StartPrinting(nullptr, 1));
    EXPECT_EQ(printer.GetPrinterDC(), nullptr);
    const auto& shown = uiModalRecords();
    // The first record is the print dialog, the second the error box. The assert also guards the
    // reading of shown[1].
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].kind, "MessageBox");
    EXPECT_EQ(shown[1].caption, "Error");
    EXPECT_EQ(shown[1].text, "Unable to print to " + pdf);
    EXPECT_EQ(shown[1].type, MB_OK | MB_ICONERROR);
    // Idle from here: every call does nothing.
    PrintCheckReport(printer, 3);
    // Neither the report nor this call brings up a second message, and an idle printer answers 0.
    EXPECT_EQ(printer.GetLineHeight(), 0);
    EXPECT_EQ(uiModalRecords().size(), 2u);
}

// One page is found cut short when the document ends, many when the next page starts.
TEST_F(ReportPrinterTest, ADiskThatFillsDuringTheJobIsReportedNotPrintedAsWhole) {
    for (int rows : {40, 400}) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        // Also empties the list of shown dialogs, so each round counts its own two: the print
        // dialog and a single error box, however many rows follow the failure.
        uiClearAnswers();
        CReportPrinter printer("Full");
        ASSERT_TRUE(Start(printer, "full" + std::to_string(rows) + ".pdf"));
        {
            // The limit holds until the end of the block. EndPrinting, called at the end of the
            // report, has to fall inside it, since a short document meets the error only there;
            // the checks run with the limit lifted.
            FileSizeLimit full(5000);
            PrintCheckReport(printer, rows);
        }
        const auto& shown = uiModalRecords();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].kind, "MessageBox");
        EXPECT_EQ(shown[1].caption, "Error");
        EXPECT_EQ(shown[1].text, "Insufficient disk space");
        EXPECT_EQ(shown[1].type, MB_OK | MB_ICONERROR);
    }
}

// Cancelling is no error: the dialog itself is the only record, and the report sent afterwards
// adds none.
TEST_F(ReportPrinterTest, ACancelledDialogLeavesThePrinterIdle) {
    CReportPrinter printer("Cancelled");
    uiQueueAnswer(IDCANCEL);
    EXPECT_FALSE(printer.StartPrinting(nullptr, 1));
    PrintCheckReport(printer, 3);
    EXPECT_EQ(printer.GetPrinterDC(), nullptr);
    EXPECT_EQ(printer.GetCurrentY(), 0.0);
    EXPECT_EQ(uiModalRecords().size(), 1u);
}

// Needs no printer or folder, so it stands outside the fixture. The codes are the spooler's
// negative results; -4 gives the text that the full disk test sees in its box.
TEST(ReportPrinterErrors, EachSpoolerErrorHasItsMessage) {
    const std::pair<int, const char*> cases[] = {{-1, "General Printer Error"},
                                                 {-2, "Application terminated printing"},
                                                 {-3, "User terminated printing"},
                                                 {-4, "Insufficient disk space"},
                                                 {-5, "Insufficient memory"}};
    for (const auto& [code, text] : cases)
        EXPECT_STREQ(PrinterErrorText(code), text) << code;
}

}  // namespace
