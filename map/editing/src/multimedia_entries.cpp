/*
 * Pure text work on multimedia values, with no database or window involved. A field's value is
 * closed into whole entries so that several can be joined, the joined list is cut into pairs, and
 * a chosen file text is split into name and argument words. Placeholders are filled last, in the
 * name and in each word separately.
 */
#include "multimedia_entries.h"

#include <algorithm>

#include "platform/win/programs.h"

std::string mapWholeMultimediaEntries(const std::string& value) {
    if (value.empty()) {
        return value;
    }
    // An odd count means the closing ";" is absent: "a;b" becomes "a;b;". An even count is either
    // complete, as "a;b;", or ends in a lone file text: "a" becomes "a;;".
    const auto separators = std::count(value.begin(), value.end(), ';');
    if (separators % 2 != 0) {
        return value + ";";
    }
    // "a;b;c" ends in a file text of its own: without its description the
    // next field's first file would run on from it.
    return value.back() == ';' ? value : value + ";;";
}

std::vector<std::pair<std::string, std::string>> mapMultimediaEntries(const std::string& list) {
    std::vector<std::string> parts;
    std::string::size_type from = 0;
    for (;;) {
        const auto end = list.find(';', from);
        parts.push_back(list.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) {
            break;
        }
        from = end + 1;
    }
    std::vector<std::pair<std::string, std::string>> entries;
    // "a;b;c;d;" cuts into five parts, the last one empty, and gives two pairs.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        entries.emplace_back(parts[i], parts[i + 1]);
    }
    return entries;
}

tFileText mapSplitFileText(const std::string& text) {
    std::string::size_type end = std::string::npos;
    std::string::size_type arguments = std::string::npos;
    if (!text.empty() && text.front() == '"') {
        // For "my app" /x in that quoted form, end moves one past the closing quote, so the name
        // is cut with both quotes and the argument text starts at the blank. Without a quote and
        // blank, the whole text is the name.
        end = text.find("\" ");
        if (end != std::string::npos) {
            ++end;
            arguments = end;
        }
    } else {
        end = text.find(' ');
        if (end != std::string::npos) {
            arguments = end + 1;
        }
    }
    tFileText cut;
    cut.name = text.substr(0, end);
    if (!cut.name.empty() && cut.name.front() == '"') {
        cut.name.erase(0, 1);
    }
    if (!cut.name.empty() && cut.name.back() == '"') {
        cut.name.pop_back();
    }
    if (arguments != std::string::npos) {
        cut.arguments = winSplitCommandLine(text.substr(arguments).c_str());
    }
    return cut;
}

bool mapFillPlaceholders(std::string& text, const std::function<tPlaceholderValue(const std::string&)>& valueOf) {
    std::string::size_type from = 0;
    for (;;) {
        const auto first = text.find('%', from);
        if (first == std::string::npos) {
            return true;
        }
        const auto second = text.find('%', first + 1);
        if (second == std::string::npos) {
            return true;
        }
        const tPlaceholderValue found = valueOf(text.substr(first + 1, second - first - 1));
        switch (found.kind) {
            case tPlaceholderValue::Kind::Stop:
                return false;
            case tPlaceholderValue::Kind::Keep:
                from = second + 1;
                break;
            case tPlaceholderValue::Kind::Value:
                text.replace(first, second - first + 1, found.value);
                // Resumes behind the filled value: "%A%.jpg" with "x%y" for A becomes "x%y.jpg"
                // and the search goes on at 3, past the value's own "%".
                from = first + found.value.size();
                break;
        }
    }
}
