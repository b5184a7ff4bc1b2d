// The grid's nodes, and a difference grid's zero-difference contour, written
// as text and listed in the report.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/file_functions.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "grid_contour_ascii.h"
#include "grid_contour_trace.h"
#include "terrain/grid_contours.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

bool Escaped() {
    return dbfCheckEscape(terrainFamilies().gridContour.escape, 1) != 0;
}

void Refuse(const char* text) {
    ErrorMessage(text, terrainMainWindow());
}

// Asks for the text file (proposed: the given name) and opens it; null on
// Cancel or when it cannot be opened.
std::FILE* OpenOutput(const char* proposed) {
    char chosen[MAX_PATH] = {};
    std::snprintf(chosen, sizeof chosen, "%s", proposed);
    if (dbfSelectSaveFile(chosen, "Select ASCII file to store to...", "ASCII", "dat", 0) != 1)
        return nullptr;
    return coreFileOpen(chosen, "w");
}

// The listing's heading: its title underlined, then a blank line.
const GridAsciiListing& StartReport(const GridAsciiListing& listing, const char* title, const char* rule) {
    if (listing.start != nullptr)
        listing.start(title, rule);
    return listing;
}

void Report(const GridAsciiListing& listing, const std::string& text) {
    if (listing.line != nullptr)
        listing.line(text.c_str());
}

void EndReport(const GridAsciiListing& listing) {
    if (listing.end != nullptr)
        listing.end();
    dbfDispStatus(nullptr, 5);
}

// Writes a line to the file and lists it; false after the message when the
// write failed.
bool Put(std::FILE* file, const GridAsciiListing& output, const char* written, const std::string& listed) {
    Report(output, listed);
    if (std::fprintf(file, "%s\n", written) >= 0)
        return true;
    Refuse("Error writing to output file");
    return false;
}

// Every node with a height of one sheet; false when the run ends.
bool SheetToAscii(const char* path, const GRIDHEADER& header, int sheet, std::FILE* file,
                  const GridAsciiListing& output) {
    static long heights[kGridSide][kGridSide];
    RRect rect;
    if (terrainReadGridSheet(path, sheet, heights, &rect) == 0) {
        Refuse("Error reading grid file");
        return false;
    }
    for (int i = 1; i <= kGridSide; ++i) {
        const double y = rect.maxY - (i - 1) * header.spacing;
        for (int j = 1; j <= kGridSide; ++j) {
            const long value = heights[j - 1][i - 1];
            if (value != 0) {
                const double x = rect.minX + (j - 1) * header.spacing;
                const double z = static_cast<double>(std::labs(value)) / 1000.0 + header.baseLevel;
                // Room for three of the widest doubles at three decimals: a
                // damaged sheet's huge corner is written whole, not cut.
                char line[1024];
                std::snprintf(line, sizeof line, "g,%.3lf,%.3lf,%.3lf", y, x, z);
                if (!Put(file, output, line, std::string("  ") + line))
                    return false;
            }
            if (Escaped())
                return false;
        }
        if (Escaped())
            return false;
    }
    return !Escaped();
}

// The contour file's next line; false at its end, or with a message when a
// line is cut short.
bool NextContour(std::FILE* file, long size, CONTLINE& line, CArray<PNT_2D_record>& points) {
    if (std::ftell(file) >= size)
        return false;
    if (dbfReadContour(&line, points, file) != 0)
        return true;
    Refuse("Error reading contour file");
    return false;
}

}  // namespace

void terrainGridToAscii(const GridAsciiListing& listing) {
    char path[MAX_PATH] = {};
    dbfFileName(path, "grd", 2, 0);
    if (coreFileExist(path) == 0) {
        if (listing.noGrid != nullptr)
            listing.noGrid();
        return;
    }
    GRIDHEADER header{};
    // A grid cut short is refused before anything is written.
    if (terrainReadGridFileHeader(path, &header) == 0 || !terrainGridFileWhole(path, header)) {
        Refuse("Error reading grid file");
        return;
    }
    std::FILE* file = OpenOutput("");
    if (file == nullptr)
        return;
    dbfDispStatus("Translating grid file (Esc to cancel)", 4);
    const GridAsciiListing& output = StartReport(listing, "  GRID to ASCII XYZ", "  =================");
    bool going = true;
    for (int sheet = 1; going && sheet <= header.blocks; ++sheet)
        going = SheetToAscii(path, header, sheet, file, output);
    if (std::fclose(file) != 0 && going)
        Refuse("Error writing to output file");
    EndReport(output);
}

void terrainDatumContourToAscii(const GridAsciiListing& listing) {
    char path[MAX_PATH] = {};
    dbfFileName(path, "0.cnt", 2, 0);
    std::FILE* contours = std::fopen(path, "rb");
    if (contours == nullptr) {
        Refuse("Contour file not found");
        return;
    }
    std::fseek(contours, 0, SEEK_END);
    const long size = std::ftell(contours);
    std::rewind(contours);
    CONTHEADER header{};
    if (dbfReadContourHeader(&header, contours) == 0 || header.method != 1) {
        Refuse("This is not a difference contour file");
        std::fclose(contours);
        return;
    }
    char proposed[MAX_PATH] = {};
    dbfFileName(proposed, "dat", 2, 0);
    std::FILE* file = OpenOutput(proposed);
    if (file == nullptr) {
        std::fclose(contours);
        return;
    }
    dbfDispStatus("Converting contour (Esc to cancel)", 4);
    const GridAsciiListing& output =
        StartReport(listing, "  Datum Contour to ASCII", "  ======================");
    CONTLINE line{};
    CArray<PNT_2D_record> points;
    bool going = true;
    while (going && NextContour(contours, size, line, points)) {
        if (line.kind == 2 && std::fabs(line.height - 1000) <= coreTolerance(1000))
            for (INT_PTR n = 0; going && n < points.GetSize(); ++n) {
                // Room for two of the widest doubles, as a damaged file may hold.
                char text[768], listed[768];
                std::snprintf(text, sizeof text, "%.3lf,%.3lf", points[n].y, points[n].x);
                std::snprintf(listed, sizeof listed, "  %12.3lf  %13.3lf", points[n].y, points[n].x);
                going = Put(file, output, text, listed);
                if (going && Escaped())
                    break;
            }
        going = going && !Escaped();
    }
    if (std::fclose(file) != 0 && going)
        Refuse("Error writing to output file");
    std::fclose(contours);
    EndReport(output);
}
