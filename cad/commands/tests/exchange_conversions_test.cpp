// The small conversions of the DWG import: text codes, multi-line text,
// dimension texts, justification, bulges, line types, pens and the shared
// geometry functions, as tables of cases.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "cad/base/cad_settings.h"
#include "cad/engine/cad_engine.h"
#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/dwg_geometry.h"
#include "cad/exchange/dwg_services.h"
#include "cad/exchange/dwg_text.h"
#include "cad/exchange/exchange_settings.h"
#include "core/ini_list.h"

namespace {

// Feeds literal inputs to the text, attribute, geometry and progress helpers of the import and
// compares the results with expected values, within a tolerance where trigonometry is involved.
// Texts pass as one-byte strings, so a degree or diameter sign is a single character. Fallback
// fonts, font maps and the progress meter are shared by the whole process, so what a test loads or
// attaches there is released before it ends.
const std::string kDeg(1, static_cast<char>(0xB0));
const std::string kDia(1, static_cast<char>(0xD8));

TEST(DwgText, SingleLineCodesBecomeDrawingText) {
    struct Case {
        std::string in, out;
        int underline;
    };
    // The code %%065 holds three decimal digits, and 65 is A. In \M+10041B one digit follows the
    // plus, then four hex digits, 0041, again A; the final B is plain text. A \U+ code outside the
    // one-byte characters, such as 0394, becomes a question mark.
    const Case cases[] = {
        {"%%UText%%u", "Text", 1},
        {"45%%d", "45" + kDeg, 0},
        {"%%c50", kDia + "50", 0},
        {"%%065", "A", 0},
        {"100%%%", "100%", 0},
        {"%%x", "%x", 0},
        {"50%", "50%", 0},
        {"\\U+00B0", kDeg, 0},
        {"\\U+0394", "?", 0},
        {"\\M+10041B",
         "A"
         "B",
         0},
        {"a\\b", "a\\b", 0},
        // Codes cut short by the end of the text read nothing past it.
        {"\\U+00", "?", 0},
        {"\\M+1", "?", 0},
        {"%%", "%", 0},
        {"%%0", "", 0},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a call that leaves the flag unwritten fails even
        // where 0 is expected.
        std::uint8_t underline = 9;
        EXPECT_EQ(cadTextFromDwg(c.in, underline), c.out) << c.in;
        EXPECT_EQ(underline, c.underline) << c.in;
    }
}

TEST(DwgText, MultiLineTextLosesItsCodesAndWraps) {
    EXPECT_EQ(cadMTextToText("Line1\\PLine2", 0, 1), "Line1\\NLine2");
    EXPECT_EQ(cadMTextToText("{\\fArial|b1|i0;Bold}", 0, 1), "Bold");
    EXPECT_EQ(cadMTextToText("a\\~b;c", 0, 1), "ac");
    EXPECT_EQ(cadMTextToText("%%d and %%c", 0, 1), "\\D and \\O");
    EXPECT_EQ(cadMTextToText("\\{x\\}", 0, 1), "{x}");
    // Width 10 and height 1 give 14 columns: a word of 30 letters stays whole.
    EXPECT_EQ(cadMTextToText(std::string(30, 'x'), 10, 1), std::string(30, 'x'));
    // The first two words fill 9 columns and a third would make 14, too many for this width, so
    // the space before cccc gives way to the break.
    EXPECT_EQ(cadMTextToText("aaaa bbbb cccc dddd", 7, 1), "aaaa bbbb\\Ncccc dddd");
    // A height of 0 would divide by zero: no wrapping then.
    EXPECT_EQ(cadMTextToText("aaaa bbbb cccc", 7, 0), "aaaa bbbb cccc");
    // Codes at the very end consume only what is there.
    EXPECT_EQ(cadMTextToText("end\\", 0, 1), "end");
    EXPECT_EQ(cadMTextToText("end%%", 0, 1), "end");
    tMTextFont font;
    // Reads the codes that cadMTextToText drops from the same kind of text: b1 sets bold, i0
    // leaves italic off and \C3 gives pen 3.
    cadApplyMTextFont("{\\fArial|b1|i0;\\C3;Bold}", font);
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(font.italic);
    EXPECT_EQ(font.pen, 3);
}

TEST(DwgText, DimensionTextsTakeTheMeasuredValue) {
    std::string text = "<> typ";
    cadFormatDimensionText(text, 12.345, 2, 1);
    EXPECT_EQ(text, "12.35 typ");
    // The text is both input and output. Without clearing it, the last result would count as fixed
    // text and stay; an empty text is replaced by the value, with the sign that the last argument
    // asks for.
    text.clear();
    cadFormatDimensionText(text, 12.345, 2, 4);
    EXPECT_EQ(text, kDia + "12.35");
    text.clear();
    cadFormatDimensionText(text, 5, 0, 3);
    EXPECT_EQ(text, "R5");
    text = "fixed";
    cadFormatDimensionText(text, 5, 0, 2);
    EXPECT_EQ(text, "fixed");
}

TEST(DwgAttributeMaps, JustificationCodes) {
    EXPECT_EQ(cadJustifyFromTextModes(1, 2), 5);
    EXPECT_EQ(cadJustifyFromTextModes(2, 3), 19);
    EXPECT_EQ(cadJustifyFromTextModes(0, 0), 11);
    EXPECT_EQ(cadJustifyFromTextModes(4, 1), 14);
    EXPECT_EQ(cadJustifyFromTextModes(5, 3), 11);
    EXPECT_EQ(cadJustifyFromTextModes(0, 7), 11);
    // DWG counts attachment points by rows from the top left, the results here run by columns from
    // the bottom: point 6, middle right, is third column and second from below, 2 * 3 + 2 = 8.
    const int attachment[] = {3, 6, 9, 2, 5, 8, 1, 4, 7};
    for (int a = 1; a <= 9; ++a)
        EXPECT_EQ(cadJustifyFromAttachment(a), attachment[a - 1]);
    EXPECT_EQ(cadJustifyFromAttachment(0), 1);
}

TEST(DwgAttributeMaps, BulgeGivesTheArcCentre) {
    double cx = 0, cy = 0;
    // A half circle from (0,0) to (2,0).
    ASSERT_TRUE(cadArcCentreFromBulge(cx, cy, 0, 0, 2, 0, 1));
    EXPECT_NEAR(cx, 1, 1e-9);
    EXPECT_NEAR(cy, 0, 1e-9);
    // Quarter arcs, the end point first: a positive bulge turns counter-clockwise
    // about a centre on the chord's left.
    const struct {
        // A bulge is the tangent of a quarter of the arc's angle, so 0.41421356 is tan 22.5 and
        // the arc 90 degrees. Its centre lies half a chord from the chord's middle: (5, 0) plus 5
        // to the left is (5, 5).
        double endX, endY, startX, startY, bulge, cx, cy;
    } quarters[] = {{10, 0, 0, 0, 0.41421356, 5, 5},
                    {10, 0, 0, 0, -0.41421356, 5, -5},
                    {0, 0, 10, 0, 0.41421356, 5, -5},
                    {0, 10, 0, 0, -0.41421356, 5, 5}};
    for (const auto& q : quarters) {
        ASSERT_TRUE(cadArcCentreFromBulge(cx, cy, q.endX, q.endY, q.startX, q.startY, q.bulge));
        EXPECT_NEAR(cx, q.cx, 1e-6) << q.bulge;
        EXPECT_NEAR(cy, q.cy, 1e-6) << q.bulge;
    }
    // An almost flat arc and a chord of almost no length are refused, so callers must check the
    // result before using the centre.
    EXPECT_FALSE(cadArcCentreFromBulge(cx, cy, 0, 0, 2, 0, 0.005));
    EXPECT_FALSE(cadArcCentreFromBulge(cx, cy, 0, 0, 1e-7, 0, 1));
}

TEST(DwgAttributeMaps, LineTypeNames) {
    std::int16_t symbol = -1;
    EXPECT_EQ(cadLineTypeFromDwg("ByLayer", symbol), 255);
    EXPECT_EQ(cadLineTypeFromDwg("BYBLOCK", symbol), 0);
    EXPECT_EQ(cadLineTypeFromDwg("ZIGZAG", symbol), 240);
    EXPECT_EQ(symbol, 6);
    EXPECT_EQ(cadLineTypeFromDwg("NO SUCH TYPE", symbol), 1);
}

TEST(DwgAttributeMaps, FontFilesAreLookedUpByTheirStem) {
    std::string name = "C:\\fonts\\romans.shx";
    EXPECT_EQ(cadFontFromDwgFile(name), "romans");
    name.clear();
    EXPECT_EQ(cadFontFromDwgFile(name), cadSettings().importFont);
    tDxfFontMaps& maps = cadEnsureDxfFontMaps();
    maps.Load(nullptr);
    EXPECT_STREQ(maps.ToDxf("Roman.B"), "ROMANC");
    EXPECT_STREQ(maps.ToDxf("modern"), "TXT");
    EXPECT_EQ(maps.FromDxf("romans"), nullptr);
    cadFreeExchangeMaps();
}

TEST(DwgAttributeMaps, TheUnknownNameEntriesOfTheFontMapsBecomeTheFallbackFonts) {
    const std::string path = ::testing::TempDir() + "fallback_fonts_" + std::to_string(::getpid()) + ".ini";
    {
        INI_LIST ini(path.c_str());
        // Forty letters go in and 33 are expected back: a longer name is cut.
        ini.SetString("FromDXFFonts", "unknownname", std::string(40, 'S').c_str());
        ini.SetString("ToDXFFonts", "UnknownName", "SIMPLEX");
        tDxfFontMaps maps;
        maps.Load(&ini);
    }
    std::remove(path.c_str());
    EXPECT_EQ(cadSettings().importFont, std::string(33, 'S'));
    EXPECT_EQ(cadSettings().exportFont, "SIMPLEX");
    std::string name;
    EXPECT_EQ(cadFontFromDwgFile(name), std::string(33, 'S'));
    cadResetCadSettings();
    EXPECT_EQ(cadSettings().importFont, "ROMAN");
    EXPECT_EQ(cadSettings().exportFont, "TXT");
}

TEST(DwgAttributeMaps, PenMapsKeepIdentityForMissingOrBadValues) {
    const std::string path = (std::filesystem::temp_directory_path() / "tv_pen_map.ini").string();
    INI_LIST ini(path.c_str());
    // Keys count from 0 and pens from 1: pen 256 is read from pen255, and pen 5 from pen4, whose
    // 300 is out of range and leaves the pen as it is.
    ini.SetInt("FromDWGPENS", "pen255", 7);
    ini.SetInt("FromDWGPENS", "pen4", 300);
    EXPECT_EQ(cadMappedPen(&ini, "FromDWGPENS", 256), 7);
    EXPECT_EQ(cadMappedPen(&ini, "FromDWGPENS", 5), 5);
    EXPECT_EQ(cadMappedPen(&ini, "FromDWGPENS", 9), 9);
    std::filesystem::remove(path);
}

TEST(DwgGeometry, ArbitraryAxisAndDirections) {
    const OdGeMatrix3d m = dwgArbitraryAxis({0, 0, 1});
    EXPECT_DOUBLE_EQ(m.entry[0][0], 1);
    EXPECT_DOUBLE_EQ(m.entry[1][1], 1);
    // Both x and y are below 1/64, the arbitrary axis rule's limit for using world y. World z
    // would give an x of about -0.71 here and fail the check.
    const OdGeMatrix3d near = dwgArbitraryAxis({0.01, 0.01, 0.9999});
    // The world y axis crossed with the normal: x axis with a positive x.
    EXPECT_GT(near.entry[0][0], 0.9);
    EXPECT_TRUE(dwgVectorBetween({1, 0}, {1, 0}, {0, 1}));
    EXPECT_FALSE(dwgVectorBetween({-1, 0}, {1, 0}, {0, 1}));
    EXPECT_TRUE(dwgVectorBetween({1, 1}, {1, 0}, {0, 1}));
    EXPECT_FALSE(dwgVectorBetween({1, -1}, {1, 0}, {0, 1}));
    EXPECT_TRUE(dwgIsWorldZ({0, 0, 5}));
    const OdGePoint2d r = dwgRotatePoint(2, 1, 1, 1, 3.14159265358979323846 / 2);
    EXPECT_NEAR(r.x, 1, 1e-12);
    EXPECT_NEAR(r.y, 2, 1e-12);
}

TEST(DwgServices, TheMeterCountsStepsAgainstItsLimitAndImportsShowTheLoadingText) {
    tCadEngine engine;
    DWGServices& services = DWGServices::Get();
    services.SetWindow(nullptr);
    services.meterProgress();
    EXPECT_EQ(services.Limit(), 100);  // a step before any limit uses 100
    // Setting a limit also restarts the count, so the step taken above is gone.
    services.setLimit(50);
    EXPECT_EQ(services.Count(), 0);
    for (int i = 0; i < 50; ++i)
        services.meterProgress();
    EXPECT_EQ(services.Count(), 50);
    services.SetWindow(&engine);
    services.StartMeter("Saving AutoCAD file...");
    EXPECT_EQ(services.Text(), "Saving AutoCAD file...");
    EXPECT_EQ(services.Count(), 0);
    services.ResetText();
    EXPECT_EQ(services.Text(), "Loading AutoCAD drawing...");
    services.setLimit(0);
    services.meterProgress();  // no limit: no bar movement, no division
    services.stop();
    // The services outlive this test and the engine does not, so the pointer is taken back.
    services.SetWindow(nullptr);
}

}  // namespace
