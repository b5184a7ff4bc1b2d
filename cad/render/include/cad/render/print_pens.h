#pragma once
// The printer settings of the current print profile and the colour a pen
// prints in: on the screen and in image output every pen passes unchanged;
// while printing the settings may send everything to black (keeping the
// background white) or give each pen its printed colour. The profiles live in
// CAD.INI, one section "PRINT_PROFILE_<name>" each.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

class INI_LIST;
class tLayerTable;

inline constexpr int kProfileNameLength = 15;
inline constexpr int kPrintPenCount = 256;

// One process-wide record: every print reads the current profile again.
struct CAD_EXPORT tPrintSettings {
    double xOffset = 0;  // page offsets, millimetres
    double yOffset = 0;
    std::int16_t minPen = 1;  // pens plotted one by one on plotters
    std::int16_t maxPen = 15;
    std::int16_t printerArcs = 1;  // 0: arcs go to the device as line segments
    std::int16_t allPensToBlack = 1;
    std::int16_t scaleWidthsInZoomPrint = 1;  // held in memory only
    std::int32_t scaleHatch = 0;
    std::int32_t scaleFatLines = 1;  // widths follow the plot factor of a zoomed plot
    // The profiles in list order; as many as the user makes.
    std::vector<std::string> profileNames{"PRINT"};
    std::string currentProfile = "PRINT";
    double penWidth[kPrintPenCount] = {};  // millimetres; 0 the element's own width
    COLORREF penColour[kPrintPenCount] = {};
    bool hasPenColours = false;  // penColour holds each pen's printed colour

    // PROFILES and CURRPROFILE of [PRINTDEF], then the current profile.
    // layers: the current drawing's pens (null without a CAD window).
    void ReadProfiles(INI_LIST& ini, const tLayerTable* layers);
    void ReadProfile(INI_LIST& ini, const tLayerTable* layers);
    // The list, the current name and the current profile's section, then the
    // file is saved; colours equal to the drawing's are not written.
    void WriteProfile(INI_LIST& ini, const tLayerTable* layers) const;
    // The list and the current name only, then the file is saved.
    void WriteProfileList(INI_LIST& ini) const;

private:
    void StoreProfileList(INI_LIST& ini) const;
};
CAD_EXPORT tPrintSettings& cadPrintPenSettings();
// The section of a profile.
CAD_EXPORT std::string cadPrintProfileSection(const std::string& name);
// Deletes the profile's section, every copy of it.
CAD_EXPORT void cadDeletePrintProfile(INI_LIST& ini, const std::string& name);

// 1 while the drawing is rendered into an image or a copy through the print path.
extern CAD_EXPORT std::int16_t ImageOutput;
// A zoomed plot runs, with the factor its widths are divided by unless they scale.
extern CAD_EXPORT std::int16_t ZoomPlotActive;
extern CAD_EXPORT double PlotFactor;

// A pen number (without bit 28) or a direct colour (bit 28 over 0x00BBGGRR)
// mapped for printing. penColour gives a pen number's colour on the screen,
// background the view's background colour.
CAD_EXPORT std::int32_t cadPrintPenColour(std::int32_t value, COLORREF penColour, COLORREF background);
// Whether cadPrintPenColour maps colours at all: only a print does, not the
// screen nor a picture, so the screen need not look a pen's colour up for it.
CAD_EXPORT bool cadPrintMapsPenColours();
