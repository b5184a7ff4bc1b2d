// The texts of the imaging kit's result codes, and the view window's box
// that shows one under a message.

#include "imaging_error_text.h"

#include <cstdio>

#include "core/messages.h"
#include "view_wnd.h"

namespace {

// Both ends are inclusive and first is the lower number, so a range of negative codes starts with
// the one further from zero, as in {-64, -63}. Written the other way round, an entry would match
// no code.
struct ImagingText {
    int first, last;  // the codes this text stands for
    const char* text;
};

// The entries are tried from the top and the first range holding the code wins, so a new range
// must not overlap an earlier one. Codes in the gaps, such as -10, -16 or -20, have no entry and
// get a numbered text from the function below.
constexpr ImagingText kImagingTexts[] = {
    {-1, -1, "Not enough memory"},
    {-2, -2, "Invalid bitmap handle"},
    {-3, -3, "Not enough memory"},
    {-4, -4, "Error seeking to position"},
    {-5, -5, "Error writing file"},
    {-6, -6, "File not present - abort"},
    {-7, -7, "Error reading file"},
    {-8, -8, "Invalid filename specified"},
    {-9, -9, "Invalid file format"},
    {-11, -11, "Invalid width/height"},
    {-12, -12, "Image format recognized, but sub-type not supported"},
    {-13, -13, "Invalid parameter passed"},
    {-14, -14, "Not able to open file"},
    {-15, -15, "Unknown compression format"},
    {-17, -17, "VGA card only supports 256 colors (8 bit)"},
    {-18, -18, "Printer error"},
    {-19, -19, "Data CRC check error"},
    {-21, -21, "Invalid QFactor specified"},
    {-22, -22, "TARGA not installed"},
    {-23, -23, "Invalid compression format"},
    {-24, -24, "X origin specified invalid"},
    {-25, -25, "Y origin specified invalid"},
    {-26, -26, "Invalid video mode"},
    {-27, -27, "Invalid bits/pixel"},
    {-28, -28, "Invalid window size"},
    {-29, -29, "Escape key pressed"},
    {-64, -63, "Fixed palette data not found"},
    {-65, -65, "Stamp not found"},
    {-70, -70, "Invalid group 3 data"},
    {-71, -71, "Group 3 code end of file"},
    {-72, -72, "Group 3 code end of code"},
    {-73, -73, "Premature EOF at scan line"},
    {-77, -74, "Premature end-of-line code"},
    {-78, -78, "Bad version number"},
    {-79, -79, "Source manager not found"},
    {-80, -80, "Failure due to unknown causes"},
    {-81, -81, "Not enough memory to perform operation"},
    {-82, -82, "No Data Source"},
    {-83, -83, "DS is connected to max possible apps"},
    {-84, -84, "DS or DSM reported error, app shouldn't"},
    {-85, -85, "Unknown capability"},
    {-86, -86, "Unrecognized MSG DG DAT combination"},
    {-87, -87, "Data parameter out of range"},
    {-88, -88, "DG DAT MSG out of expected sequence"},
    {-89, -89, "Unknown destination App/Src in DSM_Entry"},
    {-90, -90, "Operation was cancelled"},
    {-100, -100, "User has aborted operation"},
    {2, 2, "File not found"},
    // The kit numbers the internal error -37 as 13.
    {13, 13, "-37 Internal error"},
    {50, 50, "Not available for file format requested"},
};

}  // namespace

std::string terrainImagingErrorText(int code) {
    for (const ImagingText& t : kImagingTexts)
        if (code >= t.first && code <= t.last)
            return t.text;
    // The longest text, with an eleven-character number, takes 32 characters and its terminator,
    // so 64 are enough.
    char text[64];
    // The codes from -30 to -62 share one wording that carries the number: -45 gives "-45 Internal
    // error". Here -37 is left out because the table gives that text to 13, so a plain -37 reads
    // "Unknown error code (-37)", as 0 would read "Unknown error code (0)".
    if (code <= -30 && code >= -62 && code != -37)
        std::snprintf(text, sizeof text, "%d Internal error", code);
    else
        std::snprintf(text, sizeof text, "Unknown error code (%d)", code);
    return text;
}

void CViewWnd::ShowImagingError(int resultCode, const char* message) {
    // A std::string must not be built from a null pointer, so a null message becomes an empty
    // first line above the code's text.
    const std::string text =
        std::string(message != nullptr ? message : "") + "\n" + terrainImagingErrorText(resultCode);
    ErrorMessage(text.c_str(), GetSafeHwnd());
}
