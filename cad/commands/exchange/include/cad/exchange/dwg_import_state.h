#pragma once
// The context of one DWG or DXF import, shared by the import entry, its
// driver and the entity conversion: the kit database, the entity being
// converted, the layer and block-name maps, the sign factor, twist and
// negate option, the import settings and the state of the polyline being
// converted. One import runs at a time.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "cad/base/cad_export.h"
#include "cad/store/record_types.h"

class OdDbDatabase;
class OdDbEntity;

struct CAD_EXPORT tDwgImportState {
    OdDbDatabase* database = nullptr;
    const OdDbEntity* currentEntity = nullptr;
    std::unique_ptr<std::unordered_map<std::string, int>> layerMap;
    std::map<std::string, std::string> blockNames;
    double signFactor = 1.0;
    double twist = 0;
    int negate = 0;
    std::uint8_t settings[kDrawingDefaultsLength] = {};
    // The polyline being converted, in drawing units.
    double firstX = 0, firstY = 0, previousX = 0, previousY = 0, previousBulge = 0;
    bool firstVertex = false, closed = false;
    // Model-space entities made into drawing elements, by DXF name, in the last import.
    std::map<std::string, int> imported;
    // Image files the user was asked for in this import, by stored name: the
    // file chosen, or empty when none was.
    std::map<std::string, std::string> locatedImages;
    // The user gave up locating an image: the import asks for none after it.
    bool imagesDeclined = false;
    // Entities of model space and blocks that made nothing, by DXF name, named in the closing report.
    std::map<std::string, int> notImported;
    // Hatch patterns the hatch table lacks, by name, whose hatches became solid fills (their own pattern
    // lines gave nothing); named in the closing report.
    std::map<std::string, int> patternsFilled;
    // The project's drawing is being opened (set by the window around the
    // read), with the project's hemisphere flags.
    bool projectDrawing = false;
    int projectSouthern = 0, projectNorthern = 0;
};

CAD_EXPORT tDwgImportState& cadDwgImportState();
// The drawing layer of a DWG layer name; -1 without a layer map or for a name not in it.
CAD_EXPORT int cadDwgLayerIndex(const std::string& name);
