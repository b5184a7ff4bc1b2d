/*
 * Loads a small text file whole and serves its lines by index. Read checks the size and fetches
 * the text, and FromText splits it. FindSection then gives the index where a section's rows begin,
 * from which callers step on with Line until it returns null. The last two functions word the
 * message for a refused row.
 */
#include "intersections/intersection_file_text.h"

#include <cstdio>

#include "core/file_functions.h"
#include "core/messages.h"
#include "intersections/intersection_module.h"

std::optional<IntersectionFileText> IntersectionFileText::Read(const std::string& path) {
    FILE* file = coreFileOpen(path.c_str(), "rt");
    if (file == nullptr)
        return std::nullopt;
    const std::int64_t length = coreFileLength(file);
    // Checked before the buffer is allocated; a file of exactly 1048576 bytes still passes.
    if (length > kMaxIntersectionFileBytes) {
        coreFileClose(file);
        ErrorMessage((path + " is too large for an Intersection file").c_str(), intersectionOwner());
        return std::nullopt;
    }
    // A negative length is taken as empty, since the cast would turn it into a huge size.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    const std::size_t read = std::fread(text.data(), 1, text.size(), file);
    const bool failed = std::ferror(file) != 0;
    coreFileClose(file);
    if (failed) {
        ErrorMessage("Error reading file", intersectionOwner());
        return std::nullopt;
    }
    // Cuts off the zero bytes left when fewer characters were read than the length promised.
    text.resize(read);
    return FromText(path, text);
}

IntersectionFileText IntersectionFileText::FromText(std::string path, const std::string& text) {
    IntersectionFileText file;
    file.m_path = std::move(path);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // A zero byte would end the row early for callers that measure it with strlen, so it
        // becomes a blank.
        for (char& c : line)
            if (c == '\0')
                c = ' ';
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        file.m_lines.push_back(std::move(line));
        // A closing line end adds no empty line: "a\n" gives one line, "a\n\n" gives two.
        start = end + 1;
    }
    return file;
}

std::optional<int> IntersectionFileText::FindSection(const char* text) const {
    // A header standing alone wins over a row that merely holds its text
    // (a point named "A[LeftLayout]" comes before that section).
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        const std::string& line = m_lines[i];
        const std::size_t first = line.find_first_not_of(' ');
        const std::size_t last = line.find_last_not_of(' ');
        // For a header on the last line the result equals the number of lines, and Line answers
        // that index with null.
        if (first != std::string::npos && line.compare(first, last - first + 1, text) == 0)
            return i + 1;
    }
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i)
        if (m_lines[i].find(text) != std::string::npos)
            return i + 1;
    return std::nullopt;
}

const std::string* IntersectionFileText::Line(int index) const {
    if (index < 0 || index >= static_cast<int>(m_lines.size()))
        return nullptr;
    return &m_lines[index];
}

std::string RowFailure(const std::string& row, const std::string& file, const std::string& section,
                       const std::string& where) {
    return row + " <- Failure\n(" + file + ", " + section + ", " + where + ")";
}

std::string LineNumber(int line) {
    return "line " + std::to_string(line);
}
