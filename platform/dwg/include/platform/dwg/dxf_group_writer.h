#pragma once
// Groups encoded as a DXF file holds them: ASCII lines (code, value), or
// binary DXF (two-byte codes, or the one-byte codes of R12, values in their
// binary form). The kind of value follows the code, as for reading.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dwg/od_ge.h"

class tDxfGroupWriter {
public:
    // utf8: 8-bit texts (code page 1252) are written as UTF-8.
    explicit tDxfGroupWriter(bool binary = false, bool shortCodes = false, bool utf8 = false)
        : m_binary(binary), m_shortCodes(shortCodes), m_utf8(utf8) {}

    void Text(int code, std::string_view value);
    void Real(int code, double value);
    void Int(int code, std::int64_t value);
    // A hexadecimal handle (codes 5, 105, 320 to 369, 390 to 399, 480 and 481).
    void Handle(int code, std::uint64_t handle);
    // x, y and z under base, base + 10 and base + 20.
    void Point(int base, const OdGePoint3d& p);
    void Point2(int base, double x, double y);
    void Append(const tDxfGroupWriter& other) { m_bytes += other.m_bytes; }
    bool Binary() const { return m_binary; }
    bool ShortCodes() const { return m_shortCodes; }

    const std::string& Bytes() const { return m_bytes; }
    std::string& Bytes() { return m_bytes; }

private:
    void Code(int code);

    bool m_binary, m_shortCodes, m_utf8;
    std::string m_bytes;
};

// The first bytes of a binary DXF file (22, the last one zero).
std::string_view dxfBinarySentinel();
