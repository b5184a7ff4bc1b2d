// CONFIGPL: the plotter type, channel and serial line, the output
// transformation and the pen map, answered as a macro would.
#include <gtest/gtest.h>

#include "cad/base/cad_library.h"
#include "cad/view/plotter_config.h"
#include "macro_fixture.h"

namespace {

class PlotterConfigTest : public MacroTest {
public:
    void TearDown() override {
        cadPlotterSettings() = tPlotterSettings();
        cadLibrary().plotterSerial = tSerialSettings{};
        MacroTest::TearDown();
    }
};

TEST_F(PlotterConfigTest, LowerCaseSecondPortIsRecordedInCapitalsWithItsSerialLine) {
    // A baud rate of 0 asks the serial line again.
    EXPECT_EQ(Commands().InvokeVerb("CONFIGPL", "7 com2 \"0 0 8 1\" \"4800 2 7 2\" X NO", false), 0);
    const tPlotterSettings& s = cadPlotterSettings();
    EXPECT_EQ(s.plotterType, 7);
    EXPECT_EQ(s.channel, "COM2");
    const tSerialSettings& line = cadLibrary().plotterSerial;
    EXPECT_EQ(line.port, 2);
    EXPECT_EQ(line.baud, 4800);
    EXPECT_EQ(line.parity, 'E');
    EXPECT_EQ(line.dataBits, 7);
    EXPECT_EQ(line.stopBits, 2);
    EXPECT_EQ(s.transformation, 1);
}

TEST_F(PlotterConfigTest, TransformationFromItemNumberOrLetter) {
    struct Case {
        const char* answer;
        std::int16_t transformation;
    } cases[] = {{"1", 0}, {"3", 2}, {"4", 3}, {"5", 4}, {"6", 5}, {"y", 2}, {"Q", 0}};
    for (const Case& c : cases) {
        const std::string answers = std::string("101 PLOTFILE ") + c.answer + " NO";
        Commands().InvokeVerb("CONFIGPL", answers.c_str(), false);
        EXPECT_EQ(cadPlotterSettings().transformation, c.transformation) << c.answer;
        // A channel without a serial line leaves the line as it was.
        EXPECT_EQ(cadLibrary().plotterSerial.baud, 9600);
    }
}

TEST_F(PlotterConfigTest, PenMapRunsFromPenToPenUntilZeroZero) {
    // Pen 20 is taken as pen 15; the next question would start after it, so the map ends there.
    EXPECT_EQ(Commands().InvokeVerb("CONFIGPL", "101 PLOTFILE N YES 3 8 5 2 20 9", false), 0);
    const tPlotterSettings& s = cadPlotterSettings();
    EXPECT_EQ(s.penMap[3], 8);
    EXPECT_EQ(s.penMap[5], 2);
    EXPECT_EQ(s.penMap[15], 9);
    EXPECT_EQ(s.penMap[4], 4);
    EXPECT_EQ(Commands().InvokeVerb("CONFIGPL", "101 PLOTFILE N YES 2 6 0 0", false), 0);
    EXPECT_EQ(s.penMap[2], 6);
    EXPECT_EQ(s.penMap[3], 8);
}

}  // namespace
