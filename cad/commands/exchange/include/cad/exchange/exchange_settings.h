#pragma once
// The settings that steer DWG and DXF exchange: the target version and the
// southern-hemisphere treatment of [DXFFlags], the pen maps [FromDWGPENS] and
// [ToDWGPENS] and the font maps [FromDXFFonts] and [ToDXFFonts] of CAD.INI,
// held in memory as tDxfFontMaps for one import or export.

#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/store/style_list.h"

class INI_LIST;

// CAD.INI of the user folder (null when the paths object has none).
CAD_EXPORT INI_LIST* cadExchangeIni();

// [DXFFlags] TargetVersion: 12, 13, 14, 15, 18, 21 or 24; any other stored value reads as 15.
CAD_EXPORT int cadTargetVersion(INI_LIST* ini);
// [DXFFlags] SurveyCoordSwap: 0, 1 or 2; any other stored value reads as 0.
CAD_EXPORT int cadSurveyCoordSwap(INI_LIST* ini);

// The mapped index of a source index of a pen map section ("pen%d" with
// index - 1): the stored value when 0 to 255, else the index itself.
CAD_EXPORT int cadMappedPen(INI_LIST* ini, const char* section, int index);


class CAD_EXPORT tDxfFontMaps {
public:
    tDxfFontMaps();
    // Fills both maps from CAD.INI, then the built-in export pairs.
    void Load(INI_LIST* ini);
    // Adds the pair to the export map unless the drawing font is mapped already.
    void AddDefault(const char* drawingFont, const char* dxfFont);
    // The mapped name, case-insensitive; null when not mapped.
    const char* FromDxf(const char* dxfFont) const;
    const char* ToDxf(const char* drawingFont) const;

    StyleList from{"FromDXFFonts"};
    StyleList to{"ToDXFFonts"};

private:
    static void AddOrReplace(StyleList& list, const char* name, const char* value);
    static const char* Lookup(const StyleList& list, const char* name);
};

// The font maps of the import or export running, made by its driver.
CAD_EXPORT tDxfFontMaps* cadDxfFontMaps();
CAD_EXPORT tDxfFontMaps& cadEnsureDxfFontMaps();
// Frees the exchange lists after an import or export, so the next one reloads them.
CAD_EXPORT void cadFreeExchangeMaps();
