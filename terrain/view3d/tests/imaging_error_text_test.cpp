// The texts the 3D view gives the imaging kit's result codes, and the kit's
// own statuses among them.

#include <gtest/gtest.h>

#include "platform/imaging/kit_bitmap.h"
#include "imaging_error_text.h"

// Two tables of result codes run through terrainImagingErrorText, each code's text compared word
// for word. The first table uses bare numbers and sits on the edges of the ranges, the second uses
// the kit's named statuses. The checks do not stop at a mismatch, so one run shows every code that
// reads wrongly.
TEST(ImagingErrorText, CodesGiveTheirTextsAndTheInternalRangeItsNumber) {
    // Neighbours on both sides of a range pin its ends: -29 and -63 have texts of their own, while
    // -30 and -62 still give their number as an internal error. Codes in a gap, such as -10 and
    // -91, fall to the unknown text, and so do 0 and 1.
    const std::pair<int, const char*> cases[] = {
        {-1, "Not enough memory"},
        {-3, "Not enough memory"},
        {-29, "Escape key pressed"},
        {-30, "-30 Internal error"},
        {-36, "-36 Internal error"},
        {-37, "Unknown error code (-37)"},  // the kit reports that one as 13
        {-38, "-38 Internal error"},
        {-62, "-62 Internal error"},
        {-63, "Fixed palette data not found"},
        {-64, "Fixed palette data not found"},
        {-74, "Premature end-of-line code"},
        {-77, "Premature end-of-line code"},
        {-78, "Bad version number"},
        {-100, "User has aborted operation"},
        {2, "File not found"},
        {13, "-37 Internal error"},
        {50, "Not available for file format requested"},
        {-10, "Unknown error code (-10)"},
        {-91, "Unknown error code (-91)"},
        {0, "Unknown error code (0)"},
        {1, "Unknown error code (1)"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(terrainImagingErrorText(code), text) << code;
}

TEST(ImagingErrorText, TheKitsFailuresReadAsWhatTheyAre) {
    // Named constants, so a status whose value changes in the kit without its text following shows
    // up here.
    const std::pair<int, const char*> cases[] = {
        {ERROR_NO_MEMORY, "Not enough memory"},
        {ERROR_INV_BITMAP, "Invalid bitmap handle"},
        {ERROR_FILE_WRITE, "Error writing file"},
        {ERROR_FILE_READ, "Error reading file"},
        {ERROR_FILE_FORMAT, "Invalid file format"},
        {ERROR_INV_RANGE, "Invalid width/height"},
        {ERROR_INV_PARAMETER, "Invalid parameter passed"},
        {ERROR_FILE_OPEN, "Not able to open file"},
        {ERROR_INV_BITS_PER_PIXEL, "Invalid bits/pixel"},
        {ERROR_FEATURE_NOT_SUPPORTED, "Not available for file format requested"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(terrainImagingErrorText(code), text) << code;
}
