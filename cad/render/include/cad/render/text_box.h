#pragma once
// The box of a laid-out text (drawing units), filled by tRenderer::DrawText.

#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/cad_rect.h"
#include "platform/gdi/dc.h"

struct tTextBox {
    double origin[2] = {};
    double length = 0;
    double blockHeight = 0;
    CadRect extents;
    double lineOrigin[2] = {};
    double cosAngle = 0, sinAngle = 0;
    double internalLeading = 0;
    double externalLeading = 0;
    double marginBase = 0;
    double fontHeight = 0;
    double ascent = 0, descent = 0;
    double decimalOffset = 0;
    double fontPixelHeight = 0;
    double corners[4][2] = {};  // top-left, top-right, bottom-right, bottom-left
};

// One line of a laid-out text: its characters and the top-left point it
// starts at (drawing units).
struct tTextLinePlace {
    double x = 0, y = 0;
    std::string text;
};

// Lines of a text: 1 plus the number of "\N" (either case); longest receives
// the longest line in characters, the break pair counted with the line it opens.
CAD_EXPORT int cadCountTextLines(const char* text, short* longest = nullptr);
// The record's extent line from its justification and the measured metrics.
CAD_EXPORT void cadPlaceTextMidLine(std::uint8_t* text, tTextBox& box);
// The box from the record's extent line; the extent line becomes the block's middle line.
CAD_EXPORT void cadBuildTextBox(std::uint8_t* text, int lines, tTextBox* box);

// What the greyed copy of a text line draws: the line in the drawing font.
struct tGrayText {
    LOGFONT font{};
    std::string text;  // as the device takes it
};
// Output routine of the greyed copy (data a tGrayText): the line at 0, 0,
// aligned left and top; FALSE when the font cannot be made.
CAD_EXPORT BOOL cadGrayTextOutput(HDC dc, LPARAM data, int length);
