#pragma once
// Comma-separated records as RFC 4180 has them, for every table the suite
// reads from or writes to CSV files. A field holding a comma, a quote or a
// line break is quoted, its quotes doubled; a record ends in CR LF. Reading
// takes back exactly what was written, line breaks inside quoted fields
// included, with fields of any length, and accepts the LF or CR line ends
// and loose quoting of files made elsewhere.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Appends the field to line, quoted when it must be.
void csvAppendField(std::string& line, std::string_view field);
// The fields joined by commas, without a line end; no fields give an empty
// line and one empty field "" (so each reads back as it was).
std::string csvFormatRecord(const std::vector<std::string>& fields);
// Writes the record and CR LF; false when the stream refused the bytes.
bool csvWriteRecord(std::FILE* stream, const std::vector<std::string>& fields);

class CsvRecordReader {
public:
    // Reads the stream (not owned) from where it stands.
    explicit CsvRecordReader(std::FILE* stream);
    explicit CsvRecordReader(std::string_view text);
    CsvRecordReader(const CsvRecordReader&) = delete;
    CsvRecordReader& operator=(const CsvRecordReader&) = delete;

    // The next record's fields; false at the end. An empty line is a record
    // of no fields. A zero byte reads as a blank; a quote left open runs to
    // the end of the input.
    bool Next(std::vector<std::string>& fields);
    // True when the stream failed before its end.
    bool Failed() const { return m_failed; }

private:
    int Get();
    int Peek();

    std::FILE* m_stream = nullptr;
    std::string_view m_text;
    std::size_t m_position = 0;
    std::vector<char> m_buffer;
    bool m_failed = false;
};
