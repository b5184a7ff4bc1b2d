#include "database/site/site_dxf_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/ui/modal_answers.h"
#include "site_dxf_written.h"

namespace {

TEST(SiteDxfWriter, RealsAreWrittenAsPrintfWritesThem) {
    for (const double v :
         {0.0, -0.0, 0.0005, 0.0015, -0.0005, 2.675, -1234567.8915, 1e15 + 0.5, 123.4564999, -7.0, 1e-9}) {
        static double value;
        value = v;
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.3lf\r\n", v);
        EXPECT_EQ(WrittenBy([](tSiteDxfWriter& out) { out.Real(value); }), expected) << v;
    }
}

TEST(SiteDxfWriter, CodesAreRightAlignedAndPositionsTurnedBySign) {
    EXPECT_EQ(WrittenBy([](tSiteDxfWriter& out) {
                  out.Pair(0, "LINE");
                  out.Pair(62, 7);
                  out.Code(100);
              }),
              "  0\r\nLINE\r\n 62\r\n7\r\n100\r\n");
    // X is the survey y.
    EXPECT_EQ(WrittenBy([](tSiteDxfWriter& out) { out.Position(1.5, -2.25); }),
              " 10\r\n-2.250\r\n 20\r\n1.500\r\n");
    EXPECT_EQ(WrittenBy([](tSiteDxfWriter& out) { out.Position(1.5, -2.25); }, 1),
              " 10\r\n2.250\r\n 20\r\n-1.500\r\n");
}

// A name read from a damaged or foreign database may hold a line break; in
// the value it would end the line early and shift every group code after it.
TEST(SiteDxfWriter, ALineBreakInATextValueStaysOnItsLine) {
    EXPECT_EQ(WrittenBy([](tSiteDxfWriter& out) {
                  out.Pair(1, "A\nB");
                  out.Pair(1, "C\rD\r\n");
                  out.Text("\n");
                  out.Pair(8, "Survey");
              }),
              "  1\r\nA_B\r\n  1\r\nC_D__\r\n_\r\n  8\r\nSurvey\r\n");
}

TEST(SiteDxfWriter, LineTypesGoByTheNumberModSeven) {
    const char* const expected[] = {"CENTERDD",   "CONTINUOUS", "DASHED", "DASHEDMID",
                                    "DASHEDSMAL", "DOTTED",     "CENTER", "CENTERDD"};
    for (int n = 0; n < 8; ++n)
        EXPECT_STREQ(dbfDxfLineTypeName(n), expected[n]) << n;
    EXPECT_STREQ(dbfDxfLineTypeName(9), "DASHED");
    EXPECT_STREQ(dbfDxfLineTypeName(-2), "CENTERDD");
}

TEST(SiteDxfWriter, AFailedWriteIsReportedOnceForTheWholeExport) {
    uiClearAnswers();
    FILE* file = std::fopen("/dev/full", "w");
    ASSERT_NE(file, nullptr);
    {
        tSiteDxfWriter out(file, 0);
        for (int i = 0; i < 100000; ++i)
            out.Pair(10, "1.000");
        EXPECT_FALSE(out.Flush());
    }
    std::fclose(file);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Error writing to file");
}

// A file that takes its first limit bytes into text and fails every write
// after them.
struct DxfWriterShortFile {
    std::string text;
    std::size_t limit;

    static ssize_t Write(void* cookie, const char* bytes, std::size_t size) {
        auto* file = static_cast<DxfWriterShortFile*>(cookie);
        const std::size_t taken = std::min(size, file->limit - file->text.size());
        file->text.append(bytes, taken);
        return static_cast<ssize_t>(taken);  // short, as a full disk's write is
    }
    FILE* Open() { return ::fopencookie(this, "w", {nullptr, Write, nullptr, nullptr}); }
};

// Every kind of line, many times over: far more than a block holds and
// than are let out at once, so that blocks are made out of turn on the
// workers and recycled.
void DxfWriterManyLines(tSiteDxfWriter& out) {
    const std::string head = tSiteDxfWriter::PairLines(0, "LINE");
    for (int i = 0; i < 120000; ++i) {
        out.Lines(head);
        out.Pair(62, i % 256);
        out.Position(i * 0.001, -i * 0.25);
        out.PairReal(30, i / 7.0);
        out.Pair(1, i % 5 == 0 ? "A\nB" : "P" + std::to_string(i));
        out.Code(i % 1200);
        out.Int(-i);
        out.Real(i * 1e9 + 0.0005);
        out.Text(i % 3 == 0 ? "" : "T");
    }
}

std::string DxfWriterManyLinesByPrintf(int sign) {
    std::string text;
    char line[512];
    const double s = sign != 0 ? -1.0 : 1.0;
    for (int i = 0; i < 120000; ++i) {
        std::snprintf(
            line, sizeof line,
            "  0\r\nLINE\r\n 62\r\n%d\r\n 10\r\n%.3lf\r\n 20\r\n%.3lf\r\n 30\r\n%.3lf\r\n  1\r\n%s\r\n"
            "%3d\r\n%d\r\n%.3lf\r\n%s\r\n",
            i % 256, s * (-i * 0.25), s * (i * 0.001), i / 7.0,
            i % 5 == 0 ? "A_B" : ("P" + std::to_string(i)).c_str(), i % 1200, -i, i * 1e9 + 0.0005,
            i % 3 == 0 ? "" : "T");
        text += line;
    }
    return text;
}

TEST(SiteDxfWriter, ManyBlocksComeOutInTheOrderTheirLinesWereGiven) {
    for (const int sign : {0, 1}) {
        const std::string ours = WrittenBy(DxfWriterManyLines, sign);
        const std::string expected = DxfWriterManyLinesByPrintf(sign);
        ASSERT_EQ(ours.size(), expected.size()) << sign;
        EXPECT_TRUE(ours == expected) << sign;
    }
}

// A file that fills part way: what went before is whole and in order, and
// the failure is said once, while lines are still being given, not only
// when the export ends.
TEST(SiteDxfWriter, AWriteThatFailsPartWayIsSaidOnceAndKeepsWhatWentBefore) {
    const std::string expected = DxfWriterManyLinesByPrintf(0);
    for (const std::size_t limit : {std::size_t{0}, std::size_t{100}, expected.size() / 3}) {
        uiClearAnswers();
        DxfWriterShortFile file{{}, limit};
        FILE* stream = file.Open();
        ASSERT_NE(stream, nullptr);
        std::setvbuf(stream, nullptr, _IONBF, 0);
        {
            tSiteDxfWriter out(stream, 0);
            DxfWriterManyLines(out);
            DxfWriterManyLines(out);
            EXPECT_EQ(uiModalRecords().size(), 1u) << limit;
            EXPECT_FALSE(out.Flush()) << limit;
            EXPECT_FALSE(out.Flush()) << limit;
        }
        std::fclose(stream);
        ASSERT_EQ(uiModalRecords().size(), 1u) << limit;
        EXPECT_EQ(uiModalRecords()[0].text, "Error writing to file");
        EXPECT_LE(file.text.size(), limit);
        EXPECT_TRUE(expected.compare(0, file.text.size(), file.text) == 0) << limit;
    }
}

// Whole lines that come to nothing (a repeated head left empty) add no
// bytes, alone or between others, and take nothing from the file.
TEST(SiteDxfWriter, EmptyWholeLinesAddNothing) {
    EXPECT_EQ(WrittenBy([](tSiteDxfWriter& out) { out.Lines(""); }), "");
    EXPECT_EQ(WrittenBy([](tSiteDxfWriter& out) {
                  out.Lines("");
                  out.Lines("");
                  EXPECT_TRUE(out.Flush());
                  out.Code(0);
                  out.Lines("");
              }),
              "  0\r\n");
}

}  // namespace
