/*
 * Converts between lists of text fields and comma-separated lines. The writing functions build on
 * csvAppendField, which quotes a field where needed. The reader takes input through Peek and Get,
 * from a stream in blocks or from a text given whole, and Next assembles one record per call until
 * the input ends.
 */
#include "core/csv_records.h"

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Spaces need no quotes, because the reader does not trim fields.
bool NeedsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

// A zero byte would cut the field short wherever it is used as a C string.
char Stored(int c) {
    return c == '\0' ? ' ' : static_cast<char>(c);
}

}  // namespace

// A field of say "hi" is appended as "say ""hi""".
void csvAppendField(std::string& line, std::string_view field) {
    if (!NeedsQuotes(field)) {
        line.append(field);
        return;
    }
    line += '"';
    for (char c : field) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

std::string csvFormatRecord(const std::vector<std::string>& fields) {
    // A lone empty field is quoted: an empty line reads as no fields at all.
    if (fields.size() == 1 && fields[0].empty())
        return "\"\"";
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        csvAppendField(line, fields[i]);
    }
    return line;
}

// No fields at all give a bare line end. True means the stream took every byte, which may still
// sit in its buffer.
bool csvWriteRecord(std::FILE* stream, const std::vector<std::string>& fields) {
    std::string line = csvFormatRecord(fields);
    line += "\r\n";
    return std::fwrite(line.data(), 1, line.size(), stream) == line.size();
}

CsvRecordReader::CsvRecordReader(std::FILE* stream) : m_stream(stream) {
    m_buffer.reserve(kBufferSize);
}

CsvRecordReader::CsvRecordReader(std::string_view text) : m_text(text) {}

int CsvRecordReader::Peek() {
    if (m_stream != nullptr && m_position == m_text.size()) {
        if (m_failed || std::feof(m_stream))
            return EOF;
        m_buffer.resize(kBufferSize);
        const std::size_t got = std::fread(m_buffer.data(), 1, m_buffer.size(), m_stream);
        // What arrived before the error is still handed out; the next refill then answers EOF.
        if (got < m_buffer.size() && std::ferror(m_stream))
            m_failed = true;
        m_text = std::string_view(m_buffer.data(), got);
        m_position = 0;
    }
    // The cast keeps the byte 0xFF distinct from EOF, which is negative.
    return m_position < m_text.size() ? static_cast<unsigned char>(m_text[m_position]) : EOF;
}

int CsvRecordReader::Get() {
    const int c = Peek();
    if (c != EOF)
        ++m_position;
    return c;
}

// The line "a""b"x,c gives the fields a"bx and c, and a line ending in a comma gives a last empty
// field. A quote is special only as the first character of a field.
bool CsvRecordReader::Next(std::vector<std::string>& fields) {
    // Fields are reused so that a long read does not allocate per record.
    std::size_t count = 0;
    int c = Peek();
    if (c == EOF) {
        fields.clear();
        return false;
    }
    if (c != '\r' && c != '\n') {
        for (;;) {
            if (count == fields.size())
                fields.emplace_back();
            std::string& text = fields[count++];
            text.clear();
            c = Get();
            if (c == '"') {
                // To the closing quote, a doubled quote standing for one.
                while ((c = Get()) != EOF) {
                    if (c == '"' && Peek() != '"')
                        break;
                    if (c == '"')
                        Get();
                    text += Stored(c);
                }
                if (c != EOF)
                    c = Get();
            }
            // Unquoted text, or what follows a closing quote, up to the separator.
            while (c != EOF && c != ',' && c != '\r' && c != '\n') {
                text += Stored(c);
                c = Get();
            }
            if (c != ',')
                break;
        }
    } else {
        Get();
    }
    if (c == '\r' && Peek() == '\n')
        Get();
    // Drops fields left over from a longer earlier record; after an empty line count is 0.
    fields.resize(count);
    return true;
}
