// A drawing text's string: from macro or typed-ahead answers (a line ending
// in a break goes on with the running text macro's next line), else from the
// text entry dialog.
#include "cad/macro/text_entry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/line_readers.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// The fixture holds one text element record and the string entered for it. A test sets its answers
// with RunMacro, TypeAhead or a queued dialog answer before calling Enter, which gives
// cadEnterText's result and leaves the string in text.
class TextEntryTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        cadSetCurrentEngine(&Engine());
        record = FromPrototype(kRecText);
        cadPut(record.data() + TextLayout::kDefaults, TextDefaultLayout::kHeight, 30.0f);  // 3 mm
    }
    void TearDown() override {
        // Null in tests that never call RunMacro, and fclose must not be given null.
        if (m_file != nullptr)
            std::fclose(m_file);
        MacroTest::TearDown();
    }
    // A running text macro whose next lines are these.
    CExecStatus& RunMacro(const char* lines) {
        // Enters the macro first, so that GetTop below gives the level the stream belongs to.
        cadMacroState().EnterTextMacro("m.mac");
        // A fresh reader, so that nothing buffered from an earlier test's file is taken for this
        // one's lines.
        cadMacroBlockReader() = tMacroBlockReader();
        m_file = std::tmpfile();
        std::fputs(lines, m_file);
        // The stream was just written; it must be repositioned before it can be read, here to the
        // first line.
        std::rewind(m_file);
        CExecStatus& level = *cadMacroState().callStack.GetTop();
        level.file = m_file;
        return level;
    }
    // The answers are given as they would be typed, quotation marks included.
    static void TypeAhead(const char* answers) {
        cadMacroState().SetTypedAhead(answers);
        cadMacroState().TextActive = 1;
    }
    int Enter() { return cadEnterText(Engine(), record.data(), text, 0); }

    std::vector<std::uint8_t> record;
    std::string text;
    std::FILE* m_file = nullptr;
};

TEST_F(TextEntryTest, ABreakAtTheEndGoesOnWithTheMacrosNextLines) {
    CExecStatus& macro = RunMacro("\"Main Road\\n\"\n\"Stage 2\"\nLINE 0 0\n");
    TypeAhead("\"Lot 12\\N\"");
    EXPECT_EQ(Enter(), 0);
    EXPECT_EQ(text, "Lot 12\\NMain Road\\nStage 2");
    EXPECT_EQ(macro.lineNumber, 2);
    char next[kMacroLineChars + 1] = {};
    ASSERT_EQ(cadReadMacroLine(m_file, next), 1);
    EXPECT_STREQ(next, "LINE 0 0") << "the macro goes on after the text's lines";
}

TEST_F(TextEntryTest, AtTheMacrosEndTheTextKeepsItsLastBreak) {
    CExecStatus& macro = RunMacro("\"Main Road\\N\"\n");
    TypeAhead("\"Lot 12\\N\"");
    EXPECT_EQ(Enter(), 0);
    EXPECT_EQ(text, "Lot 12\\NMain Road\\N");
    EXPECT_EQ(macro.lineNumber, 1);
}

TEST_F(TextEntryTest, ATypedAheadTextWithoutABreakIsTheWholeText) {
    RunMacro("\"never read\"\n");
    TypeAhead("\"Lot 12\"");
    EXPECT_EQ(Enter(), 0);
    EXPECT_EQ(text, "Lot 12");
    EXPECT_TRUE(uiModalRecords().empty()) << "no dialog under typed-ahead input";
}

// Cancel gives 1 and OK gives 0. The CR LF typed in the dialog's edit field is stored as the two
// characters \N.
TEST_F(TextEntryTest, WithoutMacroInputTheDialogAsks) {
    text = "old";
    uiQueueAnswer(IDCANCEL, "type 104 new");
    EXPECT_EQ(Enter(), 1);
    uiQueueAnswer(IDOK, "type 104 first\r\nsecond");
    EXPECT_EQ(Enter(), 0);
    EXPECT_EQ(text, "first\\Nsecond");
}

}  // namespace
