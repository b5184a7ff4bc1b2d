// Any bytes as an ArcInfo generate import's two files, read through both
// passes into an emptied point database (surveyReadArcInfoFiles, the scan
// and then the import): the bytes before the first zero byte the lines
// file and those after it the attribute file, or all of them both files
// when there is none. The scan's site limits are numbers; the import adds
// no more points than the lines file has lines, each named within 16
// characters at a finite position and height, its features chains of
// break lines.

#include <algorithm>
#include <cstdint>
#include <string>

#include "string_import_fuzz.h"
#include "survey/exchange/arcinfo_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::StartStringImports();
    const std::uint8_t* zero = std::find(data, data + size, std::uint8_t{0});
    const std::size_t linesSize = static_cast<std::size_t>(zero - data);
    const std::string lines = tvfuzz::WriteInput("contours.lin", data, linesSize);
    const std::string attributes = zero == data + size
                                       ? tvfuzz::WriteInput("contours.atr", data, size)
                                       : tvfuzz::WriteInput("contours.atr", zero + 1, size - linesSize - 1);
    tvfuzz::StartStringImport();
    surveyReadArcInfoFiles(lines.c_str(), attributes.c_str(), 0);
    tvfuzz::CheckSiteLimits();
    surveyReadArcInfoFiles(lines.c_str(), attributes.c_str(), 1);
    tvfuzz::CheckStrings(tvfuzz::TextLineCount(data, linesSize));
    return 0;
}
