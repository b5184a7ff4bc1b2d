// Rich Text Format read into paragraphs of runs: formatting by group, the
// colour table, escapes and code page 1252, skipped destinations, and
// damaged documents.
#include "platform/ui/rtf_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<tRtfParagraph> Read(const std::string& text) {
    std::vector<tRtfParagraph> paragraphs;
    EXPECT_EQ(ReadRtf(text.data(), text.size(), paragraphs), tRtfReadResult::ok) << text;
    return paragraphs;
}

}  // namespace

TEST(RtfText, GroupsKeepTheirFormattingToThemselves) {
    const auto p = Read(R"({\rtf1\ansi Plain {\b bold {\i both}} \ul under\ulnone  end})");
    ASSERT_EQ(p.size(), 1u);
    const std::vector<tRtfRun>& runs = p[0].runs;
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "Plain ");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, "bold ");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FALSE(runs[1].italic);
    EXPECT_EQ(runs[2].text, "both");
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_EQ(runs[3].text, " ");  // the groups closed: plain again
    EXPECT_FALSE(runs[3].bold || runs[3].italic || runs[3].underline);
    EXPECT_EQ(runs[4].text, "under");
    EXPECT_TRUE(runs[4].underline);
    EXPECT_EQ(runs[5].text, " end");
    EXPECT_FALSE(runs[5].underline);
}

TEST(RtfText, ParagraphsAlignSizeAndColour) {
    const auto p =
        Read(R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red255\green0\blue0;\red0\green0\blue128;})"
             R"(\pard\qc\fs32 Title\par\pard\fs20 left \cf2 navy\cf1 red\cf9 bad\line next\tab x\par})");
    ASSERT_EQ(p.size(), 2u);  // the last paragraph mark ends the text
    EXPECT_EQ(p[0].align, tRtfAlign::centre);
    EXPECT_EQ(p[0].runs[0].text, "Title");
    EXPECT_EQ(p[0].runs[0].halfPoints, 32);
    EXPECT_EQ(p[1].align, tRtfAlign::left);
    ASSERT_EQ(p[1].runs.size(), 4u);
    EXPECT_EQ(p[1].runs[0].halfPoints, 20);
    EXPECT_EQ(p[1].runs[1].text, "navy");
    EXPECT_EQ(p[1].runs[1].colour, RGB(0, 0, 128));
    EXPECT_EQ(p[1].runs[2].colour, RGB(255, 0, 0));
    EXPECT_EQ(p[1].runs[3].text, "bad\nnext\tx");  // a colour beyond the table is the automatic black
    EXPECT_EQ(p[1].runs[3].colour, RGB(0, 0, 0));
    EXPECT_EQ(RtfPlainText(p), "Title\r\nleft navyredbad\nnext\tx");
}

TEST(RtfText, EscapesGiveTheirCharacters) {
    struct Case {
        const char* rtf;
        const char* text;
    } cases[] = {
        {R"({\rtf1 caf\'e9})", "caf\xC3\xA9"},
        {R"({\rtf1 \'80uro})", "\xE2\x82\xACuro"},  // code page 1252
        {R"({\rtf1 \'81})", "\xEF\xBF\xBD"},        // unassigned there
        {R"({\rtf1\uc1 \u8364?5})",
         "\xE2\x82\xAC"
         "5"},                                                 // the stand-in is skipped
        {R"({\rtf1\uc2 \u-3998\'3f\'3fx})", "\xEF\x81\xA2x"},  // negative: from 65536 on
        {R"({\rtf1 \{ \} \\ a\~b})",
         "{ } \\ a\xC2\xA0"
         "b"},
        {R"({\rtf1 \emdash\lquote q\rquote})", "\xE2\x80\x94\xE2\x80\x98q\xE2\x80\x99"},
        {R"({\rtf1 \u55357?x})", "\xEF\xBF\xBDx"},  // a lone surrogate
        {R"({\rtf1 \'zz})", "zz"},                  // not hexadecimal: nothing taken
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtfPlainText(Read(c.rtf)), c.text) << c.rtf;
}

TEST(RtfText, DestinationsNotShownAreSkipped) {
    const auto p = Read(
        R"({\rtf1{\fonttbl{\f0 Arial;}}{\stylesheet{\s0 Normal;}}{\info{\title The title}}{\*\generator Gen;})"
        R"({\*\unknownthing with text}{\pict\pngblip 89504e47}Shown{\field{\*\fldinst HYPERLINK x}{\fldrslt link}}})");
    EXPECT_EQ(RtfPlainText(p), "Shownlink");
}

TEST(RtfText, DamagedAndForeignDocuments) {
    std::vector<tRtfParagraph> p;
    EXPECT_EQ(ReadRtf("plain text", 10, p), tRtfReadResult::notRtf);
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(ReadRtf(nullptr, 0, p), tRtfReadResult::notRtf);
    EXPECT_EQ(ReadRtf("{\\rt", 4, p), tRtfReadResult::notRtf);
    // Unclosed groups keep what they held; text after the document's group is not the document's.
    EXPECT_EQ(RtfPlainText(Read(R"({\rtf1 {\b open {\i deeper)")), "open deeper");
    EXPECT_EQ(RtfPlainText(Read(R"(  {\rtf1 in} out)")), "in");
    EXPECT_EQ(RtfPlainText(Read("{\\rtf1 a\\")), "a");  // a backslash at the very end
    const std::string deep = "{\\rtf1 " + std::string(5000, '{') + "x";
    EXPECT_EQ(ReadRtf(deep.data(), deep.size(), p), tRtfReadResult::damaged);
    EXPECT_TRUE(p.empty());
    // A number too long for its word is cut, not overflowed.
    EXPECT_EQ(Read(R"({\rtf1\fs99999999999999999 x})")[0].runs[0].halfPoints, 24);
}
