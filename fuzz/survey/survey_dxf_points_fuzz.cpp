// Any bytes read as a DXF file into survey points (surveyReadDxfFile), as
// break and as feature lines: every line written is "x,y,z,link" of finite
// numbers, the link 0 or the number of the point just before it with the
// sign of the kind of line, and no more points than the bytes could hold.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/dwg/dxf_tokenizer.h"
#include "platform/ui/modal_answers.h"
#include "survey/conversions/dxf_points.h"

namespace {

[[noreturn]] void Fail(const char* why, const std::string& line) {
    std::fprintf(stderr, "survey dxf points: %s [%s]\n", why, line.c_str());
    std::abort();
}

void CheckPoints(const std::string& text, bool featureLines, int written, std::size_t size) {
    if (static_cast<std::size_t>(written) > size)
        Fail("more points than bytes", std::to_string(written));
    int count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            Fail("a line without its end", text.substr(start));
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        double x = 0, y = 0, z = 0;
        int link = 0, used = 0;
        if (std::sscanf(line.c_str(), "%lf,%lf,%lf,%d%n", &x, &y, &z, &link, &used) != 4 ||
            static_cast<std::size_t>(used) != line.size())
            Fail("not x,y,z,link", line);
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
            Fail("a coordinate that is no number", line);
        if (link != 0 && link != (featureLines ? -count : count))
            Fail("a link to another than the point before", line);
        ++count;
    }
    if (count != written)
        Fail("lines and count differ", std::to_string(count));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = tvfuzz::WriteInput("points.dxf", data, size);
    for (const bool featureLines : {false, true}) {
        tDxfTokenizer dxf;
        if (!dxf.Open(input))
            return 0;
        char* text = nullptr;
        std::size_t length = 0;
        FILE* memory = open_memstream(&text, &length);
        DxfPointsOutput output;
        output.file = memory;
        output.featureLines = featureLines;
        uiClearAnswers();
        surveyReadDxfFile(dxf, output);
        std::fclose(memory);
        const std::string written(text, length);
        std::free(text);
        CheckPoints(written, featureLines, output.written, size);
    }
    return 0;
}
