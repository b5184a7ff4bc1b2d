#include "platform/dwg/dxf_group_writer.h"

#include <charconv>
#include <cstring>

#include "platform/dwg/dxf_group.h"

namespace {

template <class T>
void PutBinary(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));  // the format is little-endian, as the machine
    out.append(bytes, sizeof(T));
}

}  // namespace

std::string_view dxfBinarySentinel() {
    static constexpr char kSentinel[] = "AutoCAD Binary DXF\r\n\x1a";
    return {kSentinel, sizeof kSentinel};
}

void tDxfGroupWriter::Code(int code) {
    if (!m_binary) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, code).ptr;
        m_bytes.append(digits, end);
        m_bytes += '\n';
    } else if (m_shortCodes && code < 255) {
        m_bytes += static_cast<char>(code);
    } else {
        if (m_shortCodes)
            m_bytes += static_cast<char>(255);
        PutBinary(m_bytes, static_cast<std::int16_t>(code));
    }
}

void tDxfGroupWriter::Text(int code, std::string_view value) {
    Code(code);
    // A line break inside a value would end the group early.
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (m_utf8 && byte >= 0x80) {
            // An 8-bit character as the reader narrows it back: its code point, two bytes of UTF-8.
            m_bytes += static_cast<char>(0xC0 | (byte >> 6));
            m_bytes += static_cast<char>(0x80 | (byte & 0x3F));
        } else {
            m_bytes += (c == '\n' || c == '\r' || (m_binary && c == '\0')) ? ' ' : c;
        }
    }
    m_bytes += m_binary ? '\0' : '\n';
}

void tDxfGroupWriter::Real(int code, double value) {
    Code(code);
    if (m_binary) {
        PutBinary(m_bytes, value);
        return;
    }
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_bytes.append(digits, end);
    // Readers expect a real to look like one.
    if (std::memchr(digits, '.', static_cast<std::size_t>(end - digits)) == nullptr &&
        std::memchr(digits, 'e', static_cast<std::size_t>(end - digits)) == nullptr &&
        std::memchr(digits, 'n', static_cast<std::size_t>(end - digits)) == nullptr)
        m_bytes += ".0";
    m_bytes += '\n';
}

void tDxfGroupWriter::Int(int code, std::int64_t value) {
    Code(code);
    if (!m_binary) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        m_bytes.append(digits, end);
        m_bytes += '\n';
        return;
    }
    switch (dxfValueKind(code)) {
        case tDxfValueKind::kBool:
            m_bytes += static_cast<char>(value != 0);
            break;
        case tDxfValueKind::kInt32:
            PutBinary(m_bytes, static_cast<std::int32_t>(value));
            break;
        case tDxfValueKind::kInt64:
            PutBinary(m_bytes, value);
            break;
        default:
            PutBinary(m_bytes, static_cast<std::int16_t>(value));
            break;
    }
}

void tDxfGroupWriter::Handle(int code, std::uint64_t handle) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, handle, 16).ptr;
    for (char* c = digits; c != end; ++c)
        if (*c >= 'a' && *c <= 'f')
            *c = static_cast<char>(*c - 'a' + 'A');
    Text(code, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void tDxfGroupWriter::Point(int base, const OdGePoint3d& p) {
    Real(base, p.x);
    Real(base + 10, p.y);
    Real(base + 20, p.z);
}

void tDxfGroupWriter::Point2(int base, double x, double y) {
    Real(base, x);
    Real(base + 10, y);
}
