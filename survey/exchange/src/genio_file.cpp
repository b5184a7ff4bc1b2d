/*
 * Writes points as a GENIO text file with fixed columns, one or two points to a line. The calls go
 * in the order Open, Header, then Label, the points and Terminator for each string, and Close at
 * the end. With two points to a line the first is held back until the second or the terminator
 * completes the line. A failed write is remembered, after which nothing more is written and Close
 * does not commit the file.
 */
#include "survey/exchange/genio_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"
#include "survey/entry/survey_state.h"

namespace {

HWND MainFrame() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

// A value too wide for its twelve columns is written whole, widening the line.
std::string Fields(double y, double x, double z) {
    // The first call only measures. The buffer has one place more for the terminating zero that
    // snprintf writes, and pop_back removes it again.
    const int size = std::snprintf(nullptr, 0, "%12.3lf%12.3lf%12.3lf", y, x, z);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%12.3lf%12.3lf%12.3lf", y, x, z);
    text.pop_back();
    return text;
}

// Whether a reader taking the field by its twelve columns reads the value.
bool FitsField(double value) {
    // 99999999.999 fills exactly twelve columns and fits; 100000000.000 needs thirteen and does
    // not. The finite test is needed as well, because nan or inf would be padded to twelve
    // characters and pass the length test.
    return std::isfinite(value) && std::snprintf(nullptr, 0, "%12.3lf", value) == 12;
}

void WarnOfWidePoints(long wide) {
    if (wide == 0)
        return;
    const std::string text = std::to_string(wide) + (wide == 1 ? " point was" : " points were") +
                             " written with a coordinate or height too wide for its twelve columns or not a "
                             "number\nA GENIO reader misreads " +
                             (wide == 1 ? "it" : "them");
    MessageBox(MainFrame(), text.c_str(), "Warning", MB_OK | MB_ICONWARNING);
}

}  // namespace

GenioFile::GenioFile(const std::string& path, int columns)
    : m_file(winLocalPath(path)), m_path(path), m_twoPerLine(columns != 3) {}

bool GenioFile::Open() {
    m_stream = m_file.Open();
    if (m_stream == nullptr) {
        ErrorMessage(("Error opening :- " + m_path).c_str(), MainFrame());
        return false;
    }
    // Lines reach the file a megabyte at a time.
    std::setvbuf(m_stream, nullptr, _IOFBF, 1 << 20);
    return true;
}

bool GenioFile::Write(const std::string& text) {
    // Once a write has failed, later calls return at once, so the user sees one message and not
    // one for every remaining line.
    if (m_failed || m_stream == nullptr)
        return false;
    if (std::fwrite(text.data(), 1, text.size(), m_stream) != text.size()) {
        m_failed = true;
        ErrorMessage("Error writing to file", MainFrame());
        return false;
    }
    return true;
}

bool GenioFile::Header() {
    // The format line must agree with Point: six numbers to a line for two points, three for one.
    // m_header tells Close whether there is a file body to end.
    m_header = Write(m_twoPerLine ? "GENIO\n001FORMAT(6F12.3)\n" : "GENIO\n001FORMAT(3F12.3)\n");
    return m_header;
}

// Does not write a point still held in m_pending, so the previous string must have had its
// Terminator before a new label.
bool GenioFile::Label(const char* name) {
    // A line break in a damaged file's name would end the record inside it.
    std::string shown(name);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // A name longer than its 20 columns is written whole, shifting the rest.
    const int size = std::snprintf(nullptr, 0, "080%-20s%10.1lf%10.1lf%8d\n", shown.c_str(), 0.0, 0.0, 3);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "080%-20s%10.1lf%10.1lf%8d\n", shown.c_str(), 0.0, 0.0, 3);
    text.pop_back();
    return Write(text);
}

bool GenioFile::Point(double y, double x, double z) {
    // Too wide a point is counted but still written; the total is reported in Close.
    if (!FitsField(y) || !FitsField(x) || !FitsField(z))
        ++m_widePoints;
    if (!m_twoPerLine)
        return Write(Fields(y, x, z) + '\n');
    if (m_pending.empty()) {
        m_pending = Fields(y, x, z);
        return !m_failed;
    }
    const std::string line = m_pending + Fields(y, x, z) + '\n';
    m_pending.clear();
    return Write(line);
}

// A point of zeros ends the string, sharing the line with a held point if there is one. Three
// points at two to a line give the lines P1 P2 and P3 0; two points give P1 P2 and then the zeros
// alone.
bool GenioFile::Terminator() {
    const std::string line = m_pending + Fields(0, 0, 0) + '\n';
    m_pending.clear();
    return Write(line);
}

void GenioFile::Close() {
    if (m_stream == nullptr)
        return;
    if (m_header && Write("999\n"))
        Write("FINISH\n");
    // Clearing the pointer makes a second Close do nothing and later writes fail quietly.
    m_stream = nullptr;
    if (m_failed)
        return;
    if (!m_file.Commit())
        ErrorMessage("Error writing to file", MainFrame());
    else
        WarnOfWidePoints(m_widePoints);
}
