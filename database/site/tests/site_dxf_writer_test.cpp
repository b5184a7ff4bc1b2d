#include "database/site/site_dxf_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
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

}  // namespace
