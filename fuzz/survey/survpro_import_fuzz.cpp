// Any bytes as a SurvPro coordinate file, read through both passes into an
// emptied point database (surveyReadSurvProFile, the scan and then the
// import): the scan's site limits are numbers; the import adds no more
// points than the file has lines, each named within 16 characters at a
// finite position and height, its serial blocks chains of break lines.

#include <cstdint>
#include <string>

#include "string_import_fuzz.h"
#include "survey/exchange/survpro_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::StartStringImports();
    const std::string path = tvfuzz::WriteInput("job.dat", data, size);
    tvfuzz::StartStringImport();
    surveyReadSurvProFile(path.c_str(), 0);
    tvfuzz::CheckSiteLimits();
    surveyReadSurvProFile(path.c_str(), 1);
    tvfuzz::CheckStrings(tvfuzz::TextLineCount(data, size));
    return 0;
}
