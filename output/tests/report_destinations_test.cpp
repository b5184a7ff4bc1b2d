// One report to the screen, a list file and a PDF "printer" at once.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "output_fixture.h"

namespace {

using ReportDestinations = OutputTest;

// The "-" sends the extracted text to standard output, where the pipe picks it up, with a form
// feed after each page. If the tool cannot run, the text is empty and the callers' page counts
// fail.
std::string PdfText(const std::string& pdf) {
    const std::string command = "pdftotext -layout '" + pdf + "' -";
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // The buffer is not terminated, so exactly the n bytes read are appended; a read of 0 ends
        // the loop.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

// Runs of blanks as one: the text extractor spaces columns its own way.
std::string Squeezed(const std::string& text) {
    // Only blanks are joined; line breaks and form feeds stay, so the text can still be split into
    // pages.
    return std::regex_replace(text, std::regex(" +"), " ");
}

// A separator at the very end adds no empty part: "a\fb\f" gives "a" and "b". Empty text gives no
// parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// Lines per page of the PDF printer for the report font, measured on its own context.
int LinesPerPage(const std::string& scratchPdf) {
    CDC printer;
    printer.CreateDC("PDF", nullptr, scratchPdf.c_str(), nullptr);
    CFont font;
    // The font is made for the printer's context, so that 12 points are scaled to its resolution
    // and not the screen's.
    font.CreatePointFont(120, "Courier New", &printer);
    printer.SelectObject(&font);
    TEXTMETRIC tm;
    printer.GetTextMetrics(&tm);
    POINT page{};
    // This is the height of the whole sheet in device units, margins included; the division drops
    // a part line at the bottom.
    printer.Escape(GETPHYSPAGESIZE, 0, nullptr, &page);
    return page.y / (tm.tmHeight + tm.tmExternalLeading);
}

TEST_F(ReportDestinations, SameLinesOnScreenInTheFileAndOnNumberedPages) {
    const std::string list = Path("report.txt");
    const std::string pdf = Path("report.pdf");
    coreSetDefaultInt("Output", "MaxLines", 100);
    COutputWnd& wnd = MakeWindow();
    uiQueueAnswer(IDOK, "check 2002; check 2003; check 2004; uncheck 2016; type 2010 " + list +
                            "; type 2008 Site report; type 2014 4");
    uiQueueAnswer(IDOK, pdf);  // print set-up: the PDF printer (a new list file is not asked about)
    ASSERT_EQ(wnd.Setup(TRUE), 1);
    ASSERT_TRUE(wnd.IsPrinting());

    const int count = 300;
    std::vector<std::string> lines;
    std::vector<std::string> printed;
    for (int i = 1; i <= count; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "Report line %03d  %8.3f", i, i * 1.25);
        lines.push_back(line);
        wnd.Add(line);
        printed.push_back(Squeezed(line));
    }
    // The print job has to be ended before the PDF is read.
    wnd.Spool();
    EXPECT_FALSE(wnd.IsPrinting());

    // The screen holds the newest maximum-plus-one lines, in order.
    ASSERT_EQ(wnd.GetLineCount(), 101);
    EXPECT_EQ(Lines(wnd), std::vector<std::string>(lines.end() - 101, lines.end()));

    // The file holds every line.
    std::string expectedFile;
    for (const std::string& line : lines)
        expectedFile += line + "\n";
    // Clear empties the screen list too, so the screen lines have to be checked before this.
    wnd.Clear();  // closes the file
    EXPECT_EQ(Read(list), expectedFile);

    // The pages: a heading block with the page number, then lines per page - 12 lines.
    const int perPage = LinesPerPage(Path("scratch.pdf")) - 12;
    // This also keeps the division below from a zero or negative divisor.
    ASSERT_GT(perPage, 10);
    // Rounds up: with 48 lines a page, (300 + 47) / 48 = 7 pages.
    const int pages = (count + perPage - 1) / perPage;
    std::vector<std::string> pageTexts = Split(Squeezed(PdfText(pdf)), '\f');
    // Trailing pages with nothing but blanks and line breaks are not counted.
    while (!pageTexts.empty() && pageTexts.back().find_first_not_of(" \n") == std::string::npos)
        pageTexts.pop_back();
    ASSERT_EQ(static_cast<int>(pageTexts.size()), pages);
    int next = 1;
    for (int p = 0; p < pages; ++p) {
        const std::string& page = pageTexts[p];
        EXPECT_NE(page.find("Page " + std::to_string(4 + p)), std::string::npos) << "page " << p;
        EXPECT_NE(page.find("Site report"), std::string::npos);
        EXPECT_NE(page.find("==========="), std::string::npos);
        const int expected = std::min(perPage, count - next + 1);
        for (int i = 0; i < expected; ++i, ++next) {
            EXPECT_NE(page.find(printed[next - 1]), std::string::npos)
                << printed[next - 1] << " on page " << p;
        }
        // The first line of the next page must be missing from this one, which shows that the
        // break came no later than expected.
        if (next <= count) {
            EXPECT_EQ(page.find(printed[next - 1]), std::string::npos)
                << "page " << p << " holds too many lines";
        }
    }
    // Each break raised the stored page number.
    EXPECT_EQ(wnd.GetPageNumber(), 4 + pages - 1);
    EXPECT_EQ(coreGetJobDefaultInt("Output", "PageNo", 0), 4 + pages - 1);
}

TEST_F(ReportDestinations, CancelledPrintSetUpSwitchesThePrinterOff) {
    COutputWnd& wnd = MakeWindow();
    uiQueueAnswer(IDOK, "check 2003");
    uiQueueAnswer(IDCANCEL);  // print set-up
    EXPECT_EQ(wnd.Setup(FALSE), 1);
    EXPECT_FALSE(wnd.IsPrinting());
    uiClearAnswers();
    // Confirming the dialog unchanged stores what it shows, so the 0 below proves that the
    // cancelled set-up had unticked the printer box.
    uiQueueAnswer(IDOK, "");
    wnd.Setup(FALSE);
    EXPECT_EQ(coreGetDefaultInt("Output", "Printer", -1), 0) << "the next dialog shows printing off";
}

TEST_F(ReportDestinations, NewPageSetupStartsAFreshPage) {
    const std::string pdf = Path("pages.pdf");
    COutputWnd& wnd = MakeWindow();
    uiQueueAnswer(IDOK, "check 2003; check 2015");
    uiQueueAnswer(IDOK, pdf);
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    wnd.Add("first report");
    uiQueueAnswer(IDOK, "");
    // No second print set-up is queued: the job from the first Setup is still open, and the second
    // report goes into the same PDF.
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    wnd.Add("second report");
    wnd.Spool();
    std::vector<std::string> pages = Split(PdfText(pdf), '\f');
    ASSERT_GE(pages.size(), 2u);
    EXPECT_NE(pages[0].find("first report"), std::string::npos);
    EXPECT_NE(pages[1].find("second report"), std::string::npos);
    // The page begun by Setup gets its heading block as well.
    EXPECT_NE(pages[1].find("Page"), std::string::npos);
}

}  // namespace
