#include "map/exchange/shape_file_names.h"

#include <algorithm>
#include <cctype>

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

// A clash with the earlier name at h gives the letter 65 + (position mod 26)
// + h in the last place of a full-length name, else after it; the letter can
// clash again, so the test repeats, 27 times at most.
std::string Unique(std::string name, std::size_t limit, int position, const std::vector<std::string>& earlier) {
    for (int pass = 0; pass < 27; ++pass) {
        const auto clash = std::find(earlier.begin(), earlier.end(), name);
        if (clash == earlier.end())
            break;
        const char letter = static_cast<char>(65 + position % 26 + static_cast<int>(clash - earlier.begin()));
        if (name.size() >= limit)
            name[limit - 1] = letter;
        else
            name += letter;
    }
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
