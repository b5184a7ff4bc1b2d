#pragma once
// The user layouts of point text files: where each value of a point lies in
// a line (fixed columns or delimited fields), the options the layout imports
// and exports share, the built-in ModelMaker exchange layout, and the format
// of each side of the file conversion. The settings keys that keep them
// between runs are read and written in ascii_layout_settings.h and
// convert_format_settings.h.

#include <array>
#include <cstdint>

// Where one value of a point lies in a line.
struct LAYOUT_ITEM {
    // Fixed columns, 1-based and inclusive; start 0: the item is not in the line.
    std::int16_t start = 0;
    std::int16_t stop = 0;
    // The 1-based delimited field; 0: the item is not in the line.
    std::int16_t field = 0;

    bool operator==(const LAYOUT_ITEM&) const = default;
};

// The items of a layout in their fixed order, which is also the order of
// every list stored under the layout keys.
enum AsciiLayoutItem {
    kLayoutName = 0,
    kLayoutY = 1,
    kLayoutX = 2,
    kLayoutHeight = 3,
    kLayoutSurface = 4,
    kLayoutLine1 = 5,  // lines 1 to 8 are items 5 to 12
};
constexpr int kLayoutItems = 13;
constexpr int kLayoutLines = 8;

struct ASCII_LAYOUT {
    std::array<LAYOUT_ITEM, kLayoutItems> items{};

    bool operator==(const ASCII_LAYOUT&) const = default;
};

// The most column a fixed item reaches or a delimited field number a layout
// holds: 256 is "to the end of any line".
constexpr int kLayoutColumnMax = 256;

// The running command of the layout imports and exports.
enum AsciiImportMode { kImportAscii = 1, kImportSerial = 2, kImportHeights = 3, kImportExchange = 4 };
enum AsciiExportMode { kExportAscii = 1, kExportExchange = 2 };

// The options of the layout imports and exports; one set for the library,
// held in the import state.
struct ASCII_OPTIONS {
    bool delimited = false;
    // The delimiter's character code (0 to 256); 0 with fixed columns.
    int delimiter = 0;
    // Points pass the current point filter.
    bool filter = false;
    // Constants applied to every point's Y, X and height: added, else multiplied.
    bool constants = false;
    bool add = false;
    double constantY = 0;
    double constantX = 0;
    double constantZ = 0;
    // On import, lines skipped after each record read (0 to 100).
    bool skipLines = false;
    int skipCount = 0;
    // On export, the decimals of the coordinates (0 to 16).
    int decimals = 0;
    // Serial import only: no line added where it would cross one; never stored.
    bool checkCrossing = false;
    // AsciiImportMode or AsciiExportMode.
    int mode = 0;

    bool operator==(const ASCII_OPTIONS&) const = default;
};

// The limits of the options' dialogs.
constexpr double kConstantYMax = 10'000'000;
constexpr double kConstantXMax = 100'000'000;
constexpr double kConstantZMax = 10'000;
constexpr int kDelimiterMax = 256;
constexpr int kSkipCountMax = 100;
constexpr int kDecimalsMax = 16;

// The ModelMaker exchange file: delimited by ",", item i in field i + 1.
ASCII_LAYOUT surveyExchangeLayout();
// The options the exchange layout goes with: delimited by ",", no filter and
// no constants; the other options stay.
void surveyUseExchangeOptions(ASCII_OPTIONS& options);

constexpr int kConvertItems = 10;

// One side (source or destination) of the file conversion: ten items of
// plain text, by fixed columns or delimited fields.
struct CONVERT_FORMAT {
    int delimiter = 44;
    // Fixed columns of each item, 1-based and inclusive.
    std::array<int, kConvertItems> start{};
    std::array<int, kConvertItems> stop{};
    // Delimited: on the source the field holding each item, on the destination
    // the field receiving it (1-based; 0 or less: not used).
    std::array<int, kConvertItems> field{};

    bool operator==(const CONVERT_FORMAT&) const = default;
};

enum ConvertSideIndex { kConvertSource = 0, kConvertDestination = 1 };

// A side with what goes with it: its kind, and the switch with its item (1 to
// 10): on the source the item tested against the point filter's name
// patterns, on the destination the item that takes the running line number.
struct ConvertSide {
    CONVERT_FORMAT format;
    // Kept in memory only: fixed columns until the user chooses otherwise.
    bool delimited = false;
    bool itemSwitch = false;
    int item = 1;

    bool operator==(const ConvertSide&) const = default;
};
