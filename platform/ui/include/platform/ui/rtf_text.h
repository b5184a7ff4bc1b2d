#pragma once
// Rich Text Format read into paragraphs of formatted runs, as a rich-edit
// control takes it in: character formatting (bold, italic, underline, size,
// colour from the colour table), paragraph alignment, line breaks, tabs, the
// code page 1252 and \u escapes. Destinations the control does not show
// (font and style tables, pictures, document information, "\*" groups) are
// skipped. Plain C++, no Qt.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/win/windefs.h"

struct tRtfRun {
    std::string text;  // UTF-8; "\n" a line break inside the paragraph, "\t" a tab
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;  // \fs
    COLORREF colour = RGB(0, 0, 0);
};

enum class tRtfAlign { left, centre, right, justify };

struct tRtfParagraph {
    std::vector<tRtfRun> runs;
    tRtfAlign align = tRtfAlign::left;
};

enum class tRtfReadResult {
    ok,
    notRtf,   // the text does not begin with "{\rtf"
    damaged,  // groups nested beyond reason
};

// The document's paragraphs (at least one when ok). A document that ends
// before its groups close keeps what it held.
tRtfReadResult ReadRtf(const char* data, std::size_t size, std::vector<tRtfParagraph>& paragraphs);
// The text of the paragraphs, one "\r\n" between two.
std::string RtfPlainText(const std::vector<tRtfParagraph>& paragraphs);
