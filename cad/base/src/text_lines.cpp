#include "cad/base/text_lines.h"

namespace {

void DropTrailingBlanks(std::string& line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
}

}  // namespace

std::string cadTextToEditControl(const std::string& text) {
    std::string edit;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'N' || text[i + 1] == 'n')) {
            edit += "\r\n";
            ++i;
        } else {
            edit += text[i];
        }
    }
    return edit;
}

std::string cadNormaliseTextLines(const std::string& edit) {
    std::string text;
    std::string line;
    std::size_t breaks = 0;
    for (std::size_t i = 0; i <= edit.size(); ++i) {
        const bool end = i == edit.size();
        if (!end && edit[i] != '\r' && edit[i] != '\n') {
            line += edit[i];
            continue;
        }
        DropTrailingBlanks(line);
        if (!line.empty()) {
            for (; breaks > 0; --breaks)
                text += "\\N";
            text += line;
            line.clear();
        }
        if (end)
            break;
        if (edit[i] == '\r' && i + 1 < edit.size() && edit[i + 1] == '\n')
            ++i;
        ++breaks;
    }
    return text;
}
