#include "map/exchange/shape_file_names.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/win/paths.h"

namespace {

std::string Shortened(const std::string& name, std::size_t limit) {
    std::string result = name.substr(0, limit);
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    for (char& c : result) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (c == ' ')
            c = '_';
    }
    return result;
}

std::string WithTail(std::string name, std::size_t limit, const std::string& tail) {
    if (name.size() + tail.size() > limit)
        name.resize(limit - tail.size());
    return name + tail;
}

bool Clashes(const std::string& name, const std::vector<std::string>& earlier) {
    return std::find(earlier.begin(), earlier.end(), name) != earlier.end();
}

// A clash with the earlier name at h gives the letter 65 + (position mod 26)
// + h in the last place of a full-length name, else after it; the letter can
// clash again, so the test repeats, 27 times at most. Past "Z" the letter
// wraps round the alphabet: punctuation, lower case (the same name to a dBase
// reader) or a byte past 127 is no field or file name. A name the letters
// leave clashing ends in the first number that frees it, as a file holds each
// name once.
std::string Unique(std::string name, std::size_t limit, int position, const std::vector<std::string>& earlier) {
    for (int pass = 0; pass < 27; ++pass) {
        const auto clash = std::find(earlier.begin(), earlier.end(), name);
        if (clash == earlier.end())
            return name;
        const int h = static_cast<int>(clash - earlier.begin());
        name = WithTail(name, limit, std::string(1, static_cast<char>('A' + (position % 26 + h) % 26)));
    }
    const std::string lettered = name;
    for (int number = 1; Clashes(name, earlier); ++number)
        name = WithTail(lettered, limit, std::to_string(number));
    return name;
}

// A path separator in a theme's name would put its files outside the folder.
std::string WithoutSeparators(std::string name) {
    std::replace_if(name.begin(), name.end(), winIsPathSeparator, '_');
    return name;
}

}  // namespace

std::vector<std::string> mapShapeFileNames(const std::vector<std::string>& themeNames) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < themeNames.size(); ++i)
        names.push_back(Unique(Shortened(WithoutSeparators(themeNames[i]), 8), 8, static_cast<int>(i), names));
    return names;
}

std::vector<std::string> mapShapeFieldNames(const std::vector<std::string>& columnNames) {
    std::vector<std::string> names;
    for (std::size_t column = 1; column < columnNames.size(); ++column)
        names.push_back(Unique(Shortened(columnNames[column], 10), 10, static_cast<int>(column), names));
    return names;
}
