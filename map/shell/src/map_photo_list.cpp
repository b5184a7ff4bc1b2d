/*
 * Finds the drawing that covers a picked point and loads it behind the others. A list file in the
 * program folder gives a path prefix and then one rectangle with a drawing name per line;
 * mapPhotoDrawingAt reads it from a stream and returns the first match, and mapLoadPhotoList does
 * the asking, the messages and the macros. The two ribbon entries differ only in the list they
 * name.
 */
#include "map/shell/map_photo_list.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/file/macro_dump.h"
#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/map_tolerance.h"

namespace {

constexpr std::size_t kMaxLine = 256;
constexpr std::size_t kMaxDrawingName = 260;

// Text of blanks alone gives an empty string; the early return keeps npos from reaching substr as
// a start.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

struct PhotoRecord {
    // Declared in the order of the columns in the list, which is not the usual min and max
    // pairing: ParsedRecord fills them by position.
    double maxX = 0, minY = 0, minX = 0, maxY = 0;
    std::string drawing;

    bool Holds(double x, double y) const {
        return mapIsSmaller(minX, x) && mapIsSmaller(x, maxX) && mapIsSmaller(minY, y) &&
               mapIsSmaller(y, maxY);
    }
};

// "20,10,0,30,a.dwg" gives maxX 20, minY 10, minX 0, maxY 30 and the drawing a.dwg, a record that
// holds the point (5, 15).
PhotoRecord ParsedRecord(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // After the last comma the count is npos minus start, still far more than is left, so
        // substr takes the rest of the line.
        fields.push_back(Trimmed(line.substr(start, comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // A missing or unreadable number counts as 0, so a short line still makes a record instead of
    // failing.
    const auto number = [&](std::size_t i) { return i < fields.size() ? std::atof(fields[i].c_str()) : 0.0; };
    PhotoRecord record{number(0), number(1), number(2), number(3), {}};
    if (fields.size() > 4)
        record.drawing = fields[4].substr(0, kMaxDrawingName);
    return record;
}

std::string ProgramFolder() {
    const AllPaths* paths = cadFindAllPaths();
    // Without the paths the folder is empty, and the list is then looked for relative to the
    // working directory.
    return paths != nullptr ? paths->programFolder : std::string();
}

}  // namespace

std::optional<std::string> mapPhotoDrawingAt(std::istream& in, double x, double y) {
    std::optional<std::string> prefix;
    std::string line;
    // A line longer than a record may be is cut, never read as a second record.
    while (std::getline(in, line)) {
        line = Trimmed(line.substr(0, kMaxLine));
        if (!line.empty() && line.front() == '#')
            continue;
        // The first line that is no comment is the prefix, even when it is blank. It is joined to
        // the name as it stands, so a folder needs its own closing separator.
        if (!prefix) {
            prefix = line;
            continue;
        }
        const PhotoRecord record = ParsedRecord(line);
        if (record.Holds(x, y))
            return *prefix + record.drawing;
    }
    return std::nullopt;
}

void mapLoadPhotoList(const std::string& listName) {
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr)
        return;
    const std::string list = (std::filesystem::path(ProgramFolder()) / (listName + ".lst")).string();
    std::error_code error;
    if (!std::filesystem::exists(list, error)) {
        mapError((list + "\nUnable to locate this drawing list").c_str());
        return;
    }
    double x = 0, y = 0;
    if (cad->gsGetPointFromUser("Indicate required position", &x, &y) != 0)
        return;
    std::ifstream in(list);
    // A directory may open as a stream on some platforms, hence the second test.
    if (!in.is_open() || !std::filesystem::is_regular_file(list, error)) {
        mapError((list + "\nUnable to load this drawing list").c_str());
        return;
    }
    const std::optional<std::string> drawing = mapPhotoDrawingAt(in, x, y);
    in.close();
    if (!drawing) {
        InfoMessage("No drawing relevant to this location was found", mapMessageOwner());
        return;
    }
    // A quote in the list's name would end the operand and hand the rest to
    // the command as answers of its own.
    cad->gsExecuteMacro(("LOAD \"" + cadEscapeMacroText(drawing->c_str()) + "\"").c_str());
    // Acts on what LOAD has just brought in, so the order of the three macros matters.
    cad->gsExecuteMacro("MOVETOBACK");
    cad->gsExecuteMacro("CLEARSEL");
}

void mapLoadBWForRB() {
    mapLoadPhotoList("PHOTO_BW");
}

void mapLoadColForRB() {
    mapLoadPhotoList("PHOTO_COL");
}
