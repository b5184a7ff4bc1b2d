// A road's alignment details in the site DXF export, read back by ezdxf.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_road_details.h"
#include "site_dxf_readers.h"
#include "site_road_alignment_fixture.h"

namespace {

// What ezdxf read of one TEXT or LINE.
struct tRead {
    std::string kind, layer, linetype, text;
    int colour = 0;
    double height = 0;
    tVec at, to;  // DXF X in y, DXF Y in x
};

tVec Coordinates(const std::string& text) {
    tVec v;
    std::sscanf(text.c_str(), "%lf,%lf", &v.y, &v.x);
    return v;
}

class SiteRoadDetailsExportTest : public SiteDxfReadTest {
protected:
    void SetUp() override {
        SiteDxfReadTest::SetUp();
        coreSetJobDefault("Vazuv", "PIDetails", "{PI}\\NR{RADIUS.1}\\N\\Nnever,10,2,5,0,1,1,4");
        coreSetJobDefault("Vazuv", "CurveDetails", "{CURVE_DIR},6,3,7,1,1");
        WriteRoadDesignFile(a.Text());
    }
    std::vector<tRead> Export(int sign) {
        WriteDxf([sign](FILE* file) {
            tSiteDxfWriter out(file, sign);
            dbfPlotRoadDetails(1, "ROADS", &out);
        });
        std::vector<tRead> read;
        const std::vector<std::string> lines = EzdxfReading("read_site_points_dxf.py");
        EXPECT_FALSE(lines.empty());
        EXPECT_EQ(lines.at(0), "errors 0");
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::istringstream in(lines[i]);
            std::vector<std::string> f;
            for (std::string w; in >> w;)
                f.push_back(w);
            tRead r;
            r.kind = f[0];
            r.layer = f[1];
            if (r.kind == "LINE") {
                r.linetype = f[2];
                r.colour = std::stoi(f[3]);
                r.at = Coordinates(f[4]);
                r.to = Coordinates(f[5]);
            } else {
                // TEXT layer colour text... halign valign height rotation insert align
                r.colour = std::stoi(f[2]);
                const std::size_t n = f.size();
                for (std::size_t k = 3; k + 6 < n; ++k)
                    r.text += (r.text.empty() ? "" : " ") + f[k];
                EXPECT_EQ(f[n - 6], "1") << lines[i];  // centred
                r.height = std::stod(f[n - 4]);
                r.at = Coordinates(f[n - 2]);
                EXPECT_EQ(f[n - 2], f[n - 1]) << lines[i];
            }
            read.push_back(r);
        }
        return read;
    }
    static void ExpectAt(tVec read, tVec at) {
        EXPECT_NEAR(read.x, at.x, 1.5e-3);
        EXPECT_NEAR(read.y, at.y, 1.5e-3);
    }

    tTestAlignment a;
};

TEST_F(SiteRoadDetailsExportTest, LabelLinesAndTangentLinesReadBackWithEitherSign) {
    const tVec in1 = Heading(a.kDegrees[0]), out1 = Heading(a.kDegrees[1]), out2 = Heading(a.kDegrees[2]);
    const tVec into1 = Unit(out1 - in1);
    const double lineStep = 1.5 * 2 * 0.3527;
    for (const int sign : {0, 1}) {
        SCOPED_TRACE(sign);
        const double o = sign ? -1 : 1;
        const std::vector<tRead> read = Export(sign);
        // Per PI two text lines (up to the empty one); P1 and P2 add two
        // tangent lines and a curve label.
        ASSERT_EQ(read.size(), 2 * 4 + 2 * 3u);
        EXPECT_EQ(read[0].text, "S");
        EXPECT_EQ(read[1].text, "R0.0");
        ExpectAt(read[0].at, o * (a.s - tVec{10, 0}));
        // The next line stands lower in the file's Y, whichever the sign.
        ExpectAt(read[1].at, o * (a.s - tVec{10, 0}) - tVec{lineStep, 0});

        EXPECT_EQ(read[2].text, "P1 (12.3m)");
        EXPECT_EQ(read[3].text, "R50.0");
        ExpectAt(read[2].at, o * (a.p1 - 10 * into1));
        EXPECT_EQ(read[2].layer, "ROADS");
        EXPECT_EQ(read[2].colour, 5);
        EXPECT_NEAR(read[2].height, 2 * 0.3527, 1e-3);

        EXPECT_EQ(read[4].kind, "LINE");
        EXPECT_EQ(read[4].linetype, "CONTINUOUS");
        EXPECT_EQ(read[4].colour, 5);
        ExpectAt(read[4].at, o * (a.p1 - 2 * in1));
        ExpectAt(read[4].to, o * a.p1);
        ExpectAt(read[5].at, o * (a.p1 + 2 * out1));
        EXPECT_EQ(read[6].text, "Right");
        EXPECT_EQ(read[6].colour, 7);
        EXPECT_NEAR(read[6].height, 3 * 0.3527, 1e-3);

        EXPECT_EQ(read[7].text, "P2");
        EXPECT_EQ(read[8].text, "R40.0");
        ExpectAt(read[10].at, o * (a.p2 + 2 * out2));
        ExpectAt(read[10].to, o * a.p2);
        EXPECT_EQ(read[11].text, "Left");
        EXPECT_EQ(read[12].text, "E");
    }
    // The alignment point's group code is written as it always was, unpadded.
    EXPECT_NE(DxfText().find("\r\n  1\r\nE\r\n 72\r\n1\r\n11\r\n"), std::string::npos);
}

TEST_F(SiteRoadDetailsExportTest, DamagedNumbersAndLineBreaksLeaveTheFileReadable) {
    // P2's PI is no number, E's beyond any double; S's name holds a carriage
    // return, which would end its text early in the file.
    std::string file = a.Text();
    const auto replace = [&file](const char* head, double y, const char* to) {
        char from[96];
        std::snprintf(from, sizeof from, "%s,%.6f,", head, y);
        file.replace(file.find(from), std::strlen(from), std::string(head) + "," + to + ",");
    };
    replace("P2,-40.000,10.000,10.000", a.p2.y, "nan");
    replace("E,0.000,0.000,0.000", a.e.y, "1e999");
    file.replace(file.find("\nS,"), 3, "\nS\rX,");
    WriteRoadDesignFile(file);
    const std::vector<tRead> read = Export(0);
    const std::string text = DxfText();
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    // S's label and P1's tangent lines; P1's labels stand on the bisector
    // towards P2, which has no place.
    ASSERT_EQ(read.size(), 2 + 2u);
    EXPECT_EQ(read[0].text, "S X");
    EXPECT_EQ(read[1].text, "R0.0");
    EXPECT_EQ(read[2].kind, "LINE");
    EXPECT_EQ(read[3].kind, "LINE");
}

}  // namespace
