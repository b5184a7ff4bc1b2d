#pragma once
// The settings the options sheet edits, one block per module, each member
// named after its key in the program defaults file. LoadOptionSettings reads
// every key once (missing keys give their defaults; the road spreadsheet
// sizes and the plot's line count are clamped); SaveOptionSettings writes
// every key back, normalised, and flushes the file.

#include <string>

struct OptionsGlobal {
    int DTMRam = 25;
    int RoadWindow = 0;
    int Delimiter = 44;
    int DefaultPen = 255;
    int ToolTips = 1;
    char SHAxisLabel[3] = {'Y', 'X', 'Z'};
    std::string SHAxis = "Y Coord", SVAxis = "X Coord", SZAxis = "Z Coord";
    char NHAxisLabel[3] = {'X', 'Y', 'Z'};
    std::string NHAxis = "X Coord", NVAxis = "Y Coord", NZAxis = "Z Coord";
};

struct OptionsSurvey {
    double Radius = 1.0;
    int MossCols = 3;
    int NamesListMax = 200;
    int NamesListNum = 0;
};

struct OptionsTerrain {
    char DMSSeparator = ' ';
    char TacheSuffix = 'a';
    std::string TacheExt = "ODB";
    int PrecLevel = 0;
    int BookerOrient = 1;
    double PolySnap = 10;
    double Sweep = 3;
    int TerraceLineOnly = 1;
    int MaxTacheObs = 1000, MaxCrossObs = 1000, MaxLevelObs = 1000, MaxTravObs = 200;
    int AutoPens[4] = {4, 5, 6, 7};
    int ErrorPens[3] = {3, 4, 5};
    int CutPen = 4, FillPen = 5, ToePen = 6, DTMBasePen = 5, DTMWorkPen = 4, PerimPen = 3;
    int DepthBuffer = 32, ColourDepth = 24;
    double FOV = 30;
    int MouseDrag = 1;
    double ContourSeparation = 1;
    int SoftwareOnly = 0;
    int DispSuffix = 0;
    int FeatPrompt = 1;
};

struct OptionsRoads {
    int TRHFormat = 0, Horizontal = 0, Vertical = 0, ShowVPI = 0;
    int PITextBox = 1;
    std::string CardsExt = "dat";
    int MaxHorCurve = 200, MaxVerCurve = 200, EdgeControl = 200, MaxPipe = 200;
    int CLPen = 14;
    int VertPens[2] = {1, 4};
    int PipePens[3] = {1, 3, 4};
    int IntersectionPens[3] = {2, 3, 4};
    int TempPens[2] = {5, 6};
    int PITextSize = 10;
    int WizardPrompt = 1;
    int MaxRoads = 100;
    int EdgeSpreadFocus = 0, VertSpreadFocus = 0, PipeSpreadFocus = 0;
};

struct OptionsPlot {
    int LongLines = 20;
    int InterpLSZeros = 0;
    int IgnoreLSZeroVals = 1;
    int SplitHgtDecimal = 0;
};

struct OptionsOutput {
    int MaxLines[5] = {1000, 1000, 1000, 1000, 1000};  // DTM and roads, sewer, storm, water, map
    int FontSize = 10;
    int RMargin = 77;
};

struct OptionSettings {
    OptionsGlobal global;
    OptionsSurvey survey;
    OptionsTerrain terrain;
    OptionsRoads roads;
    OptionsPlot plot;
    OptionsOutput output;
};

// The sections of the report windows' line counts, in OptionsOutput order.
extern const char* const kOutputSections[5];

void LoadOptionSettings(OptionSettings& settings);
void SaveOptionSettings(const OptionSettings& settings);
