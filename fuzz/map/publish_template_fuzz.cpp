// One input as a map publishing template line and its values
// (`mapPublishFillTemplate`): the first line is the template line, of any
// length and placeholder mix, the next ten the values in their order (those
// missing empty). The filled line must be what replacing each placeholder in
// the table's order over the line as it stands gives, nothing cut and nothing
// written past it; a line of one character or none stays as it was.
#include <cstdlib>
#include <string>
#include <string_view>

#include "map/themes/map_publish.h"

namespace {

struct Placeholder {
    std::string_view text;
    MapPublishValue value;
};

constexpr std::size_t kLargestLine = 1 << 20;

constexpr Placeholder kTable[] = {
    {"[NAME]", kPublishName},           {"[EXTENTS]", kPublishExtents},
    {"[IMAGESIZE]", kPublishImageSize}, {"[REFIMAGESIZE]", kPublishRefImageSize},
    {"[IMAGETYPE]", kPublishImageType}, {"[MINSCALE]", kPublishMinScale},
    {"[MAXSCALE]", kPublishMaxScale},
};

// Whether the placeholder starts at the line's position, compared a
// character at a time.
bool StartsAt(const std::string& line, std::size_t i, std::string_view placeholder) {
    if (line.size() - i < placeholder.size())
        return false;
    for (std::size_t k = 0; k < placeholder.size(); ++k)
        if (line[i + k] != placeholder[k])
            return false;
    return true;
}

// The line copied left to right, each occurrence of the placeholder met on
// the way given as the value; given up past the largest line.
std::string Replaced(const std::string& line, std::string_view placeholder, const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < line.size() && out.size() <= kLargestLine;) {
        if (line[i] == '[' && StartsAt(line, i, placeholder)) {
            out += value;
            i += placeholder.size();
        } else {
            out += line[i++];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto nextLine = [&input] {
        const std::size_t end = input.find('\n');
        std::string line(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        return line;
    };
    const std::string original = nextLine();
    MapPublishValues values;
    for (std::string& value : values)
        value = nextLine();

    // Values holding placeholders multiply a line's size at each step;
    // lines past a megabyte are no template's and are left unchecked.
    std::string expected = original;
    if (original.size() > 1)
        for (const Placeholder& p : kTable) {
            expected = Replaced(expected, p.text, values[p.value]);
            if (expected.size() > kLargestLine)
                return 0;
        }

    std::string line = original;
    mapPublishFillTemplate(line, values);
    if (line != expected)
        std::abort();  // a placeholder left, filled out of order, or the line cut
    return 0;
}
