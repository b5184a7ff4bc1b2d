// The road reports' printer names printed to a PDF file through the print
// dialog's answer and read back with poppler's tools.
#include "shell/printer_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "pdf_page.h"
#include "platform/ui/modal_answers.h"
#include "shell/same_text.h"

namespace {

// Finds the nth word with exactly this text, counting from 1, or null when there are fewer. The
// count drops only on a match, because the text is compared first. The pointer leads into the
// caller's vector and is good only as long as that is unchanged.
const tPdfWord* PrintedWord(const std::vector<tPdfWord>& words, const std::string& text, int nth = 1) {
    for (const tPdfWord& word : words)
        if (word.text == text && --nth == 0)
            return &word;
    return nullptr;
}

class PrinterOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Queued answers are shared by the whole program, so they are cleared before and after
        // each test; one left over would answer another test's dialog.
        uiClearAnswers();
        m_pdf = (std::filesystem::temp_directory_path() / ("printer_output_" + std::to_string(::getpid()) + ".pdf"))
                    .string();
    }
    void TearDown() override {
        uiClearAnswers();
        std::filesystem::remove(m_pdf);
    }
    std::string m_pdf;
};

TEST_F(PrinterOutputTest, TwoTablesWithTheirOwnColumnsTitleAndPageNumberLandWhereAsked) {
    PrinterOutput out("Speed Profile");
    // The answer must be queued before Setup, which takes both the button and the output path from
    // it.
    uiQueueAnswer(IDOK, m_pdf);
    ASSERT_TRUE(out.Setup());
    out.SetMargins(15, 20, 25, 20);
    out.SetPageFooter("Page ", "Arial", 8);
    out.SetFont("Arial", 12, FW_BOLD, false, true);
    out.PrintHeading(0, "Speed Profile");
    out.SetFont("Arial", 8, 400, false, false);

    // The first margin is the top and the third the left, in millimetres: column positions count
    // from 80 here and from 130 in the second table.
    out.SetMargins(26, 20, 80, 20);
    out.PrintText(0, 74, "Lanes");
    out.SetColumn(1, 0, 10, "No", nullptr, nullptr, false, 0);
    out.SetColumn(2, 10, 15, "Chainage", "from", nullptr, true, 3);
    out.SetColumn(3, 25, 15, "Chainage", "upto", nullptr, true, 3);
    out.PrintHeadings();
    out.SetCellText(1, "1");
    out.SetCellNumber(2, 120.5);
    out.SetCellNumber(3, 480.25);
    out.EndRow();
    out.EndTable();

    // Starts the second table afresh. Only columns 1 and 2 are set again below, so a third column
    // carried over would print its "upto" heading once more.
    out.NewBlock();
    out.SetMargins(26, 20, 130, 20);
    out.PrintText(0, 119, "Vehicle");
    out.SetColumn(1, 0, 45, "Property", nullptr, nullptr, false, 0);
    out.SetColumn(2, 45, 15, "Value", nullptr, nullptr, true, 3);
    out.PrintHeadings();
    out.SetCellText(1, "Power");
    out.SetCellNumber(2, 7.0);
    out.EndRow();
    out.EndTable();
    ASSERT_NE(out.GetDC(), nullptr);
    // The document must be ended before its pages are read back.
    out.EndDocument();

    const std::vector<tPdfWord> words = PdfWords(m_pdf, 1);
    ASSERT_FALSE(words.empty());
    const tPdfWord* title = PrintedWord(words, "Speed");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->yMin, 15, 1.0);
    // The footer's number after its text, 10 mm above the bottom of A4.
    const tPdfWord* page = PrintedWord(words, "Page");
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->yMin, 297 - 10, 1.5);
    ASSERT_NE(PrintedWord(words, "1"), nullptr);
    // Numbers end inside their column's right edge with the column's decimals.
    const tPdfWord* from = PrintedWord(words, "120.500");
    const tPdfWord* upto = PrintedWord(words, "480.250");
    ASSERT_NE(from, nullptr);
    ASSERT_NE(upto, nullptr);
    // Column 2 starts at 10 and is 15 wide, so its right edge is 80 + 25 = 105; the number ends
    // half a millimetre inside it, at 104.5.
    EXPECT_NEAR(from->xMax, 80 + 25 - 0.5, 0.5);
    EXPECT_NEAR(upto->xMax, 80 + 40 - 0.5, 0.5);
    // The second table has only its own two columns: no third heading again.
    EXPECT_EQ(PrintedWord(words, "upto", 2), nullptr);
    const tPdfWord* property = PrintedWord(words, "Property");
    const tPdfWord* value = PrintedWord(words, "7.000");
    ASSERT_NE(property, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(property->xMin, 130 + 0.5, 0.5);
    EXPECT_NEAR(value->xMax, 130 + 60 - 0.5, 0.5);
    // Positions grow down the page, so the second table's heading lies below the first table's
    // row.
    EXPECT_GT(property->yMin, upto->yMin);
}

TEST_F(PrinterOutputTest, ACancelledSetUpPrintsNothing) {
    PrinterOutput out("Speed Profile");
    // The path is given even with the cancel, so a file made in spite of it would be found below.
    uiQueueAnswer(IDCANCEL, m_pdf);
    EXPECT_FALSE(out.Setup());
    // Printing calls after a cancelled set-up must be accepted and do nothing, so a report need
    // not guard each one.
    out.PrintHeading(0, "Speed Profile");
    out.EndDocument();
    EXPECT_EQ(out.GetDC(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_pdf));
}

TEST(SameTextTable, OnlyTheSameBytesAreTheSameText) {
    struct Case {
        const char* text;
        const char* string;
        int same;
    } const cases[] = {
        {"Path1", "Path1", 1}, {"Path1", "path1", 0}, {"Path1", "Path1 ", 0}, {"Path", "Path1", 0},
        {"", "", 1},           {"", "A", 0},          {nullptr, "", 0},        {nullptr, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + " / " + (c.string ? c.string : "(null)"));
        EXPECT_EQ(SameText(c.text, c.string), c.same);
        // Both orders are tried, so a null on either side is covered: null matches null but not
        // the empty text.
        EXPECT_EQ(SameText(c.string, c.text), c.same);
    }
}

}  // namespace
