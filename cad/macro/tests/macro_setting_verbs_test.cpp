// The macro setting verbs as typed-ahead command lines on an engine: each
// verb's effect on the drawing's records or the library's switches, the value
// it returns, and "!" keeping a setting.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/colour_value.h"
#include "cad/base/command_host.h"
#include "cad/base/selection_switches.h"
#include "cad/input/cursor.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "macro_fixture.h"

namespace {

// Each test types a verb as a command line and then reads the engine's own record bytes, so it
// checks what was stored as well as what the verb returned.
class MacroSettingVerbTest : public MacroTest {
protected:
    // Puts "#" before the line, so a test writes just the verb and its words. The int handed back
    // is the verb's own result, in many tests the value that held before the call.
    int Run(const std::string& line) { return Engine().ExecuteCommandLine(("#" + line).c_str()); }
    std::uint8_t* LineDefaults() { return Engine().GetDrawingState().GetLineArcDefaults(); }
    std::uint8_t* DrawingDefaults() { return Engine().GetDrawingState().GetDrawingDefaults(); }
    std::uint8_t* ViewDefaults() { return Engine().GetDrawingState().GetViewDefaults(); }
    template <typename T>
    static T At(const std::uint8_t* record, std::int32_t offset) {
        // The type has to match the stored width, because nothing but the offset marks a field. In
        // the line defaults, 10 holds 32 bits, 14 holds 16, and the double at 18 is not on an
        // eight-byte boundary.
        return cadGet<T>(record, offset);
    }
};

// Bits 24-27 all set mean an index in the low 16 bits, and any other non-zero value here is three
// colour bytes, lowest first. So 0x0F01ABCD gives kind 1 and 0xABCD, with bit 16 dropped, while
// 0x10030201 gives kind 2 and 1, 2, 3.
TEST_F(MacroSettingVerbTest, ColourValueSplitsIntoKindAndParts) {
    struct Case {
        std::int32_t value;
        std::int16_t kind, first, second, third;
    } cases[] = {
        {0, 0, 0, 0, 0},
        {0x0F000005, 1, 5, 0, 0},
        {0x0F01ABCD, 1, static_cast<std::int16_t>(0xABCD), 0, 0},
        {0x10030201, 2, 1, 2, 3},
        {0x1E0000FF, 2, 255, 0, 0},  // bits 24-27 not all set: a colour
    };
    for (const Case& c : cases) {
        // Starting at -1 shows up a part the split leaves unwritten, since the unused parts are
        // expected to be 0.
        std::int16_t kind = -1, first = -1, second = -1, third = -1;
        cadSplitColourValue(c.value, kind, first, second, third);
        EXPECT_EQ((std::vector<int>{kind, first, second, third}),
                  (std::vector<int>{c.kind, c.first, c.second, c.third}))
            << std::hex << c.value;
    }
}

TEST_F(MacroSettingVerbTest, LineDefaultsTakeStyleAndFill) {
    // The sixth word chooses the fill and decides how the words after it are read: 2 takes three
    // colour parts, 1 takes a hatch index, pen and scale, and 0 takes none. The words are not
    // stored in the order typed: 3 goes to offset 14 and 7 to offset 10.
    ASSERT_EQ(Run("SETLINEDEF 3 7 2.5 1 0 2 300 20 30"), 0);
    EXPECT_EQ(At<std::int16_t>(LineDefaults(), 14), 3);
    EXPECT_EQ(At<std::int32_t>(LineDefaults(), 10), 7);
    EXPECT_DOUBLE_EQ(At<double>(LineDefaults(), 18), 2.5);
    EXPECT_EQ(At<std::int16_t>(LineDefaults(), 74), 1);
    EXPECT_EQ(At<std::int16_t>(LineDefaults(), 64), 0);
    // Only the low eight bits of each colour part count: 300 is 44.
    EXPECT_EQ(At<std::int32_t>(LineDefaults(), 76), 0x10000000 | 44 | (20 << 8) | (30 << 16));
    EXPECT_TRUE(Engine().IsDataDirty());

    // "!" keeps each value, the fill type and colour included.
    ASSERT_EQ(Run("SETLINEDEF ! ! ! ! ! ! ! ! !"), 0);
    EXPECT_EQ(At<std::int32_t>(LineDefaults(), 10), 7);
    EXPECT_EQ(At<std::int32_t>(LineDefaults(), 76), 0x10000000 | 44 | (20 << 8) | (30 << 16));

    // A hatch: its index in 16 bits, the hatch pen and scale stored.
    ASSERT_EQ(Run("SETLINEDEF ! ! ! ! ! 1 74565,5 2.5"), 0);
    // 74565 is 0x12345, so its low 16 bits, 0x2345 or 9029, are what remains beside the 0x0F
    // marker.
    EXPECT_EQ(At<std::int32_t>(LineDefaults(), 76), 0x0F000000 | (74565 & 0xFFFF));
    EXPECT_EQ(At<std::int32_t>(LineDefaults(), 84), 5);
    EXPECT_FLOAT_EQ(At<float>(LineDefaults(), 92), 2.5f);

    // No fill clears the word; the hatch pen and scale stay.
    ASSERT_EQ(Run("SETLINEDEF ! ! ! ! ! 0"), 0);
    EXPECT_EQ(At<std::int32_t>(LineDefaults(), 76), 0);
    EXPECT_EQ(At<std::int32_t>(LineDefaults(), 84), 5);
    EXPECT_FLOAT_EQ(At<float>(LineDefaults(), 92), 2.5f);
}

// The words after the index are name, visibility, lock, line type, pen, width and the two
// magnifications. Layer "0" is already in the table, so WALLS becomes index 1 and ROADS index 2.
TEST_F(MacroSettingVerbTest, LayerByIndexIsRenamedAndSetWithEqualMagnifications) {
    tLayerTable& layers = Engine().GetLayerTable();
    layers.Add("WALLS");
    layers.Add("ROADS");
    // Taken after both layers are added, so the later comparison shows that setting a layer by
    // index does not make it current.
    const int current = layers.GetCurrentLayer();
    ASSERT_EQ(Run("SETLAYERDEFINDEX 1 KERBS 1 1 5 9 0.5 2 3"), 0);
    const tLayerDef& layer = layers.layers[1];
    EXPECT_STREQ(layer.GetName(), "KERBS");
    EXPECT_EQ(layer.GetVisibility(), 1);
    EXPECT_TRUE(layer.IsLocked());
    EXPECT_EQ(layer.GetLineType(), 5);
    EXPECT_EQ(layer.GetPen(), 9);
    EXPECT_FLOAT_EQ(cadGet<float>(layer.bytes, LayerDefLayout::kWidth), 0.5f);
    EXPECT_FLOAT_EQ(layer.GetMagX(), 2.0f);
    // The line asks for 3, but the Y magnification takes the X value, 2.
    EXPECT_FLOAT_EQ(layer.GetMagY(), 2.0f);
    EXPECT_EQ(layers.GetCurrentLayer(), current);
    EXPECT_TRUE(Engine().IsDataDirty());

    // 36 letters, of which the layer keeps the first 30. The "!" words after it leave the other
    // values alone.
    const std::string name = std::string(31 + 5, 'N');
    ASSERT_EQ(Run("SETLAYERDEFINDEX 2 " + name + " ! ! ! ! ! ! !"), 0);
    EXPECT_EQ(std::string(layers.layers[2].GetName()), name.substr(0, 30));

    // The count is the first index past the end and -1 the last one before the start, so both
    // edges of the range are tried.
    for (const int index : {layers.GetCount(), -1}) {
        // Clears the boxes recorded in the previous pass, so that exactly one message is expected
        // in each.
        uiClearAnswers();
        EXPECT_EQ(Run("SETLAYERDEFINDEX " + std::to_string(index) + " X 0 0 0 0 0 0 0"), -1);
        EXPECT_EQ(Shown("MessageBox"), std::vector<std::string>{"SetLayerDefaultsIndex: Layer index " +
                                                                std::to_string(index) + " out of range"});
    }
    // A refused index must not fall back on layer 0 and rename it to X.
    EXPECT_STREQ(layers.layers[0].GetName(), "0");
}

TEST_F(MacroSettingVerbTest, DrawingDefaultsOfPointPaperAreaAndOrder) {
    // The first value is cut to a whole number, 3.7 to 3 and not 4. The second is stored as a
    // double and may be negative.
    ASSERT_EQ(Run("SETPOINTDEF 3.7 -5"), 0);
    EXPECT_EQ(At<std::int16_t>(ViewDefaults(), 84), 3);
    EXPECT_DOUBLE_EQ(At<double>(ViewDefaults(), 86), -5);

    ASSERT_EQ(Run("SETPAPERUNITS 2"), 0);
    EXPECT_EQ(At<std::int16_t>(DrawingDefaults(), 248), 2);
    EXPECT_TRUE(Engine().IsDataDirty());

    ASSERT_EQ(Run("SETAREAUNITS 8 \"sq m long name\" 10000"), 0);
    EXPECT_EQ(At<std::int16_t>(DrawingDefaults(), 250), 8);
    // The name is cut to ten characters, here ending in the space after "long".
    EXPECT_STREQ(cadTextField(DrawingDefaults(), 260), "sq m long ");
    // The stored factor is the typed one times 1e10: 10000 becomes 1e14. The "!" run below must
    // divide by the same amount before offering it, or each pass would enlarge the value.
    EXPECT_DOUBLE_EQ(At<double>(DrawingDefaults(), 252), 1e14);
    // Asked again, the default is the 10000 square millimetres stored.
    ASSERT_EQ(Run("SETAREAUNITS ! ! !"), 0);
    EXPECT_DOUBLE_EQ(At<double>(DrawingDefaults(), 252), 1e14);
    EXPECT_STREQ(cadTextField(DrawingDefaults(), 260), "sq m long ");

    EXPECT_EQ(Run("SETNORTHEAST 1"), 0);
    // The result is the previous setting, 1 from the line above, while the record already holds
    // the new 0.
    EXPECT_EQ(Run("SETNORTHEAST 0"), 1);
    EXPECT_EQ(At<std::int16_t>(DrawingDefaults(), 24), 0);
}

// Records the big-cursor switch each time the cross is erased or drawn.
class CrossHost : public tCommandHost {
public:
    // Keeps a plain pointer to the engine's view record, so the engine must outlive this host.
    explicit CrossHost(std::uint8_t* view) : m_view(view) {}
    // Reads the switch at the moment of the call. The number in each entry therefore tells whether
    // the cross was handled before or after the switch changed.
    void ShowCursorCross(bool show) override {
        calls.push_back(std::string(show ? "draw " : "erase ") +
                        std::to_string(cadGet<std::int16_t>(m_view, 78)));
    }
    std::vector<std::string> calls;

private:
    std::uint8_t* m_view;
};

TEST_F(MacroSettingVerbTest, BigCursorErasesTheOldCrossAndDrawsTheNew) {
    CrossHost host(ViewDefaults());
    // The host is a local object, so it is taken off again below before it goes out of scope.
    Commands().SetHost(&host);
    // Each result is the value before the call, so the five lines form a chain: 0, 1, 0, 1, 5.
    // Toggling takes any non-zero value to 0, which is why 5 ends as 0.
    EXPECT_EQ(Run("BIGCURSOR 1"), 0);
    EXPECT_EQ(Run("TOGGLEBIGCURSOR"), 1);
    EXPECT_EQ(Run("TOGGLEBIGCURSOR"), 0);
    EXPECT_EQ(Run("BIGCURSOR 5"), 1);
    EXPECT_EQ(Run("TOGGLEBIGCURSOR"), 5);
    Commands().SetHost(nullptr);
    // Each verb's own pair sits between the dispatcher's erase before and draw after.
    const std::vector<std::string> pair0{"erase 0", "draw 1"};
    // Entry 0 is the dispatcher's erase. Entries 1 and 2 come from the first BIGCURSOR: the old
    // cross is erased while the switch is still 0, and the new one is drawn once it is 1.
    EXPECT_EQ(std::vector<std::string>(host.calls.begin() + 1, host.calls.begin() + 3), pair0);
    EXPECT_EQ(At<std::int16_t>(ViewDefaults(), 78), 0);
}

TEST_F(MacroSettingVerbTest, SwitchVerbsReturnThePreviousValue) {
    // This switch belongs to the library and not to the engine, so it is set to a known value
    // first and put back afterwards for other tests.
    cadCrossingSelection = 0;
    EXPECT_EQ(Run("SETCROSSINGSEL 1"), 0);
    EXPECT_EQ(Run("SETCROSSINGSEL !"), 1);
    EXPECT_EQ(cadCrossingSelection, 1);
    cadCrossingSelection = 0;

    tCursor cursor(Engine().GetPrototype(kRecCursor));
    // Makes the previous shape 0, the value the first RUBBERBAND is expected to return.
    cursor.SetRubberOff();
    EXPECT_EQ(Run("RUBBERBAND 2"), 0);
    EXPECT_EQ(Run("RUBBERBAND 3"), 2);
    // The cursor object reads the engine's prototype record, so it sees the shape the verb stored
    // without being made again.
    EXPECT_EQ(cursor.RubberShape(), 3);

    EXPECT_EQ(Run("USESWDOTTEDLINES 1"), 0);
    EXPECT_EQ(Run("USESWDOTTEDLINES 0"), 1);
    EXPECT_EQ(At<std::int16_t>(ViewDefaults(), 82), 0);
}

TEST_F(MacroSettingVerbTest, SelectNewMakesAddedElementsSelected) {
    Drawing().addpat("NEW");
    EXPECT_EQ(Run("SELECTNEW 1"), 0);
    std::uint8_t* selected = AddLine(0, 0, 10, 10);
    EXPECT_EQ(tRecordFlags(selected).GetSelection(), 1);
    // The object holding the new element is marked too, besides the element itself.
    EXPECT_EQ(tPatternHeader(Drawing().CurrentObject()).GetMark(), 1);
    EXPECT_EQ(Run("SELECTNEW 0"), 1);
    // A second object is needed because the header of NEW stays marked after the switch is turned
    // off.
    Drawing().addpat("OLD");
    std::uint8_t* plain = AddLine(0, 0, 10, 10);
    EXPECT_EQ(tRecordFlags(plain).GetSelection(), 0);
    EXPECT_EQ(tPatternHeader(Drawing().CurrentObject()).GetMark(), 0);
}

TEST_F(MacroSettingVerbTest, FolderVerbsEditThePathsInPlace) {
    AllPaths* paths = GetAllPaths();
    uiClearAnswers();
    // The paths are shared by the whole program, so a full copy is kept and put back at the end.
    const AllPaths saved = *paths;
    paths->drawingFolder = "/d";
    paths->symbolFolder = "/s";
    paths->macroFolder = "/m";
    EXPECT_EQ(Run("SETPATH /drawings"), 0);
    // The quotes keep a folder name with a space together as one word, and are not stored.
    EXPECT_EQ(Run("SETSYMPTH \"/my symbols\""), 0);
    EXPECT_EQ(Run("SETMACPTH !"), 0);
    EXPECT_EQ(paths->drawingFolder, "/drawings");
    EXPECT_EQ(paths->symbolFolder, "/my symbols");
    EXPECT_EQ(paths->macroFolder, "/m");
    *paths = saved;
}

TEST_F(MacroSettingVerbTest, ClearCurrentObjectKeepsItsName) {
    Drawing().addpat("KERB");
    AddLine(0, 0, 10, 10);
    // The object must hold more than its header first, or the length check at the end would pass
    // without anything being cleared.
    ASSERT_GT(Drawing().CurrentObjectEnd() - Drawing().CurrentObject(), kPatternHeaderLength);
    EXPECT_EQ(Run("CLEARCURROBJ"), 0);
    EXPECT_STREQ(tPatternHeader(Drawing().CurrentObject()).GetName(), "KERB");
    // The end moves back to just behind the header. The name lives in the header, so it survives.
    EXPECT_EQ(Drawing().CurrentObjectEnd() - Drawing().CurrentObject(), kPatternHeaderLength);
}

}  // namespace
