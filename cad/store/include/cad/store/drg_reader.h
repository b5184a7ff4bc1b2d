#pragma once
// Reading DRG files: the header, the settings section (applied to a fresh
// drawing, or read for the layer correspondence of a merge), the blocks
// section and the objects. Every
// length read from the file is checked against the record, the object and the
// file before it is followed; a damaged file is refused with its name and the
// position of the fault, and the drawing in memory stays as it was.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/store/object_check.h"
#include "cad/store/drg_file.h"

class tDrawingDocument;

struct tDrgLoadRequest {
    std::string path;    // empty: ask for it
    int newDrawing = 1;  // 1: becomes the window's drawing when that is empty; 0: merge
    double referenceX = 0, referenceY = 0;
    double scale = 1.0;
    double rotation = 0.0;  // degrees
    std::string layers = "@";
};

// Per-load state of the reader.
struct tDrgReadState {
    int version = 0;
    bool fileblockNoticeShown = false;
    std::uint8_t versionRecord[kVersionInfoLength] = {};
    std::vector<std::int16_t> correspondence;  // file layer index -> drawing layer index
};

// Reads header, settings and blocks of the file into source (positioned behind
// them), after the whole file was checked (cadCheckDrgFile; not while a repair
// runs). Settings are applied when noApply is false and the drawing is empty.
// 0, or -1 after the file was refused.
CAD_EXPORT int cadReadDrgHeader(tDrawingDocument& engine, const std::string& path, std::uint8_t* header,
                                bool noApply, tDrgSource& source, tDrgReadState& state);
// The settings section's bytes, 0 without one (position kept), -1 on a fault.
CAD_EXPORT std::int64_t cadReadSettingsRecords(tDrawingDocument& engine, tDrgSource& source, bool apply,
                                               tDrgReadState& state);
// Builds the layer correspondence (adding missing layers); the source must
// stand behind the header. The section's bytes, 0 without one, -1 on a fault.
CAD_EXPORT std::int64_t cadReadLayerRecords(tDrawingDocument& engine, tDrgSource& source,
                                            tDrgReadState& state);
// Adds the file's blocks to the drawing's block list; bytes read, -1 on a fault.
CAD_EXPORT std::int64_t cadReadBlocks(tDrawingDocument& engine, tDrgSource& source, tDrgReadState& state);
// Walks the whole file behind header (already read) as the reader would,
// changing nothing: settings, blocks, objects, the stored stream length and
// every stored coordinate and angle. False after the first fault is reported
// with the file's name and offset. Objects keep to the file's own layer
// table (to layerCount without one); layerCount -1 accepts any layer index.
// The position is kept.
CAD_EXPORT bool cadCheckDrgFile(tDrgSource& source, const std::uint8_t* header, int layerCount);
// Offset in the object (length bytes) of its first stored coordinate, extent,
// scale or angle that is not a finite number; -1 when all are.
CAD_EXPORT std::int32_t cadNonFiniteField(const std::uint8_t* object, std::int32_t length);
// What makes the load refuse an object: a fault of the object check (its
// code; the warnings of deleted elements and of a hatch's perimeter are no
// fault) or a stored number that is not finite (its offset).
struct tObjectRefusal {
    int check = 0;
    std::int32_t notFinite = -1;
    explicit operator bool() const { return check != 0 || notFinite >= 0; }
    // A place beyond the edge of the world or a number that is not finite:
    // no load takes it and no repair mends it, so neither the import nor the
    // store lets such an object in. The other faults (a layer outside the
    // table, which a merge maps; an object longer than today's largest, made
    // under a larger one; damaged records) make the drawing suspect instead,
    // which then never replaces a stored file, and File/Repair reads what it can.
    bool OfPlace() const { return check == kCheckWorld || notFinite >= 0; }
};
// The load's judgement of one object of length bytes as it lies, its names
// cut to their fields as the load cuts them; layerCount -1 takes any layer
// index (a block's objects, a merge). The import and the store ask it too.
CAD_EXPORT tObjectRefusal cadLoadRefusal(std::uint8_t* object, std::int32_t length, int layerCount);
// The refusal in words, for the user.
CAD_EXPORT const char* cadRefusalReason(const tObjectRefusal& refusal);
// Reads the next object into buffer (cadMaxPatternSize bytes); its length, or
// 0 at the end of the file or on a fault (reported).
CAD_EXPORT std::int32_t cadReadDrgObject(tDrawingDocument& engine, tDrgSource& source, std::uint8_t* buffer,
                                         int mark, bool acceptBadLayer);
CAD_EXPORT bool cadLayerInSelection(const std::string& selection, const std::string& layerName);
// A fresh load takes the file's header over (it may be the state's own) with
// its paper, scale, units, coordinate system and origin.
CAD_EXPORT void cadTakeDrgHeaderOver(tDrawingDocument& engine, const std::uint8_t* header);
// Loading a whole drawing file asks and shows (the file commands); the store
// reaches it through the loader those commands register, to read the
// drawings that blocks and external references name.
using tDrawingLoader = std::int16_t (*)(tDrawingDocument& engine, const tDrgLoadRequest& request);
CAD_EXPORT void cadSetDrawingLoader(tDrawingLoader loader);
// 1 loaded, -1 refused or failed (or no loader registered).
CAD_EXPORT std::int16_t cadLoadDrawingFile(tDrawingDocument& engine, const tDrgLoadRequest& request);
