// The georeference sources of an image, tried in order; the first file that
// exists decides, even when reading it then fails (a warning says why).

#include "cad/file/image_georeference.h"

#include <strings.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "cad/base/message_boxes.h"
#include "cad/edit/bitmap_dlg.h"
#include "core/ini_file.h"
#include "platform/imaging/georeference.h"
#include "platform/imaging/kit_file.h"
#include "platform/win/paths.h"

namespace {

// Serves as "close enough to zero" for origins, sizes and angles alike.
constexpr double kTolerance = 1e-12;
// Degrees in one radian.
constexpr double kDegrees = 57.29577951308232;

// A dot counts as the start of an extension only after the last slash: "a.b.tif" gives "a.b.tfw",
// while "maps.v2/site" gives "maps.v2/site.tfw".
std::string WithExtension(const std::string& path, const char* extension) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.find_last_of('.');
    const std::string base =
        dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
    return base + "." + extension;
}

// Folders do not count, so one that happens to bear a source's name does not decide the search.
bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file's lines, each cut into pieces of at most 99 characters.
std::vector<std::string> Lines(const std::string& path) {
    // Binary mode keeps carriage returns, so the one ending a DOS line is removed below. A file
    // that cannot be opened gives no lines.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // An empty line still yields one empty piece, which keeps line numbers right. A line of
        // 250 characters yields pieces of 99, 99 and 52, and the readers count each piece as a
        // line.
        do {
            lines.push_back(line.substr(0, 99));
            line = line.size() > 99 ? line.substr(99) : std::string();
        } while (!line.empty());
    }
    return lines;
}

bool Number(const std::string& text, double& value) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    char* end = nullptr;
    value = std::strtod(p, &end);
    // Text after the number is accepted, so "12.5 m" reads as 12.5. Infinite and not-a-number
    // values are refused, but the value has been written by then.
    return end != p && std::isfinite(value);
}

// A token: a double-quoted string or a word up to white space, at most 50 characters.
bool Token(const char*& p, std::string& token) {
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == '\0')
        return false;
    token.clear();
    if (*p == '"') {
        for (++p; *p != '\0' && *p != '"'; ++p)
            token += *p;
        if (*p == '"')
            ++p;
    } else {
        for (; *p != '\0' && *p != ' ' && *p != '\t'; ++p)
            token += *p;
    }
    // Only the result is cut; p has already passed the whole word, so the next call does not start
    // in its remainder.
    token.resize(std::min<std::size_t>(token.size(), 50));
    return true;
}

int ReadLog(const std::string& log, tImageGeoreference& geo) {
    const std::vector<std::string> lines = Lines(log);
    // A log that is too short gives no georeference and no warning, here and at the check for
    // seven lines.
    if (lines.size() < 3)
        return 0;
    // The first character of the third line is skipped, whatever it is; an empty line has none to
    // skip.
    const char* p = lines[2].c_str() + (lines[2].empty() ? 0 : 1);
    std::string x, y;
    double ox = 0, oy = 0;
    if (!Token(p, x) || !Token(p, y) || !Number(x, ox) || !Number(y, oy)) {
        cadWarningBox(nullptr, "error on 3rd line of log file %s.\nSee help for log file sample",
                      log.c_str());
        return 0;
    }
    if (lines.size() < 7)
        return 0;
    double size = 0;
    // The size starts after the first twelve characters, so the line must be longer than that
    // before substr is worth reading. One size serves both directions, and the rotation is 0.
    if (lines[6].size() <= 12 || !Number(lines[6].substr(12), size)) {
        cadWarningBox(
            nullptr,
            "Unable to read pixel size from line 7 column 12 of log file %s\n. See help for log file "
            "sample",
            log.c_str());
        return 0;
    }
    geo = {size, size, ox, oy, 0};
    return 1;
}

// The six numbers of the affine transform from pixel (column, row) centres to
// world x, y: x = a c + b r + e, y = d c + f r + g with the centre of the
// upper-left pixel at (e, g). Both checks refuse files the record cannot place.
int FromAffine(const std::string& file, double a, double d, double b, double f, double e, double g,
               tImageGeoreference& geo, bool centres, const char* bottomLeft) {
    // The determinant's sign tells which way the rows run. A usual image with a = 0.5 and f = -0.5
    // gives -0.25 and passes; with f = 0.5 it gives 0.25, meaning rows run upward, and is refused.
    if (a * f - b * d > kTolerance) {
        cadWarningBox(nullptr, bottomLeft, file.c_str());
        return 0;
    }
    // The upper-left corner lies half a pixel up and left of the first pixel's centre.
    const double x = centres ? e - (a + b) / 2 : e, y = centres ? g - (d + f) / 2 : g;
    // Just under 90. An origin with both coordinates inside this limit is taken for degrees and
    // refused, which includes one at (0, 0).
    const double limit = 90 - (90 * kTolerance + kTolerance);
    if (std::fabs(x) < limit && std::fabs(y) < limit) {
        cadWarningBox(
            nullptr,
            "Associated file %s implies geographic projection\nThis is unsupported therefore ignoring file",
            file.c_str());
        return 0;
    }
    // The angle is that of the row direction, (a, d). atan2 gives -180 to 180, and negative angles
    // are moved up a full turn: a = 0, d = -1 gives -90 and is kept as 270.
    double rotation = std::atan2(d, a) * kDegrees;
    if (std::fabs(rotation) <= kTolerance)
        rotation = 0;
    else if (rotation < 0)
        rotation += 360;
    // The sizes are the lengths of the column and row steps, so they carry no sign and hold under
    // rotation.
    geo = {std::hypot(a, d), std::hypot(b, f), x, y, rotation};
    return 1;
}

int ReadWorldFile(const std::string& world, tImageGeoreference& geo) {
    const std::vector<std::string> lines = Lines(world);
    if (lines.empty())
        return 0;
    double v[6] = {0, 0, 0, 0, 0, 0};
    // The second and third lines have no message because they may be unreadable; the other four
    // are required.
    static const char* const kErrors[6] = {"Error reading first line of file %s",
                                           nullptr,
                                           nullptr,
                                           "Error reading fourth line of file %s",
                                           "Error reading fifth line of file %s",
                                           "Error reading sixth line of file %s"};
    for (int i = 0; i < 6; ++i) {
        const bool read = i < static_cast<int>(lines.size()) && Number(lines[i], v[i]);
        if (!read && kErrors[i] != nullptr) {
            cadWarningBox(nullptr, kErrors[i], world.c_str());
            return 0;
        }
        if (!read)
            v[i] = 0;  // the rotation terms of a file that leaves them out
    }
    // World files list a, d, b, f, e, g in that order, which is the order FromAffine takes them.
    return FromAffine(
        world, v[0], v[1], v[2], v[3], v[4], v[5], geo, true,
        "Associated file %s implies bottom left positioning\nThis is unsupported therefore ignoring "
        "file");
}

// A missing key and text that is no number both read as 0, so the callers' tests for near-zero
// values catch either case.
double IniNumber(TINIFile& ini, const char* section, const char* key) {
    return std::atof(std::string(ini.ReadString(section, key, "0")).substr(0, 255).c_str());
}

int ReadHgr(const std::string& hgr, tImageGeoreference& geo) {
    TINIFile ini(hgr.c_str());
    const std::string file = std::string(ini.ReadString("ID", "File", "")).substr(0, 19);
    const std::string version = std::string(ini.ReadString("ID", "Version", "")).substr(0, 3);
    // Only the leading characters are compared, so version "2.2.1" is accepted as 2.2.
    if (file != "HMRGeoReferenceFile" || version != "2.2") {
        cadWarningBox(nullptr, "HGR version in file %s not supported", hgr.c_str());
        return 0;
    }
    const double x = IniNumber(ini, "GeoRefSetting", "Origin_Lower_Left_X");
    const double y = IniNumber(ini, "GeoRefSetting", "Origin_Lower_Left_Y");
    const double px = IniNumber(ini, "GeoRefSetting", "Pixel_Size_X");
    const double py = IniNumber(ini, "GeoRefSetting", "Pixel_Size_Y");
    const double height = IniNumber(ini, "GeoRefSetting", "Image_Height");
    // Refused only when both coordinates are near zero; an origin lying on one axis is valid.
    if (std::fabs(x) <= kTolerance && std::fabs(y) <= kTolerance) {
        cadWarningBox(nullptr, "Invalid or missing georeference values in file %s", hgr.c_str());
        return 0;
    }
    if (std::fabs(px) <= kTolerance || std::fabs(py) <= kTolerance) {
        cadWarningBox(nullptr, "Invalid or missing pixel size values in file %s", hgr.c_str());
        return 0;
    }
    if (std::fabs(height) <= kTolerance) {
        cadWarningBox(nullptr, "Invalid or missing image height value in file %s", hgr.c_str());
        return 0;
    }
    // The upper-left corner lies the image's height above the lower-left one, whatever its sign.
    geo = {px, py, x, y + std::fabs(py) * height, IniNumber(ini, "GeoRefSetting", "Rotation")};
    return 1;
}

int ReadGeo(const std::string& file, tImageGeoreference& geo) {
    TINIFile ini(file.c_str());
    if (std::string(ini.ReadString("Header", "FileVersion", "")).substr(0, 3) != "1.1") {
        cadWarningBox(nullptr, "GEO version in file %s not supported", file.c_str());
        return 0;
    }
    const double x = IniNumber(ini, "OutputImage", "OriginX"), y = IniNumber(ini, "OutputImage", "OriginY");
    const double size = IniNumber(ini, "OutputImage", "PixelSize");
    if (std::fabs(x) <= kTolerance && std::fabs(y) <= kTolerance) {
        cadWarningBox(nullptr, "Invalid or missing georeference values in file %s", file.c_str());
        return 0;
    }
    if (std::fabs(size) <= kTolerance) {
        cadWarningBox(nullptr, "Invalid or missing pixel size values in file %s", file.c_str());
        return 0;
    }
    // The file's angle is in radians.
    const double c = IniNumber(ini, "OutputImage", "RotationAngleCCW") * kDegrees;
    // No rotation stays 0, not a full turn.
    const double rotation = c < -kTolerance ? std::fabs(c) : std::fabs(c) <= kTolerance ? 0 : 360 - c;
    geo = {size, size, x, y, rotation};
    return 1;
}

// The registration inside the image file; ECW files have no open reader here.
int ReadEmbedded(const std::string& image, tImageGeoreference& geo, bool& decided) {
    // An ECW image counts as decided, so the user is told why it has no georeference.
    if (const std::string format = kitUnsupportedFormat(image.c_str()); format == "ECW") {
        decided = true;
        cadWarningBox(nullptr, "%s", kitUnsupportedMessage(format).c_str());
        return 0;
    }
    tImageGeoTransform t;
    // An image without a registration is not an error, so nothing is shown.
    if (!kitReadEmbeddedGeoTransform(image.c_str(), t))
        return 0;
    decided = true;
    // The transform's origin is already the corner of the image, hence no half-pixel shift.
    // rotationY goes in before rotationX to match the order a, d, b, f.
    return FromAffine(
        image, t.pixelWidth, t.rotationY, t.rotationX, t.pixelHeight, t.originX, t.originY, geo, false,
        "Registration data for file %s implies bottom left positioning\nThis is unsupported therefore "
        "ignoring file");
}

}  // namespace

const char* const* cadWorldFileExtensions() {
    // The order is the order of the search, and the closing null pointer ends the caller's loop.
    static const char* const kWorld[] = {"tfw", "sdw", "j2w", "jxw", "jfw", nullptr};
    return kWorld;
}

int cadReadImageGeoreference(const std::string& imagePath, tImageGeoreference& geo, bool placement) {
    const std::string image = winLocalPath(imagePath);
    // The readers work on a copy, so the caller's georeference is unchanged whenever 0 is
    // returned.
    tImageGeoreference read = geo;
    int found = 0;
    bool decided = false;
    std::string source = image;
    if (const std::string log = winLocalPath(WithExtension(image, "LOG")); Exists(log)) {
        decided = true;
        // Source is set along with the call, so that a later warning names the file that was
        // really read.
        found = ReadLog(source = log, read);
    }
    // Decided stops the search at the first file that exists. With both a tfw and a jfw beside the
    // image, the jfw is not looked at, even if the tfw cannot be read.
    for (const char* const* e = cadWorldFileExtensions(); !decided && *e != nullptr; ++e)
        if (const std::string world = winLocalPath(WithExtension(image, *e)); Exists(world)) {
            decided = true;
            found = ReadWorldFile(source = world, read);
        }
    if (const std::string hgr = winLocalPath(WithExtension(image, "hgr")); !decided && Exists(hgr)) {
        decided = true;
        found = ReadHgr(source = hgr, read);
    }
    if (const std::string file = winLocalPath(WithExtension(image, "geo")); !decided && Exists(file)) {
        decided = true;
        found = ReadGeo(source = file, read);
    }
    if (!decided)
        found = ReadEmbedded(image, read, decided);
    if (found == 0)
        return 0;
    // Settings files take "inf" or "nan" as numbers, and sums of large ones
    // overflow: a placement beyond every number would place nothing.
    for (double v : {read.pixelWidth, read.pixelHeight, read.originX, read.originY, read.rotation})
        if (!std::isfinite(v)) {
            cadWarningBox(nullptr, "Invalid or missing georeference values in file %s", source.c_str());
            return 0;
        }
    if (placement) {
        CBmpCoordsDlg dialog(read.originX, read.originY, read.rotation);
        // Cancelling the dialog keeps the placement as read and still counts as success. The pixel
        // sizes cannot be changed here.
        if (dialog.DoModal() == IDOK) {
            read.originX = dialog.left;
            read.originY = dialog.top;
            read.rotation = dialog.rotation;
        }
    }
    geo = read;
    return 1;
}
