// The rich-edit control takes its text in through a stream callback in
// pieces, shows the formatting and reads back as plain text.
#include "platform/ui/rich_edit_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/ui/controls.h"

namespace {

struct Source {
    std::string bytes;
    std::size_t at = 0;
    LONG piece = 7;  // bytes handed out per call, at most
    int calls = 0;
    DWORD failAt = 0;  // the call that fails (from 1), 0 for none
};

// Each call copies the smallest of what is left, the buffer's size and the piece. Once the bytes
// are used up it reports zero read with no error, which ends the stream. A failing call returns
// before touching the buffer or the count.
DWORD HandOutPieces(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* read) {
    auto* source = reinterpret_cast<Source*>(cookie);
    // Calls count from 1, so a failAt of 0 never matches.
    if (++source->calls == static_cast<int>(source->failAt))
        return 55;
    const std::size_t left = source->bytes.size() - source->at;
    const std::size_t count = std::min<std::size_t>(
        {left, static_cast<std::size_t>(size), static_cast<std::size_t>(source->piece)});
    std::memcpy(buffer, source->bytes.data() + source->at, count);
    source->at += count;
    *read = static_cast<LONG>(count);
    return 0;
}

class RichEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.Create(nullptr, "", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0));
        ASSERT_TRUE(
            m_edit.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, RECT{0, 0, 300, 200}, &m_parent, 1445));
    }
    // The cookie is the address of the caller's source, which has to live until StreamIn returns.
    // The stream's error is kept in m_error, since the return value only tells how much was taken.
    long Stream(Source& source, int format = SF_RTF) {
        EDITSTREAM stream;
        stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
        stream.pfnCallback = &HandOutPieces;
        const long taken = m_edit.StreamIn(format, stream);
        m_error = stream.dwError;
        return taken;
    }
    CHARFORMAT FormatAt(long at) {
        m_edit.SetSel(at, at + 1);
        CHARFORMAT format;
        // The mask bit says that the bold state holds for the whole selection. EXPECT is used
        // because ASSERT cannot return from a function with a result.
        EXPECT_NE(m_edit.GetSelectionCharFormat(format) & CFM_BOLD, 0u);
        return format;
    }
    CWnd m_parent;
    CRichEditCtrl m_edit;
    DWORD m_error = 0;
};

}  // namespace

TEST_F(RichEditTest, RichTextArrivesInPiecesWithItsFormatting) {
    Source source;
    // Seven-byte pieces cut through control words: the second one ends in the middle of \colortbl.
    // The first space after \i0 or \cf0 ends the control word, and only the second is text.
    source.bytes =
        R"({\rtf1{\colortbl;\red0\green0\blue255;}\qc\b\fs28 Credits\b0\par\pard\fs20 by \i us\i0  and )"
        R"(\cf1 blue\cf0  \ul friends\ulnone\line again\par})";
    const long taken = Stream(source);
    EXPECT_GT(source.calls, 10);  // many pieces of seven bytes
    std::string text;
    m_edit.GetWindowText(text);
    EXPECT_EQ(text, "Credits\r\nby us and blue friends\r\nagain");
    EXPECT_EQ(taken, m_edit.GetTextLength());
    EXPECT_EQ(m_error, 0u);
    const CHARFORMAT title = FormatAt(0);
    EXPECT_EQ(title.dwEffects & CFE_BOLD, CFE_BOLD);
    // \fs counts half points and yHeight twentieths of a point: \fs28 is 14 points, or 280.
    EXPECT_EQ(title.yHeight, 14 * 20);
    // A paragraph break counts as one position here although it reads back as two characters, so
    // "by" starts at 8, not 9.
    const CHARFORMAT by = FormatAt(8);
    EXPECT_EQ(by.dwEffects, 0u);
    EXPECT_EQ(by.yHeight, 10 * 20);
    EXPECT_EQ(FormatAt(11).dwEffects, CFE_ITALIC);        // "us"
    EXPECT_EQ(FormatAt(18).crTextColor, RGB(0, 0, 255));  // "blue"
    EXPECT_EQ(FormatAt(23).dwEffects, CFE_UNDERLINE);     // "friends"
    EXPECT_EQ(FormatAt(0).crTextColor, RGB(0, 0, 0));
}

TEST_F(RichEditTest, PlainTextAndTextThatIsNotRichAreShownAsTheyAre) {
    for (const int format : {SF_TEXT, SF_RTF}) {
        // A new source for each format, as streaming moves its read position. The second pass must
        // also replace the first one's text, not add to it.
        Source source;
        source.bytes = "first line\r\n{\\b not rich}";
        Stream(source, format);
        std::string text;
        m_edit.GetWindowText(text);
        EXPECT_EQ(text, "first line\r\n{\\b not rich}") << format;
        EXPECT_EQ(FormatAt(0).dwEffects, 0u);
    }
}

TEST_F(RichEditTest, AFailingStreamStopsWithItsError) {
    Source source;
    source.bytes = R"({\rtf1 one two three four five six})";
    // Two calls succeed and deliver 14 bytes: the first seven are the header with its space, the
    // next seven are "one two".
    source.failAt = 3;
    Stream(source);
    EXPECT_EQ(m_error, 55u);
    std::string text;
    m_edit.GetWindowText(text);
    EXPECT_EQ(text, "one two");  // what came before the failure, from an unclosed group
}
