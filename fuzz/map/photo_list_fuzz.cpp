// One input read as a photo drawing list (`mapPhotoDrawingAt`) for a few
// picked points: a drawing found is the list's folder line joined to a name
// of the input, no longer than a cut line and a cut name together, on one
// line; the same list read again finds the same.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "map/shell/map_photo_list.h"

namespace {

constexpr std::size_t kMaxLine = 256;
constexpr std::size_t kMaxDrawingName = 260;

// The folder line: the first line not beginning with "#" once trimmed,
// read from its first 256 characters.
std::optional<std::string> FolderLine(const std::string& input) {
    std::istringstream in(input);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, kMaxLine);
        const std::size_t first = line.find_first_not_of(" \t\r\n");
        if (first == std::string::npos)
            return std::string();
        line = line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
        if (line.front() != '#')
            return line;
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> folder = FolderLine(input);
    const double points[][2] = {{0, 0}, {500, 500}, {-250.5, 1e6}, {1e-13, -1e-13}};
    for (const auto& p : points) {
        std::istringstream list(input);
        const std::optional<std::string> drawing = mapPhotoDrawingAt(list, p[0], p[1]);
        std::istringstream again(input);
        if (mapPhotoDrawingAt(again, p[0], p[1]) != drawing)
            std::abort();
        if (!drawing)
            continue;
        if (!folder || drawing->rfind(*folder, 0) != 0)
            std::abort();
        const std::string name = drawing->substr(folder->size());
        if (drawing->size() > kMaxLine + kMaxDrawingName || drawing->find('\n') != std::string::npos ||
            input.find(name) == std::string::npos)
            std::abort();
    }
    return 0;
}
