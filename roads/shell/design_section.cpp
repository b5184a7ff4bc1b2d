#include "shell/design_section.h"

#include <algorithm>
#include <cstring>

#include "core/ini_list.h"
#include "core/messages.h"

namespace {

// The text between leading and trailing blanks, into text: one buffer
// serves a whole section.
void Trimmed(const char* line, std::string& text) {
    const char* start = line;
    while (*start == ' ' || *start == '\t' || *start == '\r' || *start == '\n')
        ++start;
    const char* end = start + std::strlen(start);
    while (end > start && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r' || end[-1] == '\n'))
        --end;
    text.assign(start, end);
}

// Hands visit each row in turn until it answers false; -1 when the file
// or the section is missing, else 0.
int VisitRows(INI_LIST* file, const char* section,
              const std::function<bool(const std::string& text)>& visit) {
    int header = 0, last = 0;
    if (!file || !file->GetSectionLimits(section, &header, &last))
        return -1;
    UI_ELEMENT* line = file->Get(header);
    std::string text;
    for (int index = header + 1; index <= last; ++index) {
        line = line->Next();
        // The whole line: a name may hold the file's key separator.
        Trimmed(static_cast<INI_LINE*>(line)->Text().c_str(), text);
        if (text.empty())
            continue;
        if (text.front() == '[' || !visit(text))
            break;
    }
    return 0;
}

}  // namespace

int roadReadDesignSection(INI_LIST* file, const char* section, int maxRows,
                          const std::function<void(int row, const char* text)>& take) {
    int rows = 0;
    const int found = VisitRows(file, section, [&](const std::string& text) {
        if (rows >= maxRows) {
            ErrorMessage("Spreadsheet limit exceeded\nUpdate setting for maximum rows in INI file");
            return false;
        }
        take(rows++, text.c_str());
        return true;
    });
    return found < 0 ? found : rows;
}

std::vector<std::string> roadDesignSectionRowsFrom(INI_LIST* file, const char* section, int first) {
    std::vector<std::string> rows;
    int index = 0;
    VisitRows(file, section, [&](const std::string& text) {
        if (index++ >= first)
            rows.push_back(text);
        return true;
    });
    return rows;
}

bool roadDesignSectionHasRow(INI_LIST* file, const char* section) {
    bool row = false;
    VisitRows(file, section, [&row](const std::string&) { return !(row = true); });
    return row;
}

void roadWriteDesignSection(INI_LIST& file, const char* section, const std::vector<std::string>& lines) {
    // Every copy goes: a hand-merged file may name the section twice, and the
    // rows below must not join a copy left in the middle of the file.
    while (file.DeleteSection(section) != 0) {
    }
    if (lines.empty())
        return;
    file.AppendNoKey(section, lines.front().c_str());
    // The rows go in behind one another, so a long section is not looked up
    // again for each.
    TextLine* after = static_cast<TextLine*>(file.Last());
    for (std::size_t i = 1; i < lines.size(); ++i)
        after = file.InsertAfter(after, lines[i].c_str());
}

std::string roadOneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');
    return text;
}
