#pragma once
// A theme's legend: how each of its objects is drawn. Entry 0 is the default
// look; entries 1 on are the classes of a classification by an attribute
// field. The object map says which entry an object takes and whether it is
// selected; a selected object draws with the highlight entry instead. Every
// theme makes its legend as it is constructed.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "cad/base/cad_pt.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/win/windefs.h"

class CCadWindow;
class CDC;
class CTheme;
class CThemeWidgets;
class CWnd;

// 255 minus each channel: the outline colour of a region's random fill.
inline COLORREF mapInverseColour(COLORREF colour) {
    return ~colour & 0xFFFFFFu;
}

// One legend entry. A pen, brush and font exist only where the entry draws
// with them; the font may belong to another entry (SymFontShared). A copy
// has every setting and drawing objects of its own made like the original's.
class CLegendSettings {
public:
    CLegendSettings();
    virtual ~CLegendSettings();
    CLegendSettings(const CLegendSettings& other);
    CLegendSettings& operator=(const CLegendSettings& other);

    // The symbol font's face and character set; both untouched without a font.
    void GetSymFontNameAndCharset(std::string& name, BYTE& charset) const;
    // A 12-point symbol font of that face of the entry's own in place of the
    // one it had (a borrowed one is left to its owner).
    void SetSymFontFace(const std::string& face);

    std::unique_ptr<CPen> pPen;
    COLORREF PenColor = RGB(250, 180, 240);  // region outline, line, point symbol
    int PenDrawOn = 1;
    int PenStyle = PS_SOLID;
    float Width_Size = 0;  // line width, or point symbol size
    std::unique_ptr<CBrush> pBrush;
    COLORREF BrushColor = RGB(220, 180, 140);
    int BrushFillOn = 1;
    int Initialised = 0;      // made, loaded or recoloured by the legend operations
    std::string FieldValue;   // the class's unique value or range lower bound
    std::string PrettyClass;  // the class label
    int SymChar = 167;
    CFont* pSymFont = nullptr;  // owned unless SymFontShared
    int SymFontShared = 0;
    int Linetype = 1;
    std::string HatchName = "No Hatch";  // at most 32 characters
    int HatchColor = 1;
    float HatchScale = 1.0f;
    int HatchScreenOn = 0;
    int HatchPlotOn = 0;
    std::string CadLayer = "0";  // only entry 0's is used
};

// Which entry an object draws with, and whether it is selected.
struct ItemSelector {
    std::uint8_t Index = 0;
    int Selected = 0;
};

class CLegend {
public:
    explicit CLegend(CTheme* theme);
    virtual ~CLegend();
    CLegend(const CLegend&) = delete;
    CLegend& operator=(const CLegend&) = delete;

    // Appends the default entry, with colours drawn from the legend colour
    // generator (legend_colours.h); once, on the empty legend.
    void InitColours();
    // Appends a class entry of that colour (hue in degrees).
    void CreateColour(double hue, double saturation, double lightness);
    // Appends an entry and takes it over.
    void AddLegendSetting(CLegendSettings* entry);
    // Deletes every class entry, keeping the default entry.
    void RemoveRainbowColours();

    CLegendSettings* GetDefaultColour() const;
    int GetColourArraySize() const { return static_cast<int>(Entries.size()); }
    const std::string& GetLegendName() const { return RangeDescription; }
    int AttributeIsActive() const { return AttributeActive; }
    int IsPieBarLegend() const;

    // The entry to draw the object with; the caller must not delete it.
    CLegendSettings* GetColourForThemeDraw(int objectID);
    // The entry of the object's class (the default entry when it has none),
    // whether or not the object is highlighted: what its style is, as files
    // written from the theme carry it.
    CLegendSettings* GetClassColour(int objectID);

    // The switches of entry i (ignored for an index without an entry).
    void ToggleDrawFill(int i);
    void ToggleDrawLine(int i);
    void ToggleDrawScrHatch(int i);
    void ToggleDrawPltHatch(int i);
    // The same switch of every entry, the default entry included.
    void SetAllDrawFills(int on);
    void SetAllDrawLines(int on);
    void SetAllDrawScrHatch(int on);
    void SetAllDrawPltHatch(int on);

    // The colour chooser over entry i's fill or line colour: 1 when changed.
    int ChangeFillColour(int i, HWND owner);
    int ChangeLineColour(int i, HWND owner);
    // 1 with the chosen colour in colour on OK, else 0 and colour unchanged.
    static int GetNewColour(COLORREF& colour, HWND owner);

    // The ramp ends taken from the first and last class.
    void GetStartEndColours();
    // Sizes the object map for the theme's attribute rows.
    void InitLegendTableIndexArray();
    std::string GetTextForThemeDraw(int objectID, int& found) const;
    double GetTextWidth() const { return 1.0; }

    // The operations below live in the legends layer (map/legends/), which
    // builds on this model; nothing in this layer calls them.

    // Classification by an attribute field (legend_classify*.cpp). precision
    // is the percentage the class bounds are rounded to.
    // 0 when a text field has more distinct values than classes, else 1.
    int AnalyseRangeStuff(const char* field, int nClasses, int histogram, int precision);
    // wnd owns the messages; null: the main window.
    void FillLegendTableIndexArray(const char* field, int nClasses, int histogram, int precision, CWnd* wnd);
    void TurnRangeOff(CWnd* wnd);

    // Ramps over the class entries (legend_ramps*.cpp); the forms with a
    // field classify the objects afterwards.
    void GenerateColourRamp(COLORREF start, COLORREF end, int hsl, int outlineInverse, COLORREF outline);
    void GenerateColourRamp(COLORREF start, COLORREF end, int hsl, int outlineInverse, COLORREF outline,
                            const char* field, int nClasses, int histogram, int precision);
    void ReplaceColour(int i, double hue, double saturation, double lightness, int outlineInverse,
                       COLORREF outline);
    void GenerateSizeRamp(double first, double last, const char* field, int nClasses, int histogram,
                          int precision);
    void GenerateSymbolRamp(std::string& fontName, int firstChar, int lastChar, const char* field, int nClasses,
                            int histogram, int precision);
    void GenerateWidthAndSymbolRamp(const char* field, int nClasses, int histogram, int precision);

    // Range tables (legend_storage*.cpp): the per-user files and the
    // project's tables. 1 on success.
    int SaveLegend(CWnd* wnd);
    int LoadLegend(const char* rangeTableName);
    void PreLoadLegend(CWnd* wnd);
    int SaveLegendGlobal(CWnd* wnd);
    int LoadLegendGlobal(const char* rangeTableName);

    // The legend drawn (legend_draw*.cpp): into the legend list window's
    // rows on any device context (the window paints through its own), and
    // into a drawing with its top left corner at point, which moves below it.
    void DrawLegendinThemeList(CDC* dc, CThemeWidgets* widgets);
    void DrawLegendinCadWindow(CCadWindow* window, CThemeWidgets* widgets, _CadPt* point, int layer);

    CTheme* Theme;  // the owning theme
    int Visible = 1;
    double LowerZoomLimit = 0;
    double UpperZoomLimit = 0;
    int ValuesEdited = 0;
    int Modified = 0;
    int Saved = 0;
    int AttributeActive = 0;
    std::string RangeDescription;
    std::string RangeTableName;
    std::string FieldName;
    std::string LegendType;
    std::vector<std::unique_ptr<CLegendSettings>> Entries;
    std::unordered_map<int, ItemSelector> ObjectEntries;
    CFont ListFont;
    CLegendSettings Highlight;
    std::string TextFontName;  // at most 31 characters
    double TextFontSize = 10;
    int TextFontColor = 0;
    COLORREF RampStartColour = 0;
    COLORREF RampEndColour = 0;
    COLORREF RampOutlineColour = 0;
    int RampHSL = 1;
    int RampOutlineInverse = 0;
    double SizeRampStart = 0;
    double SizeRampEnd = 0;
    std::string SymbolFontName = "WingDings";
    int SymbolRampStart = 0;
    int SymbolRampEnd = 0;

private:
    CLegendSettings* EntryAt(int i) const;
    int ThemeType() const;
};
