// A Windows metafile as another program puts it on the clipboard, read into
// records (`cadReadWmf`), then every TEXTOUT, POLYLINE, pen and font record
// taken apart as the paste does: nothing is read past a record's parameters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cad/base/wmf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tWmfPicture picture;
    if (cadReadWmf(data, size, picture) != tWmfReadResult::ok)
        return 0;
    std::size_t words = 0;
    for (const tWmfRecord& r : picture.records) {
        words += 3 + r.params.size();
        std::string text;
        int x = 0, y = 0;
        std::vector<std::pair<int, int>> points;
        tWmfPen pen;
        tWmfFont font;
        if (r.function == kWmfTextOut && cadWmfTextOut(r, text, x, y) &&
            (text.size() > static_cast<std::size_t>(kWmfMaxText) || text.size() > 2 * r.params.size()))
            std::abort();
        if ((r.function == kWmfPolyline || r.function == kWmfPolygon) && cadWmfPoints(r, points) &&
            2 * points.size() >= r.params.size() + 1)
            std::abort();
        if (r.function == kWmfCreatePenIndirect)
            cadWmfPen(r, pen);
        if (r.function == kWmfCreateFontIndirect && cadWmfFont(r, font) && font.face.size() > 31)
            std::abort();
    }
    if (2 * words > size)
        std::abort();  // records are never longer than the bytes that held them
    return 0;
}
