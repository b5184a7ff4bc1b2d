// The drawing-state verbs run as command lines on an engine with an empty
// drawing: hatched and filled objects, the hatch defaults and the macro
// compile setting.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "macro_fixture.h"
#include "platform/win/profile.h"

namespace {

class DrawingStateVerbTest : public MacroTest {
protected:
    // Built anew at each call, because every start verb makes another object current and an
    // earlier header would still describe the previous one.
    tPatternHeader Current() { return tPatternHeader(Drawing().CurrentObject()); }
};

// The top byte of the word tells the kind: 0x10 for a fill, 0x0F for a pattern. Numbers 200 to
// 65000 are fills; the rows sit on both sides of each limit. The number itself stays in the low
// bytes, so 199 gives C7.
TEST_F(DrawingStateVerbTest, StartHatchChoosesPatternOrFill) {
    struct Case {
        const char* line;
        std::uint32_t word;
    } cases[] = {
        {"STARTHAT H1 5", 0x0F000005u},     {"STARTHAT H2 199", 0x0F0000C7u},
        {"STARTHAT H3 200", 0x100000C8u},   {"STARTHAT H4 300", 0x1000012Cu},
        {"STARTHAT H5 65000", 0x1000FDE8u}, {"STARTHAT H6 65001", 0x0F00FDE9u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine().ExecuteCommandLine(c.line), 0) << c.line;
        EXPECT_EQ(static_cast<std::uint32_t>(Current().GetHatch()), c.word) << c.line;
        // "STARTHAT " is nine characters long, so this picks out the name only while each row uses
        // a two-character one.
        EXPECT_EQ(std::string(Current().GetName()), std::string(c.line).substr(9, 2));
    }
    EXPECT_TRUE(uiModalRecords().empty());
}

// Red goes into the lowest byte, then green, then blue, under the fill mark 0x10: 1,2,3 becomes
// 10030201. A red of 256 ends as 0 and does not spill into green. Commas separate the answers as
// well as spaces do.
TEST_F(DrawingStateVerbTest, StartSolidPacksTheColour) {
    struct Case {
        const char* line;
        std::uint32_t word;
    } cases[] = {
        {"STARTSOLID S 255 0 0", 0x100000FFu},
        {"STARTSOLID S 0 0 255", 0x10FF0000u},
        {"STARTSOLID S 256 0 0", 0x10000000u},
        {"STARTSOLID S 1,2,3", 0x10030201u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine().ExecuteCommandLine(c.line), 0) << c.line;
        EXPECT_EQ(static_cast<std::uint32_t>(Current().GetHatch()), c.word) << c.line;
    }
}

// The quotes keep a name with a space together as one answer. Space and slash become underscores,
// a hyphen stays, and the name is cut to 15 characters.
TEST_F(DrawingStateVerbTest, NewObjectNameIsCorrected) {
    Engine().ExecuteCommandLine("STARTHAT \"pipe run/2\" 5");
    EXPECT_STREQ(Current().GetName(), "pipe_run_2");
    Engine().ExecuteCommandLine("STARTHAT \"a-very-long-object-name\" 5");
    EXPECT_STREQ(Current().GetName(), "a-very-long-obj");
}

TEST_F(DrawingStateVerbTest, ElementsGoIntoTheFilledObject) {
    Engine().ExecuteCommandLine("STARTSOLID FILL 0 255 0");
    Engine().AddElement(kRecLine);
    const tPatternHeader object = Current();
    EXPECT_STREQ(object.GetName(), "FILL");
    EXPECT_EQ(static_cast<std::uint32_t>(object.GetHatch()), 0x1000FF00u);
    EXPECT_EQ(cadRecordType(object.FirstElement()), kRecLine);
}

TEST_F(DrawingStateVerbTest, StartHatchExSetsTheHatchDefaults) {
    { std::ofstream(m_folder / "HATCH.PAT"); }
    cadLoadHatchTable(m_folder.string());
    ASSERT_NE(cadHatchTable(), nullptr);

    // The 0 after the pattern number sets bit 0x010000 of the word; the 1 in the second call
    // leaves it clear. The 7 goes to spare[0] and 2.5 to the scale.
    EXPECT_EQ(Engine().ExecuteCommandLine("STARTHATCHEX HX 3 0 7 2.5"), 0);
    EXPECT_EQ(static_cast<std::uint32_t>(Current().GetHatch()), 0x0F010003u);
    EXPECT_EQ(cadGet<float>(Current().Bytes(), PatternLayout::kScaleX), 2.5f);
    // A reference into the loaded table, so it also shows what the second call changes. It must
    // not be used after the table is freed at the end.
    const tHatchTable& defaults = *cadHatchTable();
    EXPECT_EQ(defaults.currentHatch, 0x0F010003);
    EXPECT_EQ(defaults.spare[0], 7);
    EXPECT_EQ(defaults.spare[1], 0);
    EXPECT_EQ(defaults.scale, 2.5);

    // "!" keeps the defaults the last call left.
    EXPECT_EQ(Engine().ExecuteCommandLine("STARTHATCHEX HY 3 1 ! !"), 0);
    EXPECT_EQ(static_cast<std::uint32_t>(Current().GetHatch()), 0x0F000003u);
    EXPECT_EQ(defaults.spare[0], 7);
    EXPECT_EQ(defaults.scale, 2.5);
    cadFreeHatchTable();
}

TEST_F(DrawingStateVerbTest, MacroAutoCompileIsSavedAtOnce) {
    const std::string ini = (m_folder / "CAD.INI").string();
    cadSystemSettings().Load(ini);
    // The verb's result is the setting it replaces, not an error code: 0 at first, then 1, then 0
    // again.
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETMACAUTOCOMP 1"), 0);
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETMACAUTOCOMP 0"), 1);
    EXPECT_EQ(Engine().ExecuteCommandLine("#SETMACAUTOCOMP 1"), 0);
    // With all three names null this call flushes Windows' cached copy of the file, so the read
    // below sees what was stored. The default of -1 there tells a missing key from a stored 0.
    WritePrivateProfileString(nullptr, nullptr, nullptr, ini.c_str());
    EXPECT_EQ(GetPrivateProfileInt("SETTINGS", "CompileMacro", -1, ini.c_str()), 1u);
}

TEST_F(DrawingStateVerbTest, VariablesFeedTheAnswers) {
    cadMacroState().EnterTextMacro("setup.mac");
    macSetStringVar("NAME$", "VALVES");
    macSetNumericVar("PATTERN", 12);
    // Unquoted words that name variables are replaced by their values, so the object is called
    // VALVES and 12 becomes 0C in the word.
    EXPECT_EQ(Engine().ExecuteCommandLine("STARTHAT NAME$ PATTERN"), 0);
    EXPECT_STREQ(Current().GetName(), "VALVES");
    EXPECT_EQ(static_cast<std::uint32_t>(Current().GetHatch()), 0x0F00000Cu);
    double pattern = 0;
    // The lookup ignores case, 0 means found, and running the verb has left the variable's value
    // alone.
    EXPECT_EQ(macGetNumericVar("pattern", pattern), 0);
    EXPECT_EQ(pattern, 12);
}

}  // namespace
