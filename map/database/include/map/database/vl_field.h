#pragma once
// CVLField: one column of a CVLTable, with the value buffer that read and
// write cursors bind and the distinct values FindUniqueFieldStuff finds.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/ui_list.h"

class CVLField : public UI_ELEMENT {
public:
    // Empty name, type -1, no buffer, unique count -1.
    CVLField();
    ~CVLField() override;
    // Every member but the long-text pointer (left null); the buffer is a
    // copy of its own.
    CVLField(const CVLField& other);
    CVLField& operator=(const CVLField& other);
    void CopyIntoThis(const CVLField& other);
    void Dump() const {}

    // Makes a zeroed buffer for the field's type code and size: size bytes,
    // one more for a value held as text, never fewer than a value of a
    // fixed-size type takes.
    void MakeBuffer();
    // Bytes of the buffer (0 without one).
    std::size_t BufferBytes() const { return m_bufferBytes; }
    // The value put in the buffer as the column's type holds it: a number
    // in the binary form of an integer or floating code, else as text of
    // all its digits; text cut to fit. Nothing without a buffer. A whole
    // number up to the unsigned range keeps its bits (a colour of
    // 0xFFFFFFFF goes in as -1); one beyond is clamped.
    void SetNumber(double value);
    void SetText(const std::string& text);

    std::string m_name;  // reserved-word names between back-quotes
    int m_type = -1;     // ODBC SQL type code
    int m_size = 0;      // column length: characters of a text, bytes of a number (1024 for SQL_LONGVARCHAR)
    int m_precision = 0;
    int m_scale = 0;
    double m_maximum = 0;  // set by FindUniqueFieldStuff for numeric fields
    double m_minimum = 0;
    long m_indicator = 0;  // length indicator bound with the column
    std::unique_ptr<unsigned char[]> m_buffer;
    // A SQL_LONGVARCHAR value to write, not owned; when null the buffer's
    // text is written.
    const char* m_longText = nullptr;
    // The whole SQL_LONGVARCHAR value of the row last read; the buffer
    // holds its first size bytes.
    std::string m_longValue;
    std::vector<std::string> m_uniqueValues;
    // A numeric field's distinct values as read, beside their texts, which
    // hold only seven digits.
    std::vector<double> m_uniqueNumbers;
    int m_uniqueCount = -1;  // -1: not counted or not usable

private:
    std::size_t m_bufferBytes = 0;
};
