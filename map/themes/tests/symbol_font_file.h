#pragma once
// A symbol font made for the map server tests: a TrueType file of one glyph,
// a filled rectangle, reached through the Windows symbol encoding at one
// character of the private-use range, as symbol fonts address their
// characters. No font the tests' machines install is symbol-encoded.

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace symbol_font {

class Bytes {
public:
    Bytes& U16(unsigned v) {
        m_b.push_back(static_cast<char>((v >> 8) & 0xFF));
        m_b.push_back(static_cast<char>(v & 0xFF));
        return *this;
    }
    Bytes& U32(std::uint32_t v) { return U16(v >> 16).U16(v & 0xFFFF); }
    Bytes& I16(int v) { return U16(static_cast<unsigned>(v) & 0xFFFF); }
    Bytes& Text(const std::string& s) {
        m_b += s;
        return *this;
    }
    Bytes& Padded() {
        while (m_b.size() % 4 != 0)
            m_b.push_back('\0');
        return *this;
    }
    const std::string& Str() const { return m_b; }

private:
    std::string m_b;
};

constexpr int kUnitsPerEm = 1000;

// The rectangle (x0, y0)-(x1, y1) in font units at the character code.
inline std::string RectangleFont(unsigned code, int x0, int y0, int x1, int y1) {
    Bytes head;
    head.U32(0x00010000).U32(0x00010000).U32(0).U32(0x5F0F3CF5).U16(3).U16(kUnitsPerEm);
    head.U32(0).U32(0).U32(0).U32(0);  // created, modified
    head.I16(x0).I16(y0).I16(x1).I16(y1).U16(0).U16(8).I16(2).I16(1).I16(0);

    Bytes hhea;
    hhea.U32(0x00010000).I16(kUnitsPerEm).I16(-200).I16(0).U16(kUnitsPerEm).I16(0).I16(0).I16(x1);
    hhea.I16(1).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0).U16(2);

    Bytes maxp;
    maxp.U32(0x00010000).U16(2).U16(4).U16(1).U16(0).U16(0).U16(2);
    for (int i = 0; i < 8; ++i)
        maxp.U16(0);

    Bytes hmtx;
    hmtx.U16(kUnitsPerEm / 2).I16(0).U16(x1 + x0).I16(x0);

    // Glyph 0 is empty; glyph 1 one contour of four points on the curve,
    // coordinates as 16-bit steps from the point before.
    Bytes glyf;
    glyf.I16(1).I16(x0).I16(y0).I16(x1).I16(y1).U16(3).U16(0);
    glyf.Text(std::string(4, '\x01'));
    glyf.I16(x0).I16(0).I16(x1 - x0).I16(0);
    glyf.I16(y0).I16(y1 - y0).I16(0).I16(y0 - y1);
    const auto glyfSize = static_cast<std::uint32_t>(glyf.Str().size());

    Bytes loca;
    loca.U32(0).U32(0).U32(glyfSize);

    // One segment for the code, and the closing one.
    Bytes cmap;
    cmap.U16(0).U16(1).U16(3).U16(0).U32(12);
    cmap.U16(4).U16(32).U16(0).U16(4).U16(4).U16(1).U16(0);
    cmap.U16(code).U16(0xFFFF).U16(0).U16(code).U16(0xFFFF);
    cmap.U16((1 - code) & 0xFFFF).U16(1).U16(0).U16(0);

    const std::vector<std::pair<std::string, Bytes>> tables = {
        {"cmap", cmap}, {"glyf", glyf}, {"head", head}, {"hhea", hhea},
        {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp},
    };
    Bytes file;
    file.U32(0x00010000)
        .U16(static_cast<unsigned>(tables.size()))
        .U16(64)
        .U16(2)
        .U16(static_cast<unsigned>(tables.size() * 16 - 64));
    std::uint32_t offset = 12 + 16 * static_cast<std::uint32_t>(tables.size());
    for (const auto& [tag, table] : tables) {
        file.Text(tag).U32(0).U32(offset).U32(static_cast<std::uint32_t>(table.Str().size()));
        offset += static_cast<std::uint32_t>((table.Str().size() + 3) / 4 * 4);
    }
    for (const auto& [tag, table] : tables) {
        Bytes padded = table;
        file.Text(padded.Padded().Str());
    }
    return file.Str();
}

inline bool WriteRectangleFont(const std::string& path, unsigned code, int x0, int y0, int x1, int y1) {
    std::ofstream out(path, std::ios::binary);
    out << RectangleFont(code, x0, y0, x1, y1);
    return static_cast<bool>(out.flush());
}

}  // namespace symbol_font
