// Any bytes as a breakline file read through both passes into an emptied
// point database (ScanBreaklineLimits, then AddBreaklineFile), in the fixed
// columns of a new installation and as comma-delimited fields with the
// marker first and constants multiplying: the scan's site limits are
// numbers; the import adds no more points than the file has lines, each
// named within 16 characters at a finite position and height on the
// destination surface, its break lines chains.

#include <cstdint>
#include <string>

#include "string_import_fuzz.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/breakline_file.h"
#include "survey/exchange/point_limits_scan.h"

namespace {

// Marker, name, y, x, height.
ASCII_LAYOUT MarkerFirst() {
    ASCII_LAYOUT layout;
    constexpr int kFields[] = {2, 3, 4, 5, 1};
    for (int item = 0; item < 5; ++item)
        layout.items[static_cast<std::size_t>(item)].field = static_cast<std::int16_t>(kFields[item]);
    return layout;
}

void Import(const std::string& path, const ASCII_LAYOUT& layout, bool delimited, std::size_t lines) {
    tvfuzz::StartStringImport();
    ASCII_OPTIONS& options = surveyImportState().options;
    options.delimited = delimited;
    options.delimiter = ',';
    options.constants = delimited;
    options.add = false;
    options.constantY = 2.5;
    options.constantX = -1e6;
    options.constantZ = 0.001;
    PointScan scan;
    if (ScanBreaklineLimits(layout, path.c_str(), scan)) {
        tvfuzz::CheckSiteLimits();
        AddBreaklineFile(layout, path.c_str(), scan.count);
    }
    tvfuzz::CheckStrings(lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::StartStringImports();
    const std::string path = tvfuzz::WriteInput("lines.bln", data, size);
    const std::size_t lines = tvfuzz::TextLineCount(data, size);
    Import(path, surveyDefaultLayoutColumns(), false, lines);
    Import(path, MarkerFirst(), true, lines);
    return 0;
}
