/*
 * Checks the conversion between the drawing's \N and \n line breaks and the CR LF breaks of an
 * edit control, in both directions, and the clean-up done on the way back.
 */
#include <gtest/gtest.h>

#include "cad/base/text_lines.h"

namespace {

TEST(TextLines, DrawingBreaksBecomeEditLinesAndBack) {
    struct Case {
        const char* drawing;
        const char* edit;
    } cases[] = {
        {"one\\Ntwo", "one\r\ntwo"},
        {"a\\n\\Nb", "a\r\n\r\nb"},
        {"plain", "plain"},
        {"\\Nlead", "\r\nlead"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cadTextToEditControl(c.drawing), c.edit) << c.drawing;
        // The way back writes each break as \N, so the lower-case \n of the second case does not
        // survive the round trip.
        EXPECT_EQ(cadNormaliseTextLines(c.edit),
                  std::string(c.drawing == std::string("a\\n\\Nb") ? "a\\N\\Nb" : c.drawing));
    }
}

TEST(TextLines, TrailingBlanksAndBreaksAreDropped) {
    EXPECT_EQ(cadNormaliseTextLines("one  \r\ntwo\t\r\n\r\n  "), "one\\Ntwo");
    EXPECT_EQ(cadNormaliseTextLines("a\nb\rc"), "a\\Nb\\Nc");
    EXPECT_EQ(cadNormaliseTextLines(""), "");
}

}  // namespace
