/*
 * Turns image error numbers into text for a message box, and writes system errors to the log. Two
 * separate numberings are served: status numbers, looked up in a table of ranges, and small codes
 * that index a list of names directly. The message box uses the first, while the names are handed
 * out through tImageErrorNames::Get. Both lookups answer an unlisted number with a fixed text
 * instead of null, and what they return is constant text that no caller frees.
 */
#include "cad/render/image_errors.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cad/base/cad_log.h"
#include "platform/ui/message_box.h"

namespace {

// A block of status numbers that share one text. Both ends are included, so a single number has
// first equal to last, and a negative block puts the lower number first: {-62, -38} covers -62 up
// to -38.
struct tRange {
    int first, last;
    const char* text;
};

constexpr const char* kMrSid = "MrSID error - Contact support for possible explanation";

// Searched from the top, and the first match wins. The ranges do not overlap, so their order has
// no effect now; a new row inside an older range would have to stand above it to be found. Numbers
// in the gaps, such as -37, get the unknown text.
constexpr tRange kStatusTexts[] = {
    {2, 2, "File not found"},
    {13, 13, "Internal library error"},
    {-62, -38, "Internal library error"},
    {-36, -30, "Internal library error"},
    {50, 50, "Not available for file format requested"},
    {2001, 2020, kMrSid},
    {4001, 4015, kMrSid},
    {4100, 4100, kMrSid},
    {8001, 8002, kMrSid},
    {8008, 8029, kMrSid},
    {8040, 8040, kMrSid},
    {8101, 8118, kMrSid},
    {9001, 9008, kMrSid},
    {9010, 9025, kMrSid},
    {9100, 9100, kMrSid},
    {9200, 9223, kMrSid},
    {9999, 9999, kMrSid},
    {32001, 32002, kMrSid},
    {32005, 32009, kMrSid},
    {32013, 32014, kMrSid},
    {32016, 32017, kMrSid},
    {50001, 50008, kMrSid},
    {50010, 50028, kMrSid},
    {50100, 50113, kMrSid},
    {50201, 50216, kMrSid},
    {50230, 50238, kMrSid},
    {50401, 50404, kMrSid},
    {50410, 50417, kMrSid},
    {50420, 50420, kMrSid},
    {50430, 50430, kMrSid},
    {50432, 50432, kMrSid},
    {50440, 50440, kMrSid},
    {50450, 50450, kMrSid},
    {50460, 50465, kMrSid},
    {50501, 50507, kMrSid},
    {50601, 50613, kMrSid},
    {50901, 50912, kMrSid},
    {50915, 50931, kMrSid},
    {50940, 50947, kMrSid},
    {50950, 50954, kMrSid},
    {50960, 50965, kMrSid},
    {50970, 50971, kMrSid},
    {50980, 50983, kMrSid},
    {51201, 51207, kMrSid},
    {51210, 51230, kMrSid},
    {51301, 51312, kMrSid},
    {145003, 145003, kMrSid},
    {145010, 145015, kMrSid},
    {504131, 504131, kMrSid},
    {-1010, -1010, "Mosaix: Error converting to Device Independent Bitmap"},
    {-1009, -1009, "Mosaix: Error converting to Device Dependent Bitmap"},
    {-1008, -1008, "Mosaix: Error writing file"},
    {-1007, -1007, "Mosaix: Memory error"},
    {-1006, -1006, "Mosaix: Error reading file"},
    {-1005, -1005, "Mosaix: Error opening file"},
    {-1004, -1004, "Mosaix: Error creating file"},
    {-1003, -1003, "Mosaix: Error in tile size"},
    {-1002, -1002, "Mosaix: Error in destination rectangle"},
    {-1001, -1001, "Mosaix: Error in source rectangle"},
    {-146, -146, "LZW Compression not supported"},
    {-100, -100, "User has aborted operation"},
    {-90, -79, "TWAIN Error (should never happen)"},
    {-78, -78, "Bad version number"},
    {-77, -74, "Premature end-of-line code"},
    {-73, -73, "Premature EOF at scanline"},
    {-72, -72, "Group3 code end of code"},
    {-71, -71, "Group3 code end of file"},
    {-70, -70, "Invalid group 3 data"},
    {-65, -65, "Stamp not found"},
    {-64, -63, "Fixed palette data not found"},
    {-29, -29, "Escape key pressed"},
    {-28, -28, "Invalid window size"},
    {-27, -27, "Invalid bits/pixel"},
    {-26, -26, "Invalid video mode"},
    {-25, -25, "Y origin specified invalid"},
    {-24, -24, "X origin specified invalid"},
    {-23, -23, "Invalid compression format"},
    {-22, -22, "TARGA not installed"},
    {-21, -21, "Invalid QFactor specified"},
    {-19, -19, "Data CRC check error"},
    {-18, -18, "Printer error"},
    {-17, -17, "VGA card only supports 256 colors (8 bit)"},
    {-15, -15, "Unknown compression format"},
    {-14, -14, "Not able to open file"},
    {-13, -13, "Invalid parmameter passed"},
    {-12, -12, "Image format recognized, but sub-type not supported"},
    {-11, -11, "Invalid width/height"},
    {-9, -9, "Invalid file format"},
    {-8, -8, "Invalid filename specified"},
    {-7, -7, "Error reading file"},
    {-6, -6, "File not present - abort"},
    {-5, -5, "Error writing file"},
    {-4, -4, "Error seeking to position"},
    {-3, -3, "Not enough memory available"},
    {-1, -1, "Not enough memory available"},
    {-2, -2, "Invalid bitmap handle"},
};

// The position is the code, counted from 0: "Fopen" is code 8 and "File Not Found" code 25.
// Inserting or removing a name shifts every later code. The length 28 is repeated as the bound in
// Get, so change both together; an array longer than its list of names would end in null pointers.
constexpr const char* kNames[28] = {"No_Error",
                                    "Class_New",
                                    "ClassPtrIsNullLoad",
                                    "ClassPtrIsNullDraw",
                                    "ClassPtrIsNullReLoad",
                                    "BitMapReload",
                                    "LOADFAILEDSOIGNORE",
                                    "LoadBM_LOADFAILEDSOIGNORE",
                                    "Fopen",
                                    "ReadFHeader",
                                    "ReadIHeader",
                                    "MallocHeader",
                                    "NotDIB",
                                    "ReadColorTable",
                                    "MallocPix",
                                    "ReadPix",
                                    "MallocPal",
                                    "CreatePal",
                                    "CreateDIBLoad",
                                    "LoadResource",
                                    "CreateDIBDraw",
                                    "CreateDIBStretch",
                                    "CreateDIBSscale",
                                    "BitMap pixel width not a multiple of 8",
                                    "",
                                    "File Not Found",
                                    "No Current View",
                                    "MAXERROR"};

}  // namespace

const char* tImageErrorNames::Get(int code) {
    // The range test comes before the array is read: 27 gives the last name, 28 and -1 give the
    // unknown text.
    return code >= 0 && code < 28 ? kNames[code] : "Unknown error";
}

const char* cadImageStatusText(int status) {
    for (const tRange& r : kStatusTexts)
        if (status >= r.first && status <= r.last)
            return r.text;
    return "Unknown error";
}

void cadReportImageError(HWND owner, const char* path, const char* caption, int status) {
    // A null path becomes an empty first line, because a std::string must not be built from a null
    // pointer. Status 2 with path "a.sid" shows "a.sid" and, on the next line, "Error: 2 - File
    // not found".
    const std::string text = std::string(path != nullptr ? path : "") + "\nError: " + std::to_string(status) +
                             " - " + cadImageStatusText(status);
    MessageBox(owner, text.c_str(), caption, MB_OK);
}

// Call this straight after the failure, since errno may be changed by the next library call. text
// is printed with %s, so it must be a terminated string and not null.
void cadLogSystemError(const char* text) {
    cadLogRemark("System error->%s<-, their message = %s", text, std::strerror(errno));
}
