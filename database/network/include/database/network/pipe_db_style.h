#pragma once
// How the pipes of one pipe database are displayed: node circles of the
// size's diameter and pipe lines of the size's width in the pen and line
// type, and labels from a template whose fields stand in braces.

#include <cstdint>

struct PipeDbStyle {
    // From a symbol text "pen,size,line type" and a label text "pen,height,
    // box,template" (the template is the rest, commas and all); a value left
    // out takes its default (1, 0, 1 and 1, 10, 0, empty). A null text gives
    // 0 for its numbers and leaves the template empty.
    PipeDbStyle(const char* symbol, const char* text);

    std::int32_t pen = 0;
    std::int32_t textPen = 0;
    double size = 0;
    std::int32_t textHeight = 0;
    std::int32_t textBox = 0;  // 1: the label is drawn framed and filled
    char labelTemplate[256] = "";
    std::int32_t lineType = 0;
};
