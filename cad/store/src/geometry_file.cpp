/*
 * Saves the geometry store of a drawing to a GEO file and loads it back. Writing copies the store,
 * fills in the header fields and puts the copy on disk through an atomic file. Reading tests the
 * magic, the header record, the size and the stored length, then walks over the records. The store
 * is replaced once all of that has passed, so a refused file leaves the drawing as it was. Both
 * directions report through notices and a result of 0 or -1.
 */
#include "cad/store/geometry_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/file_copy.h"
#include "cad/base/window_services.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_header.h"
#include "core/atomic_file.h"
#include "platform/win/paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int kHeaderType = 51;
constexpr int kLineType = 52;
constexpr int kCircleType = 53;
// The values sit at offsets 12, 20 and 28, so they end at byte 36 of the 40-byte record.
constexpr std::int32_t kFirstValue = 12;  // three doubles of a line or circle

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using tFile = std::unique_ptr<std::FILE, FileCloser>;

// A colon counts as a folder too, so a name such as "C:PLAN" is not put behind the drawing folder.
bool HasFolder(const std::string& name) {
    return name.find_first_of("/\\:") != std::string::npos;
}

// The file of a geometry name: the drawing folder in front of a bare name,
// a stored Windows path in its local spelling, and the extension GEO.
std::string CompleteName(const std::string& name) {
    std::string file = name;
    const std::string& folder = GetAllPaths()->drawingFolder;
    if (!HasFolder(file) && !folder.empty())
        file = (fs::path(folder) / file).string();
    file = winLocalPath(file);  // separators first, so a dotted folder keeps its name
    cadChangeExtension(file, "GEO");
    return winLocalPath(file);
}

}  // namespace

// A store no longer than its base counts as empty, which makes the writer remove the file instead
// of saving it.
bool cadHoldsGeometry(tVirtualDrawing& drawing) {
    return drawing.GeometryStoreLength() > drawing.GeometryBase();
}

namespace {

// Writes the bytes whole or not at all, so that an old file survives every failure.
int WriteWhole(const std::string& file, const std::vector<std::uint8_t>& bytes, tNotices& notices) {
    AtomicFile out(file);
    std::FILE* stream = out.Open();
    if (!stream) {
        notices.push_back({tNoticeKind::Error, "Can't open geometry file"});
        return -1;
    }
    // A short count, as from a full disk, skips Commit and goes straight to the notice.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    if (!written || !out.Commit()) {
        notices.push_back({tNoticeKind::Information, "Error while saving geometry"});
        return -1;
    }
    return 0;
}

// The records behind the header: lines and circles of 40 bytes (and header
// copies of 100) laid end to end up to the end of the file. The offset of
// the first that is not, or -1.
std::int64_t RecordsWalk(const std::vector<std::uint8_t>& bytes) {
    const std::size_t total = bytes.size();
    // Starts behind the first header, so a file that is nothing but its header passes. With two
    // line records the walk visits 100 and 140 and ends at 180.
    std::size_t at = kGeometryFileHeaderLength;
    while (at < total) {
        // A tail too short to hold the length and type fields can't be read as a record; it counts
        // as damage at its own offset.
        if (total - at < static_cast<std::size_t>(RecordHeaderLayout::kType + 2))
            return static_cast<std::int64_t>(at);
        const std::int32_t length = cadGet<std::int32_t>(bytes.data(), static_cast<std::int32_t>(at));
        const int type =
            cadGet<std::int16_t>(bytes.data(), static_cast<std::int32_t>(at) + RecordHeaderLayout::kType);
        const bool known =
            ((type == kLineType || type == kCircleType) && length == kGeometryFileRecordLength) ||
            (type == kHeaderType && length == kGeometryFileHeaderLength);
        // Past this test the length is 40 or 100, so the walk moves forward in each round and
        // can't loop on a zero or negative length.
        if (!known || total - at < static_cast<std::size_t>(length))
            return static_cast<std::int64_t>(at);
        // A line's a x + b y = c, a circle's centre and radius: numbers the
        // snaps and the drawing compute with.
        if (type != kHeaderType)
            for (std::int32_t value = kFirstValue; value < kFirstValue + 3 * 8; value += 8)
                if (!std::isfinite(cadGet<double>(bytes.data(), static_cast<std::int32_t>(at) + value)))
                    return static_cast<std::int64_t>(at);
        at += static_cast<std::size_t>(length);
    }
    return -1;
}

int RefuseDamaged(const std::string& file, tNotices& notices, std::int64_t at) {
    notices.push_back({tNoticeKind::Error, "Geometry file " + file + " is damaged or incomplete at offset " +
                                               std::to_string(at)});
    return -1;
}

}  // namespace

int cadWriteGeometryFile(tDrawingDocument& engine, const std::string& name, tNotices& notices) {
    tVirtualDrawing& drawing = engine.GetVirtualDrawing();
    GetAllPaths()->geometryFile = name;
    const std::string file = CompleteName(name);
    // Without geometry an older file of that name is removed, so that a later read can't bring
    // back lines the drawing no longer has. A file that did not exist is no error.
    if (!cadHoldsGeometry(drawing)) {
        std::error_code error;
        fs::remove(file, error);
        return 0;
    }
    const std::uint8_t* store = drawing.GeometryStore();
    const std::int32_t length = drawing.GeometryStoreLength();
    // The header is filled in on a copy, so the live store stays unchanged even when the write
    // fails.
    std::vector<std::uint8_t> bytes(store, store + length);
    std::uint8_t* header = bytes.data();
    const std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    header[GeometryFileLayout::kWritten] = 1;
    cadPut(header, GeometryFileLayout::kScale, cadGet<double>(defaults, DrawingDefaultsLayout::kScale));
    cadPut(header, GeometryFileLayout::kPaperSize,
           static_cast<double>(cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kPaperSize)));
    std::memcpy(header + GeometryFileLayout::kMagic, kGeometryFileMagic, sizeof kGeometryFileMagic);
    // The reader holds this value against the size on disk to notice a file that was cut short or
    // has grown.
    cadPut(header, GeometryFileLayout::kFileLength, length);
    return WriteWhole(file, bytes, notices);
}

// With asked false a file that can't be opened gives -1 without a notice; the later refusals are
// reported in either case.
int cadReadGeometryFile(tDrawingDocument& engine, const std::string& name, bool asked, tNotices& notices) {
    GetAllPaths()->geometryFile = name;
    const std::string file = CompleteName(name);
    tFile in(cadFileExists(file.c_str()) ? std::fopen(file.c_str(), "rb") : nullptr);
    if (!in) {
        if (asked)
            notices.push_back({tNoticeKind::Error, "Can't open geometry file"});
        return -1;
    }
    std::uint8_t header[kGeometryFileHeaderLength] = {};
    const std::size_t got = std::fread(header, 1, sizeof header, in.get());
    // A file that ends before the magic does is reported as damaged, not as a wrong version.
    const bool magicRead = got >= GeometryFileLayout::kMagic + sizeof kGeometryFileMagic;
    if (magicRead && std::memcmp(header + GeometryFileLayout::kMagic, kGeometryFileMagic,
                                 sizeof kGeometryFileMagic) != 0) {
        notices.push_back({tNoticeKind::Error, "Wrong version geom file"});
        return -1;
    }
    if (got < sizeof header ||
        cadGet<std::int32_t>(header, GeometryFileLayout::kLength) != kGeometryFileHeaderLength ||
        cadGet<std::int16_t>(header, GeometryFileLayout::kType) != kHeaderType)
        return RefuseDamaged(file, notices, 0);

    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        return RefuseDamaged(file, notices, 0);
    if (size > static_cast<std::uintmax_t>(kGeometryStoreSize)) {
        notices.push_back({tNoticeKind::Error, "Not enough memory to load geom "});
        return -1;
    }
    // Read whole and checked before the store is touched.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // The first read left the stream behind the header, and the bytes must include the header
    // again.
    std::rewind(in.get());
    if (std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size())
        return RefuseDamaged(file, notices, 0);
    // The reported offset is the stored length held within the file: in a file of 340 bytes a
    // stored 500 gives 340, a stored 180 gives 180 and a negative one gives 0.
    if (cadGet<std::int32_t>(bytes.data(), GeometryFileLayout::kFileLength) !=
        static_cast<std::int32_t>(size))
        return RefuseDamaged(
            file, notices,
            std::clamp<std::int64_t>(cadGet<std::int32_t>(bytes.data(), GeometryFileLayout::kFileLength), 0,
                                     static_cast<std::int64_t>(size)));
    if (const std::int64_t at = RecordsWalk(bytes); at >= 0)
        return RefuseDamaged(file, notices, at);
    in.reset();
    // Only a sound file is worth the warning about its scale.
    const std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    const double storedScale = cadGet<double>(header, GeometryFileLayout::kScale);
    const double storedPaper = cadGet<double>(header, GeometryFileLayout::kPaperSize);
    // The writer stored these doubles unrounded, so an exact comparison finds real differences
    // only. The notice has the kind Error, yet loading goes on and returns 0: callers must go by
    // the result, not by the notices.
    if (storedScale != cadGet<double>(defaults, DrawingDefaultsLayout::kScale) ||
        storedPaper !=
            static_cast<double>(cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kPaperSize))) {
        char text[120];
        std::snprintf(text, sizeof text, "Warning : geom file was stored at scale %g on paper size %g  ",
                      storedScale, storedPaper);
        notices.push_back({tNoticeKind::Error, text});
    }
    // The vector behind this pointer ends with the function.
    engine.GetVirtualDrawing().ReplaceGeometryStore(bytes.data(), static_cast<std::int32_t>(size),
                                                    kGeometryFileHeaderLength);
    return 0;
}
