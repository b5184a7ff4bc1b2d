/*
 * Copies the program's options between the defaults store and an OptionSettings structure.
 * LoadOptionSettings fills the structure, supplying a default for whatever is not stored; the
 * option pages then edit it in memory, and SaveOptionSettings writes it back and flushes the
 * store. Small helpers work in pairs for values that need a text form: Pens with SetList, Labels
 * with SetLabels, and FirstCharacter with SetCharacter. Each key is read and written under the
 * same section and name, so a change to one function has to be made in the other too.
 */
#include "shell/option_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "shell/terravane_app.h"

// The position in this array is also the index into MaxLines, both on loading and on saving.
// Reordering the names would attach stored line limits to the wrong kind of output.
const char* const kOutputSections[5] = {"Output", "Sewer Output", "Storm Output", "Water Output",
                                        "Map Output"};

namespace {

constexpr char kGlobal[] = "Global";
constexpr char kSurvey[] = "Survey";
constexpr char kTerrain[] = "Terrain";
constexpr char kView[] = "3DView";
constexpr char kRoads[] = "Vazuv";
constexpr char kPlot[] = "Plot";

// The size counts the terminator, so a size of 4 yields at most 3 characters.
std::string Text(const char* section, const char* key, const char* defaultValue, int size) {
    char buffer[260] = "";
    // The smaller of the two sizes is passed so that a large request cannot run past the buffer.
    // The cast is needed because std::min wants both arguments to have one type.
    coreGetDefault(section, key, defaultValue, buffer, std::min(size, static_cast<int>(sizeof buffer)));
    return buffer;
}

int Int(const char* section, const char* key, int defaultValue) {
    return coreGetDefaultInt(section, key, defaultValue);
}

void Labels(const char* key, const char* defaults, char labels[3]) {
    // The whole value is read with an empty default because defaults are applied field by field:
    // with "YXZ" as defaults, a stored "A,,C" gives A, X and C. Fields are counted from 1, hence i
    // + 1. Exactly three characters are written, with no terminator, so the result is not a C
    // string.
    const std::string value = Text(kGlobal, key, "", 256);
    for (int i = 0; i < 3; ++i)
        labels[i] = coreGetFieldChar(value.c_str(), defaults[i], i + 1, ',');
}

// The first character of the first field once blanks are trimmed; an empty value gives the default.
char FirstCharacter(const char* key, char defaultValue, int size) {
    // One is added for the terminator, so size is the number of characters that can be read.
    const std::string value = Text(kTerrain, key, "", size + 1);
    char field[16] = "";
    coreGetField(value.c_str(), "", field, sizeof field, 1, ',');
    const char* at = field;
    // A value made up of blanks ends at the terminator and gives the default. This is how a stored
    // space survives for DMSSeparator, whose default is itself a space.
    while (*at == ' ' || *at == '\t')
        ++at;
    return *at != 0 ? *at : defaultValue;
}

// There are two levels of default: keyDefault replaces a missing key as a whole, and defaults[i]
// fills a field that is missing from a stored value. For TempPens a missing key gives 5 and 6,
// while a stored "7" gives 7 and then 2. Both arrays must hold at least count entries.
void Pens(const char* section, const char* key, const char* keyDefault, const int* defaults, int* pens,
          int count) {
    const std::string value = Text(section, key, keyDefault, 256);
    for (int i = 0; i < count; ++i)
        pens[i] = coreGetFieldInt(value.c_str(), defaults[i], i + 1, ',');
}

// Limits a value to low through high, both included: with 100 and 16384, a stored 50 becomes 100
// and 20000 becomes 16384.
int Clamped(int value, int low, int high) {
    return std::max(std::min(value, high), low);
}

void SetInt(const char* section, const char* key, int value) {
    coreSetDefaultInt(section, key, value);
}

// Stores any value other than zero as 1, so the key holds just 0 or 1.
void SetFlag(const char* section, const char* key, int value) {
    coreSetDefaultInt(section, key, value != 0 ? 1 : 0);
}

// Joins the values with commas, in the form Pens reads: 4, 5, 6, 7 becomes "4,5,6,7". Each step
// appends at the current end of the text. The longest list in use has four numbers, at most 47
// characters with their commas, which fits the 64; check this before passing a longer one.
void SetList(const char* section, const char* key, const int* values, int count) {
    char text[64] = "";
    for (int i = 0; i < count; ++i)
        std::snprintf(text + std::strlen(text), sizeof text - std::strlen(text), i == 0 ? "%d" : ",%d",
                      values[i]);
    coreSetDefault(section, key, text);
}

// "%c,%c,%c"; an emptied label leaves its field empty, so reading gives its default.
void SetLabels(const char* key, const char labels[3]) {
    std::string text;
    for (int i = 0; i < 3; ++i) {
        // The comma is written even when a label is empty, so the later labels keep their
        // positions.
        if (i > 0)
            text += ',';
        // A zero must not be appended: it would end the text early when passed on as a C string,
        // and the labels after it would be lost.
        if (labels[i] != 0)
            text += labels[i];
    }
    coreSetDefault(kGlobal, key, text.c_str());
}

// A list's value not among its items is written as the item it shows.
int Listed(int value, std::initializer_list<int> items, int shown) {
    // With the items 16 and 24 and the fallback 32, a value of 24 is kept, while 8 turns into 32.
    for (int item : items) {
        if (item == value)
            return value;
    }
    return shown;
}

// Adds the terminator a single character lacks. A zero character is stored as an empty value,
// which FirstCharacter reads back as the default.
void SetCharacter(const char* key, char c) {
    const char text[2] = {c, 0};
    coreSetDefault(kTerrain, key, text);
}

}  // namespace

void LoadOptionSettings(OptionSettings& s) {
    OptionsGlobal& g = s.global;
    g.DTMRam = Int(kGlobal, "DTMRam", 25);
    g.RoadWindow = Int(kGlobal, "RoadWindow", 0);
    g.Delimiter = Int(kGlobal, "Delimiter", 44);
    g.DefaultPen = Int(kGlobal, "DefaultPen", 255);
    g.ToolTips = Int(kGlobal, "ToolTips", 1);
    // These defaults are one character per axis without commas, unlike the stored form, which
    // separates the labels with commas.
    Labels("SHAxisLabel", "YXZ", g.SHAxisLabel);
    g.SHAxis = Text(kGlobal, "SHAxis", "Y Coord", 256);
    g.SVAxis = Text(kGlobal, "SVAxis", "X Coord", 256);
    g.SZAxis = Text(kGlobal, "SZAxis", "Z Coord", 256);
    Labels("NHAxisLabel", "XYZ", g.NHAxisLabel);
    g.NHAxis = Text(kGlobal, "NHAxis", "X Coord", 256);
    g.NVAxis = Text(kGlobal, "NVAxis", "Y Coord", 256);
    g.NZAxis = Text(kGlobal, "NZAxis", "Z Coord", 256);

    OptionsSurvey& v = s.survey;
    v.Radius = coreGetDefaultDouble(kSurvey, "Radius", 1.0);
    v.MossCols = Int("SurveyImport", "MossCols", 3);
    v.NamesListMax = Int(kSurvey, "NamesListMax", 200);
    v.NamesListNum = Int(kSurvey, "NamesListNum", 0);

    OptionsTerrain& t = s.terrain;
    t.DMSSeparator = FirstCharacter("DMSSeparator", ' ', 9);
    t.TacheSuffix = FirstCharacter("TacheSuffix", 'a', 10);
    t.TacheExt = Text(kTerrain, "TacheExt", "ODB", 4);
    t.PrecLevel = Int(kTerrain, "PrecLevel", 0);
    t.BookerOrient = Int(kTerrain, "BookerOrient", 1);
    t.PolySnap = coreGetDefaultDouble(kTerrain, "PolySnap", 10);
    t.Sweep = coreGetDefaultDouble(kTerrain, "Sweep", 3);
    t.TerraceLineOnly = Int(kTerrain, "TerraceLineOnly", 1);
    t.MaxTacheObs = Int(kTerrain, "MaxTacheObs", 1000);
    t.MaxCrossObs = Int(kTerrain, "MaxCrossObs", 1000);
    t.MaxLevelObs = Int(kTerrain, "MaxLevelObs", 1000);
    t.MaxTravObs = Int(kTerrain, "MaxTravObs", 200);
    const int autoPens[4] = {4, 5, 6, 7}, errorPens[3] = {3, 4, 5};
    Pens(kTerrain, "AutoPens", "", autoPens, t.AutoPens, 4);
    Pens(kTerrain, "ErrorPens", "", errorPens, t.ErrorPens, 3);
    t.CutPen = Int(kTerrain, "CutPen", 4);
    t.FillPen = Int(kTerrain, "FillPen", 5);
    t.ToePen = Int(kTerrain, "ToePen", 6);
    t.DTMBasePen = Int(kTerrain, "DTMBasePen", 5);
    t.DTMWorkPen = Int(kTerrain, "DTMWorkPen", 4);
    t.PerimPen = Int(kTerrain, "PerimPen", 3);
    // The view settings belong to the terrain structure but have a section of their own in the
    // store.
    t.DepthBuffer = Int(kView, "DepthBuffer", 32);
    t.ColourDepth = Int(kView, "ColourDepth", 24);
    t.FOV = coreGetDefaultDouble(kView, "FOV", 30);
    t.MouseDrag = Int(kView, "MouseDrag", 1);
    t.ContourSeparation = coreGetDefaultDouble(kView, "ContourSeparation", 1);
    t.SoftwareOnly = Int(kView, "SoftwareOnly", 0);
    t.DispSuffix = Int(kTerrain, "DispSuffix", 0);
    t.FeatPrompt = Int(kTerrain, "FeatPrompt", 1);

    OptionsRoads& r = s.roads;
    r.TRHFormat = Int(kRoads, "TRHFormat", 0);
    r.Horizontal = Int(kRoads, "Horizontal", 0);
    r.Vertical = Int(kRoads, "Vertical", 0);
    r.ShowVPI = Int(kRoads, "ShowVPI", 0);
    r.CardsExt = Text(kRoads, "CardsExt", "dat", 4);
    // The clamping repeats the limits of the road spreadsheet page, so a stored value outside them
    // is corrected before anything uses it.
    r.MaxHorCurve = Clamped(Int(kRoads, "MaxHorCurve", 200), 100, 16384);
    r.MaxVerCurve = Clamped(Int(kRoads, "MaxVerCurve", 200), 100, 16384);
    r.EdgeControl = Clamped(Int(kRoads, "EdgeControl", 200), 100, 16384);
    r.MaxPipe = Clamped(Int(kRoads, "MaxPipe", 200), 100, 16384);
    r.CLPen = Int(kRoads, "CLPen", 14);
    const int vertPens[2] = {1, 4}, pipePens[3] = {1, 3, 4}, intersectionPens[3] = {2, 3, 4};
    // These fill single missing fields. For TempPens they differ from the "5,6" used when the
    // whole key is missing.
    const int templateFields[2] = {1, 2}, textFields[2] = {10, 1};
    Pens(kRoads, "VertPens", "", vertPens, r.VertPens, 2);
    Pens(kRoads, "PipePens", "", pipePens, r.PipePens, 3);
    Pens(kRoads, "IntersectionPens", "", intersectionPens, r.IntersectionPens, 3);
    Pens(kRoads, "TempPens", "5,6", templateFields, r.TempPens, 2);
    // One key holds two settings, the text size and then the box flag: "12,0" means size 12
    // without a box. SaveOptionSettings joins them again in the same order.
    int piText[2];
    Pens(kRoads, "PIText", "10,1", textFields, piText, 2);
    r.PITextSize = piText[0];
    r.PITextBox = piText[1];
    r.WizardPrompt = Int(kRoads, "WizardPrompt", 1);
    // The default is asked for at load time through MaxRoads() and is not a constant kept here.
    r.MaxRoads = Int(kRoads, "MaxRoads", MaxRoads());
    r.EdgeSpreadFocus = Int(kRoads, "EdgeSpreadFocus", 0);
    r.VertSpreadFocus = Int(kRoads, "VertSpreadFocus", 0);
    r.PipeSpreadFocus = Int(kRoads, "PipeSpreadFocus", 0);

    OptionsPlot& p = s.plot;
    p.LongLines = Clamped(Int(kPlot, "LongLines", 20), 10, 100);
    p.InterpLSZeros = Int(kPlot, "InterpLSZeros", 0);
    p.IgnoreLSZeroVals = Int(kPlot, "IgnoreLSZeroVals", 1);
    p.SplitHgtDecimal = Int(kPlot, "SplitHgtDecimal", 0);

    OptionsOutput& o = s.output;
    for (int i = 0; i < 5; ++i)
        o.MaxLines[i] = Int(kOutputSections[i], "MaxLines", 1000);
    o.FontSize = Int("Output", "FontSize", 10);
    o.RMargin = Int("Output", "RMargin", 77);
}

// Writes the values as they stand, without the clamping done on loading. The layer and kerb pens
// are not included; the road pens page saves those itself.
void SaveOptionSettings(const OptionSettings& s) {
    const OptionsGlobal& g = s.global;
    SetInt(kGlobal, "DTMRam", g.DTMRam);
    SetInt(kGlobal, "RoadWindow", g.RoadWindow);
    SetInt(kGlobal, "Delimiter", g.Delimiter);
    SetInt(kGlobal, "DefaultPen", g.DefaultPen);
    SetInt(kGlobal, "ToolTips", g.ToolTips);
    SetLabels("SHAxisLabel", g.SHAxisLabel);
    coreSetDefault(kGlobal, "SHAxis", g.SHAxis.c_str());
    coreSetDefault(kGlobal, "SVAxis", g.SVAxis.c_str());
    coreSetDefault(kGlobal, "SZAxis", g.SZAxis.c_str());
    SetLabels("NHAxisLabel", g.NHAxisLabel);
    coreSetDefault(kGlobal, "NHAxis", g.NHAxis.c_str());
    coreSetDefault(kGlobal, "NVAxis", g.NVAxis.c_str());
    coreSetDefault(kGlobal, "NZAxis", g.NZAxis.c_str());

    const OptionsSurvey& v = s.survey;
    coreSetDefaultDouble(kSurvey, "Radius", v.Radius, 3);
    // Any column count other than 3 is saved as 6.
    SetInt("SurveyImport", "MossCols", Listed(v.MossCols, {3}, 6));
    SetInt(kSurvey, "NamesListMax", v.NamesListMax);
    SetInt(kSurvey, "NamesListNum", v.NamesListNum);

    const OptionsTerrain& t = s.terrain;
    SetCharacter("DMSSeparator", t.DMSSeparator);
    SetCharacter("TacheSuffix", t.TacheSuffix);
    coreSetDefault(kTerrain, "TacheExt", t.TacheExt.c_str());
    SetInt(kTerrain, "PrecLevel", t.PrecLevel);
    SetInt(kTerrain, "BookerOrient", t.BookerOrient);
    coreSetDefaultDouble(kTerrain, "PolySnap", t.PolySnap, 3);
    coreSetDefaultDouble(kTerrain, "Sweep", t.Sweep, 3);
    SetInt(kTerrain, "TerraceLineOnly", t.TerraceLineOnly);
    SetInt(kTerrain, "DispSuffix", t.DispSuffix);
    SetInt(kTerrain, "FeatPrompt", t.FeatPrompt);
    SetInt(kTerrain, "MaxTacheObs", t.MaxTacheObs);
    SetInt(kTerrain, "MaxCrossObs", t.MaxCrossObs);
    SetInt(kTerrain, "MaxLevelObs", t.MaxLevelObs);
    SetInt(kTerrain, "MaxTravObs", t.MaxTravObs);
    SetList(kTerrain, "AutoPens", t.AutoPens, 4);
    SetList(kTerrain, "ErrorPens", t.ErrorPens, 3);
    SetInt(kTerrain, "PerimPen", t.PerimPen);
    SetInt(kTerrain, "CutPen", t.CutPen);
    SetInt(kTerrain, "FillPen", t.FillPen);
    SetInt(kTerrain, "ToePen", t.ToePen);
    SetInt(kTerrain, "DTMBasePen", t.DTMBasePen);
    SetInt(kTerrain, "DTMWorkPen", t.DTMWorkPen);
    // The fallbacks match the entries the View 3D page gives to Choice, so what is saved is a
    // value its lists can show.
    SetInt(kView, "DepthBuffer", Listed(t.DepthBuffer, {16, 24}, 32));
    SetInt(kView, "ColourDepth", Listed(t.ColourDepth, {16, 32}, 24));
    coreSetDefaultDouble(kView, "FOV", t.FOV, 3);
    SetInt(kView, "MouseDrag", t.MouseDrag);
    coreSetDefaultDouble(kView, "ContourSeparation", t.ContourSeparation, 3);
    SetInt(kView, "SoftwareOnly", t.SoftwareOnly);

    const OptionsRoads& r = s.roads;
    SetInt(kRoads, "TRHFormat", r.TRHFormat);
    SetInt(kRoads, "Horizontal", r.Horizontal);
    SetInt(kRoads, "Vertical", r.Vertical);
    SetInt(kRoads, "ShowVPI", r.ShowVPI);
    coreSetDefault(kRoads, "CardsExt", r.CardsExt.c_str());
    SetInt(kRoads, "MaxHorCurve", r.MaxHorCurve);
    SetInt(kRoads, "MaxVerCurve", r.MaxVerCurve);
    SetInt(kRoads, "EdgeControl", r.EdgeControl);
    SetInt(kRoads, "MaxPipe", r.MaxPipe);
    SetInt(kRoads, "CLPen", r.CLPen);
    SetList(kRoads, "VertPens", r.VertPens, 2);
    SetList(kRoads, "IntersectionPens", r.IntersectionPens, 3);
    SetList(kRoads, "PipePens", r.PipePens, 3);
    SetList(kRoads, "TempPens", r.TempPens, 2);
    const int piText[2] = {r.PITextSize, r.PITextBox};
    SetList(kRoads, "PIText", piText, 2);
    SetFlag(kRoads, "WizardPrompt", r.WizardPrompt);
    SetInt(kRoads, "MaxRoads", r.MaxRoads);
    SetInt(kRoads, "EdgeSpreadFocus", r.EdgeSpreadFocus);
    SetInt(kRoads, "VertSpreadFocus", r.VertSpreadFocus);
    SetInt(kRoads, "PipeSpreadFocus", r.PipeSpreadFocus);

    const OptionsPlot& p = s.plot;
    SetInt(kPlot, "LongLines", p.LongLines);
    SetFlag(kPlot, "IgnoreLSZeroVals", p.IgnoreLSZeroVals);
    SetFlag(kPlot, "InterpLSZeros", p.InterpLSZeros);
    SetFlag(kPlot, "SplitHgtDecimal", p.SplitHgtDecimal);

    const OptionsOutput& o = s.output;
    for (int i = 0; i < 5; ++i)
        SetInt(kOutputSections[i], "MaxLines", o.MaxLines[i]);
    SetInt("Output", "FontSize", o.FontSize);
    SetInt("Output", "RMargin", o.RMargin);
    // The flush comes last so that it covers all the values set above.
    coreFlushDefault();
}
