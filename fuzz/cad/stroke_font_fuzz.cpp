// A stroke font file read into a font table: header, lengths, offsets and
// every glyph's records checked. What is accepted must check sound again, give
// each glyph's strokes within the records' reach, and be the file's own bytes.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "cad/store/stroke_font.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string path = tvfuzz::WriteInput("font.FNT", data, size);
    tStrokeFontTable table;
    tNotices notices;
    if (table.LoadFile(path, "FUZZ", notices)) {
        if (!notices.empty() || !cadCheckStrokeFont(table.Bytes(), table.TotalLength()).empty())
            std::abort();
        for (int c = 0; c < 256; ++c)
            for (const tStrokePiece& p : cadStrokeGlyphPieces(table.Glyph(c)))
                for (double v : {p.x1, p.y1, p.x2, p.y2, p.cx, p.cy})
                    if (!(v >= -129 && v <= 128))
                        std::abort();
        const std::vector<std::uint8_t> image(table.Bytes(), table.Bytes() + table.TotalLength());
        if (image.size() > size || !std::equal(image.begin(), image.end(), data))
            std::abort();
    } else if (notices.size() != 1) {
        std::abort();
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
