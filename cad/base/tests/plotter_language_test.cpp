// Plotter-language coordinates: parameter pairs, plotter to drawing units
// under the import's scaling, and the polyline-encoded flag characters.
#include <gtest/gtest.h>

#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/plotter_language.h"

namespace {

// Checks that the text pointer is passed by reference and moves past what was read. One comma may
// follow a value: "5,;" stops at the semicolon with one value, while in "-4,,9" the second comma
// ends the pair and ",9" is left.
TEST(PlotterLanguage, ParseXYReadsUpToTwoValues) {
    struct Case {
        const char* text;
        int count;
        double x, y;
        const char* rest;  // where the position is left
    };
    const Case cases[] = {
        {"12.5,7;", 2, 12.5, 7, ";"}, {" 3 ", 1, 3, -1, ""},  {";", 0, -1, -1, ";"},
        {"", 0, -1, -1, ""},          {"   ", 0, -1, -1, ""}, {"1 2,3", 2, 1, 2, "3"},
        {"-4,,9", 1, -4, -1, ",9"},   {"5,;", 1, 5, -1, ";"}, {"1e2,-0.5", 2, 100, -0.5, ""},
    };
    for (const Case& c : cases) {
        const char* text = c.text;
        // A value that is not read must leave its variable alone, so -1 survives in the cases with
        // a count below two.
        double x = -1, y = -1;
        EXPECT_EQ(cadParseXY(text, x, y), c.count) << '"' << c.text << '"';
        EXPECT_EQ(x, c.x) << c.text;
        EXPECT_EQ(y, c.y) << c.text;
        EXPECT_EQ(std::string(text), c.rest) << c.text;
    }
}

TEST(PlotterLanguage, PlotterUnitsBecomeDrawingUnits) {
    // This is the shared scaling itself, not a copy. The copy taken next is put back at the end,
    // and the checks are EXPECTs so that a failure still reaches that line.
    tHpglScaling& s = cadHpglScaling();
    const tHpglScaling saved = s;
    double drawing[2];
    const double point[2] = {400, 800};
    s = tHpglScaling{};
    // With the default scaling 40 plotter units make one drawing unit: 400 / 40 = 10 and 800 / 40
    // = 20.
    cadHpglToDrawing(point, drawing);
    EXPECT_DOUBLE_EQ(drawing[0], 10);
    EXPECT_DOUBLE_EQ(drawing[1], 20);

    s.drawingScale = 2;
    s.relative = true;
    s.currentX = 100;
    s.currentY = 50;
    s.factorX = 0.5;
    s.factorY = 4;
    // The factors divide and the current point is added last, already in drawing units: x is 2 *
    // 400 / 0.5 / 40 + 100 = 140, y is 2 * 800 / 4 / 40 + 50 = 60.
    cadHpglToDrawing(point, drawing);
    EXPECT_DOUBLE_EQ(drawing[0], 140);
    EXPECT_DOUBLE_EQ(drawing[1], 60);

    // SC 0,100,0,100 over IP 1000,2000,5000,6000: user units 1 to 40 plotter units.
    s.relative = false;
    s.userScaling = true;
    s.p1x = 1000;
    s.p1y = 2000;
    s.userMinX = 0;
    s.userMinY = 0;
    // User units per plotter unit: 100 over 5000 - 1000 gives 0.025. Dividing by it turns user y
    // 100 into 4000, and p1y 2000 makes that 6000.
    s.factorX = 100.0 / 4000;
    s.factorY = 100.0 / 4000;
    const double user[2] = {50, 100};
    cadHpglToDrawing(user, drawing);
    EXPECT_DOUBLE_EQ(drawing[0], 2 * (50 / 0.025 + 1000) / 40);  // the middle of P1 P2
    EXPECT_DOUBLE_EQ(drawing[1], 300);                           // plotter y 6000, P2
    s = saved;
}

TEST(PlotterLanguage, PolylineEncodedFlags) {
    for (int c = 0; c < 256; ++c) {
        const bool flag = c == '7' || c == ':' || c == '<' || c == '=' || c == '>';
        // The test is on the exact code, so 186, a colon with its top bit set, is no flag here,
        // although cadPeFlag below accepts it.
        EXPECT_EQ(cadIsPeFlag(c), flag ? 1 : 0) << c;
    }
    const char colonTopBit[] = {static_cast<char>(':' | 0x80), 0};
    EXPECT_EQ(cadPeFlag(colonTopBit), ':');
    EXPECT_EQ(cadPeFlag("="), '=');
    EXPECT_EQ(cadPeFlag("A"), 0);
    const char aTopBit[] = {static_cast<char>('A' | 0x80), 0};
    EXPECT_EQ(cadPeFlag(aTopBit), 0);
}

TEST(PlotterLanguage, ResetPlotterChannelGivesCom1At9600N81) {
    tSerialSettings& serial = cadLibrary().plotterSerial;
    // Each field starts with a value other than the expected one, so a field the reset forgets is
    // noticed.
    serial = {2, 300, 'E', 7, 2};
    cadResetPlotterChannel();
    EXPECT_EQ(serial.port, 1);  // COM1
    EXPECT_EQ(serial.baud, 9600);
    EXPECT_EQ(serial.parity, 'N');
    EXPECT_EQ(serial.dataBits, 8);
    EXPECT_EQ(serial.stopBits, 1);
}

}  // namespace
