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

constexpr Placeholder kTable[] = {
    {"[NAME]", kPublishName},           {"[EXTENTS]", kPublishExtents},
    {"[IMAGESIZE]", kPublishImageSize}, {"[REFIMAGESIZE]", kPublishRefImageSize},
    {"[IMAGETYPE]", kPublishImageType}, {"[MINSCALE]", kPublishMinScale},
    {"[MAXSCALE]", kPublishMaxScale},
};

// The line copied left to right, each occurrence of the placeholder met on
// the way given as the value.
std::string Replaced(const std::string& line, std::string_view placeholder, const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        if (std::string_view(line).substr(i, placeholder.size()) == placeholder) {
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

    std::string expected = original;
    if (original.size() > 1)
        for (const Placeholder& p : kTable)
            expected = Replaced(expected, p.text, values[p.value]);

    std::string line = original;
    mapPublishFillTemplate(line, values);
    if (line != expected)
        std::abort();  // a placeholder left, filled out of order, or the line cut
    return 0;
}
