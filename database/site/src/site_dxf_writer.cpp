#include "database/site/site_dxf_writer.h"

#include <charconv>

#include "core/messages.h"

namespace {

// Large enough that the stream sees few writes, small enough to stay in cache.
constexpr std::size_t kFlushAt = 1 << 16;

}  // namespace

tSiteDxfWriter::tSiteDxfWriter(FILE* file, int sign) : m_file(file), m_sign(sign) {
    m_buffer.reserve(kFlushAt + 256);
}

tSiteDxfWriter::~tSiteDxfWriter() {
    Flush();
}

void tSiteDxfWriter::EndLine() {
    m_buffer += "\r\n";
    if (m_buffer.size() >= kFlushAt)
        Flush();
}

void tSiteDxfWriter::Code(int code) {
    // "%3d" without printf's cost: codes are written millions of times.
    char text[16];
    char* const end = std::to_chars(text, text + sizeof text, code).ptr;
    const auto length = static_cast<std::size_t>(end - text);
    if (length < 3)
        m_buffer.append(3 - length, ' ');
    m_buffer.append(text, end);
    EndLine();
}

void tSiteDxfWriter::Text(std::string_view text) {
    const std::size_t start = m_buffer.size();
    m_buffer += text;
    // A line break inside the value would end its line early, and every
    // group code after it would be read out of step.
    for (std::size_t at = m_buffer.find_first_of("\r\n", start); at != std::string::npos;
         at = m_buffer.find_first_of("\r\n", at + 1))
        m_buffer[at] = '_';
    EndLine();
}

void tSiteDxfWriter::Int(int value) {
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    m_buffer.append(text, end);
    EndLine();
}

void tSiteDxfWriter::Real(double value) {
    // to_chars rounds the exact binary value as printf's "%.3f" does, at a
    // fraction of its cost.
    char text[384];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
    m_buffer.append(text, result.ptr);
    EndLine();
}

void tSiteDxfWriter::Pair(int code, std::string_view text) {
    Code(code);
    Text(text);
}

void tSiteDxfWriter::Pair(int code, int value) {
    Code(code);
    Int(value);
}

void tSiteDxfWriter::PairReal(int code, double value) {
    Code(code);
    Real(value);
}

void tSiteDxfWriter::Position(double x, double y, int code) {
    const double s = m_sign != 0 ? -1.0 : 1.0;
    PairReal(code, s * y);
    PairReal(code + 10, s * x);
}

bool tSiteDxfWriter::Flush() {
    if (m_buffer.empty() || m_file == nullptr)
        return !m_failed;
    const bool written = std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) == m_buffer.size() &&
                         std::fflush(m_file) == 0;
    m_buffer.clear();
    if (!written && !m_failed) {
        m_failed = true;
        ErrorMessage("Error writing to file");
    }
    return !m_failed;
}

const char* dbfDxfLineTypeName(int lineType) {
    static const char* const kNames[] = {"CENTERDD",   "CONTINUOUS", "DASHED", "DASHEDMID",
                                         "DASHEDSMAL", "DOTTED",     "CENTER"};
    return lineType <= 0 ? kNames[0] : kNames[lineType % 7];
}
