/*
 * Feeds the text of a menu file's toolbar section through ReadToolbarSection and checks the
 * section, the messages and the reading position it leaves. Read does the work for all the tests:
 * it puts the text in a temporary file, has the section read from it, then collects the unread
 * remainder and the texts of the recorded message boxes. The tests then look only at the finished
 * Read, so each text is read from a fresh file with its own line count.
 */
#include "toolbar_section.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"

namespace {

// Reads the section of text (the lines after a TOOLBAR line) from a real file.
struct Read {
    tToolbarSection section;
    int lineNumber = 1;
    std::vector<std::string> messages;
    std::string rest;
    explicit Read(const std::string& text) {
        // Clears what earlier reads recorded, so that messages holds this text's messages only;
        // the exact comparisons below depend on it.
        uiClearAnswers();
        std::FILE* file = std::tmpfile();
        std::fputs(text.c_str(), file);
        std::rewind(file);
        section = ReadToolbarSection(file, "Draw", lineNumber, "TEST.MEN");
        char line[256];
        // Whatever the reader did not consume ends up in rest. A line longer than the buffer
        // arrives in pieces and is joined again by the appending.
        while (std::fgets(line, sizeof line, file) != nullptr)
            rest += line;
        std::fclose(file);
        for (const ModalRecord& record : uiModalRecords())
            messages.push_back(record.text);
    }
};

}  // namespace

// The table covers words in either case, the last of two docking words winning (RIGHT BOTTOM gives
// bottom), and an unknown word passed over without a message. A bare STYLE gives the same as STYLE
// TOP.
TEST(ToolbarSection, StyleWordsSetTheSectionsPlacementAndLook) {
    struct Case {
        const char* style;
        int dockSide;
        bool hidden, hideOnClick, square, flat, group;
    } cases[] = {
        {"STYLE", kDockTop, false, false, false, false, false},
        {"STYLE FLOAT HIDE HIDEONCLICK SQUARE", kDockFloat, true, true, true, false, false},
        {"style left flat group", kDockLeft, false, false, false, true, true},
        {"STYLE RIGHT BOTTOM unknown", kDockBottom, false, false, false, false, false},
        {"STYLE TOP", kDockTop, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const Read read(std::string(c.style) + "\nBEGIN\nEND\n");
        const tToolbarSection& s = read.section;
        EXPECT_EQ(s.dockSide, c.dockSide) << c.style;
        EXPECT_EQ(s.hidden, c.hidden) << c.style;
        EXPECT_EQ(s.hideOnClick, c.hideOnClick) << c.style;
        EXPECT_EQ(s.square, c.square) << c.style;
        EXPECT_EQ(s.flat, c.flat) << c.style;
        EXPECT_EQ(s.group, c.group) << c.style;
        EXPECT_TRUE(s.begun && s.ended) << c.style;
        EXPECT_TRUE(read.messages.empty()) << c.style;
    }
}

TEST(ToolbarSection, ButtonsSeparatorsAndRowEndsKeepTheirFieldsAndLines) {
    const Read read(
        "BEGIN\n"
        "  BUTTON Line {LINE;} {PTLINE;} {Draw a line;}\n"
        "  SEPARATOR\n"
        "  BUTTON Circle {CIR 10;} {;}\n"
        "  WRAPBUTTON\n"
        "END\n"
        "TOOLBAR Next\n");
    // Has to be an ASSERT: the lines below index items 0 to 3, which would run past the end of a
    // shorter vector.
    ASSERT_EQ(read.section.items.size(), 4u);
    const tToolbarItem& line = read.section.items[0];
    EXPECT_EQ(line.kind, tToolbarItem::Kind::button);
    EXPECT_EQ(line.line, 3);
    EXPECT_EQ(line.bitmap, "Line");
    // The semicolon that closes a field is not kept: {LINE;} gives LINE, and {;} on the Circle
    // button gives an empty string.
    EXPECT_EQ(line.command, "LINE");
    EXPECT_EQ(line.secondCommand, "PTLINE");
    EXPECT_EQ(line.prompt, "Draw a line");
    EXPECT_EQ(read.section.items[1].kind, tToolbarItem::Kind::separator);
    EXPECT_EQ(read.section.items[2].command, "CIR 10");
    EXPECT_EQ(read.section.items[2].secondCommand, "");
    EXPECT_EQ(read.section.items[2].prompt, "");
    EXPECT_EQ(read.section.items[3].kind, tToolbarItem::Kind::wrap);
    EXPECT_TRUE(read.messages.empty());
    // The section ends at its END: the next line is left for the file's reader.
    EXPECT_EQ(read.lineNumber, 7);
    EXPECT_EQ(read.rest, "TOOLBAR Next\n");
}

TEST(ToolbarSection, BadLinesAreReportedWithTheirLineNumbers) {
    struct Case {
        const char* text;
        std::vector<std::string> messages;
        size_t items;
    } cases[] = {
        {"SEPARATOR\nBUTTON Line {LINE;} {PTLINE;}\nBEGIN\nEND\n",
         {"Bad menu item on line 2 of menu file 'TEST.MEN'",
          "Bad menu item on line 3 of menu file 'TEST.MEN'"},
         0},
        {"BEGIN\nBUTTON Line {LINE;}\nBUTTON Arc\nEND\n",
         {"Bad menu item on line 3 of menu file 'TEST.MEN'",
          "Bad menu item on line 4 of menu file 'TEST.MEN'"},
         2},
        {"BEGIN\nBUTTON Line {LINE;} {PTLINE;}\n", {"menu file TEST.MEN has unbalanced BEGIN and ENDS"}, 1},
        {"BEGIN\nBEGIN\nEND\n", {"menu file TEST.MEN has unbalanced BEGIN and ENDS"}, 0},
    };
    for (const Case& c : cases) {
        const Read read(c.text);
        EXPECT_EQ(read.messages, c.messages) << c.text;
        EXPECT_EQ(read.section.items.size(), c.items) << c.text;
    }
    // A button missing its second command keeps what it read.
    const Read kept("BEGIN\nBUTTON Line {LINE;}\nEND\n");
    ASSERT_EQ(kept.section.items.size(), 1u);
    EXPECT_EQ(kept.section.items[0].command, "LINE");
    EXPECT_TRUE(kept.section.ended);
}
