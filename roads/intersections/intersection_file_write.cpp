// Saving an ".int" file: written whole beside the old one and renamed over
// it, so a failure leaves the old file and the save offer as they were.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <strings.h>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "intersections/intersection_file.h"
#include "intersections/intersection_module.h"
#include "intersections/layout_rows.h"
#include "intersections/road_intersection.h"
#include "platform/win/paths.h"
#include "shell/module_values.h"

std::string IntersectionFileContents(const IntersectionLayout& layout, const CURVELAYOUT& left,
                                     const CURVELAYOUT& right) {
    // Each header is followed at once by its rows, because the reader starts on the very next line
    // and refuses an empty one.
    std::string text = "[RoadLayout]\n";
    for (const LAYOUTPOINT& point : layout)
        text += LayoutPointRow(point) + "\n";
    text += "\n[LeftLayout]\n" + CurveLayoutRows(left) + "\n";
    text += "[RightLayout]\n" + CurveLayoutRows(right) + "\n";
    return text;
}

bool WriteIntersectionFile(const std::string& path, const std::string& text) {
    AtomicFile file(winLocalPath(path));
    FILE* stream = file.Open();
    if (stream == nullptr) {
        // Copied first, since building the message may itself change errno.
        const int error = errno;
        ErrorMessage(("Error opening :- " + path + "\n" + std::strerror(error)).c_str(), intersectionOwner());
        return false;
    }
    std::fputs(text.c_str(), stream);
    if (!file.Commit()) {
        const int error = errno;
        ErrorMessage(("Error writing to file " + path + "\n" + std::strerror(error)).c_str(),
                     intersectionOwner());
        return false;
    }
    return true;
}

// True means that no write failed, not that a file was written: an invalid layout or a file dialog
// that gives no path also returns true, with dataChanged left as it was.
bool CRoadIntersection::SaveFile() {
    IntersectionValues& v = intersectionValues();
    if (v.layoutValid == 0)
        return true;
    // The name set by the New command stands for no file yet, so a path is asked for. The chosen
    // path is kept even if the write fails, and the next save goes straight to it.
    if (strcasecmp(v.fileName.c_str(), "untitled") == 0) {
        char path[260] = "";
        if (!dbfSelectSaveFile(path, "Save Intersection file as...", "Intersection", "int", 1))
            return true;
        v.fileName = path;
    }
    // The file's rows are comma-separated: a comma in a name would split it.
    for (LAYOUTPOINT& point : layout)
        coreStripComma(point.name);
    // The names were changed in the layout itself, so memory and the written text agree.
    if (!WriteIntersectionFile(v.fileName, IntersectionFileContents(layout, leftCurve, rightCurve)))
        return false;
    // Reached only after a successful write; a failure leaves the changes marked as unsaved.
    v.dataChanged = 0;
    return true;
}
