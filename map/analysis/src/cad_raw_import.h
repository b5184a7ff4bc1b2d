#pragma once
// "Raw data": theme objects from the drawing's texts or named objects. The
// modes share the run below; each returns the number of objects written.

#include <string>

#include "cad_import_records.h"
#include "platform/win/array.h"

class CadImportRun;
class CCadWindow;
class CTheme;
class CVLTable;
class CVLTableCoords;

// The drawing layer the region import traces boundaries onto, there only
// while it runs.
inline constexpr const char* kCadTrackingLayer = "GIS____TRACK_TEMP";

// One text of the drawing, trailing blanks removed from its text.
class CTextSeedItem {
public:
    CTextSeedItem() = default;
    CTextSeedItem(const CTextSeedItem& other) { *this = other; }
    CTextSeedItem& operator=(const CTextSeedItem& other) {
        if (this != &other) {
            m_text = other.m_text;
            m_x = other.m_x;
            m_y = other.m_y;
            m_look = other.m_look;
        }
        return *this;
    }

    std::string m_text;
    double m_x = 0;
    double m_y = 0;
    CadImportTextLook m_look;  // height, line spacing, angle, justification, pen
};

// One run of the conversion: where it reads and writes and what it was asked.
struct CadRawImport {
    CCadWindow& cad;
    CVLTable& table;
    CVLTableCoords& coords;
    CTheme& theme;
    int themeType;
    int layer;
    int textLayer;
    bool circles;
    bool visibleOnly;
    bool newTheme;
    double tolerance;
    bool byHookPoint;
    bool unique;
    CadImportKeyMap keys;
    int lastId = 0;
    int written = 0;  // objects that received coordinates
};

// The texts of the text layer, else of the single layer, else of every
// visible layer (inside the view with visibleOnly), in drawing order; with
// circles each moved to the centre of its nearest arc. Their number.
int mapCollectCadTexts(int layer, int textLayer, bool circles, CArray<CTextSeedItem>& items,
                       bool visibleOnly);
// Deletes every element of the drawing layer.
void mapClearCadLayer(const std::string& layerName);

// The single layer made current and the only one shown; then the window
// redrawn (visibleOnly) or zoomed to the whole drawing.
void mapIsolateCadLayer(CadRawImport& run);

struct CadPatternFields {
    bool withParent = false;
    int patternField = -1;
    int parentField = -1;
};
// Each mode counts its objects in run.written.
void mapImportCadObjects(CadRawImport& run, const CadPatternFields& fields);
void mapImportCadTexts(CadRawImport& run, int keyField);
// The line nearest to the text, or else the polyline nearest to it, as the
// text's object; false when neither is strictly nearer than the other.
bool mapImportCadTextLine(CadRawImport& run, const CTextSeedItem& text, int keyField);
// The boundary around each text, traced onto the tracking layer.
void mapImportCadTextRegions(CadRawImport& run, const CArray<CTextSeedItem>& texts, int keyField,
                             CadImportRun& progress);
