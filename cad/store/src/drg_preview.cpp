/*
 * Keeps the unit slots of the drawing defaults up to date and carries a drawing's preview picture
 * to and from its file as a PCX record. The drawing of the picture is left to a function installed
 * with cadSetPreviewRenderer. Reading first puts the file through the loader's own check, then
 * expects the picture directly behind the start record of the settings section.
 */
#include "cad/store/drg_preview.h"

#include <strings.h>

#include <filesystem>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_reader.h"
#include "cad/store/pattern_header.h"

bool cadBackupRunning = false;

namespace {

constexpr int kUnitSlots = 6;
constexpr int kUnitSymbolSize = 12;
// Ten of the twelve bytes, so that the last two stay 0 and the name ends inside its slot.
constexpr int kUnitSymbolCopied = 10;

bool (*gPreviewRenderer)(tDrawingDocument& engine, tRgbImage& image, tPreviewView* view) = nullptr;

}  // namespace

void cadUpdateUnitDefaults(tDrawingDocument& engine) {
    std::uint8_t* d = engine.GetDrawingState().GetDrawingDefaults();
    const int code = cadGet<std::int16_t>(d, DrawingDefaultsLayout::kUnitsCode);
    // Codes without a slot of their own share slot 3: code 7 stores its factor 24 bytes into the
    // factors and its name 36 bytes into the names.
    const int slot = code >= 0 && code < kUnitSlots ? code : 3;
    cadPut(d, DrawingDefaultsLayout::kUnitFactors + 8 * slot,
           cadGet<double>(d, DrawingDefaultsLayout::kUnitsFactor));
    char symbol[kUnitSymbolSize] = {};
    std::memcpy(symbol, d + DrawingDefaultsLayout::kUnitName, kUnitSymbolCopied);
    // The whole slot is written, so that it always ends within its 12 bytes.
    std::memcpy(d + DrawingDefaultsLayout::kUnitNames + kUnitSymbolSize * slot, symbol, kUnitSymbolSize);
}

void cadSetPreviewRenderer(bool (*renderer)(tDrawingDocument& engine, tRgbImage& image, tPreviewView* view)) {
    // One renderer serves the whole process; null turns previews off.
    gPreviewRenderer = renderer;
}

bool cadRenderPreview(tDrawingDocument& engine, tRgbImage& image, tPreviewView* view) {
    return gPreviewRenderer != nullptr && gPreviewRenderer(engine, image, view);
}

// Returns the bytes of the record pieces written in full: n + 6 on success, 4 or 6 when a later
// write fails. 0 stands both for no picture and for a failed first write.
std::int32_t cadWritePreviewBitmap(tDrawingDocument& engine, tDrgSink& sink) {
    tRgbImage image;
    if (!cadRenderPreview(engine, image))
        return 0;
    const std::vector<std::uint8_t> pcx = cadEncodePcx24(image);
    const std::int32_t n = static_cast<std::int32_t>(pcx.size());
    std::uint8_t length[4], type[2];
    // The stored length counts the six head bytes, as in other records.
    cadPut<std::int32_t>(length, 0, n + 6);
    cadPut<std::int16_t>(type, 0, kPreviewRecord);
    if (!sink.Write(length, sizeof length))
        return 0;
    if (!sink.Write(type, sizeof type))
        return 4;
    if (!sink.Write(pcx.data(), pcx.size()))
        return 6;
    return n + 6;
}

// Returns 1 with the picture's bytes, 0 for a sound file without a picture, and -1 for a file that
// cannot be opened or is refused.
int cadReadDrgPreview(const std::string& path, std::vector<std::uint8_t>& pcx) {
    pcx.clear();
    tDrgSource source;
    std::uint8_t header[kDrgHeaderLength];
    if (!source.Open(path) || !source.Read(header, kDrgHeaderLength))
        return -1;
    // No picture of a file the loader would refuse.
    if (header[DrgLayout::kSignature] != kDrgSignature || cadRecordType(header) != kRecDrgHeader ||
        !cadCheckDrgFile(source, header, -1))
        return -1;
    // cadCheckDrgFile has put the position back, so reading goes on right behind the drawing
    // header.
    std::int16_t type = 0;
    std::int32_t length = 0;
    if (cadReadRecordHeader(source, type, length) != 0 || type != kSectionStart || length < 6 ||
        !source.Skip(length - 6))
        return 0;
    if (cadReadRecordHeader(source, type, length) != 0 || type != kPreviewRecord)
        return 0;
    if (length < 6 || length - 6 > source.Left())
        return -1;
    // Copied out, because the source drops its mapping when this function returns.
    pcx.assign(source.At(source.Position()), source.At(source.Position()) + (length - 6));
    return 1;
}

int cadLoadDrgPreview(const std::string& path, tRgbImage& image) {
    image = tRgbImage();
    const std::string extension = std::filesystem::path(path).extension().string();
    if (strcasecmp(extension.c_str(), ".drg") != 0)
        return 0;
    std::vector<std::uint8_t> pcx;
    // A failed decode may leave the image half filled, so it is emptied again.
    if (cadReadDrgPreview(path, pcx) != 1 || !cadDecodePcx24(pcx.data(), pcx.size(), image)) {
        image = tRgbImage();
        return 0;
    }
    return 1;
}
