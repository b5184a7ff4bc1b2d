#pragma once
// The values the point commands' dialogs fill and their workers read: one
// record for all of them (compare, screening, duplicate removal, rotation,
// name and height constants, surface changes and duplication, height
// interpolation and difference, deletion). surveyInitPointCommand resets it
// at each command's start to the values given here, except the fields marked
// kept, which carry the last command's choice into the next.

#include <cstdint>

struct SurveyPointParams {
    // kept: the surface read or processed (the compare's initial surface,
    // the process surface of a change or duplication, the surface whose model
    // gives heights, the surface interpolated on).
    std::uint16_t baseSurface = 0;
    // kept: the destination or second surface.
    std::uint16_t workSurface = 0;
    // Screening: 1 automatic, 2 manual.
    int screenMode = 0;
    // Compare: 1 plan radius only, 2 with the height difference. Name
    // constant: 0 add to the start, 1 to the end, 2 remove. Height constant:
    // 1 add, any other multiply. Manual screening: 1 the pair's first point,
    // 2 its second.
    int optionIndex = 0;
    // kept. Duplicate removal: 1 when heights take part. Manual screening:
    // 1 skip, 2 delete, 3 set the height to 0.
    int action = 0;
    double angle = 0;  // rotation, radians
    // Compare and screening distance.
    double radius = 0.5;
    double levelConstant = 0;
    // kept: the compare's height difference.
    double heightDiff = 0;
    // Set once Escape was pressed during a scan.
    int escapeFlag = 0;
    // Rotation: "Delete rotated points"; duplicate removal: "Use filter".
    int optionFlag = 0;
    // Automatic screening: 1 "Set coords same", 0 "Delete point".
    int setSame = 0;
    // kept. Rotation: 1 in place, 0 exported to an ASCII file.
    int inPlace = 0;
    // The pair shown in manual screening.
    std::uint32_t firstPoint = 0;
    std::uint32_t secondPoint = 0;
    // Screening and duplicate removal: a removed point's lines move to the
    // point that stays.
    int retainLines = 0;
    // Name change: the name is incremented after each point.
    int incrementName = 0;
    // Height interpolation and height difference.
    double searchDistance = 100;
    // kept: the fence of the last duplicate removal, preselected the next
    // time; emptied by a removal run without a fence.
    char fenceName[81] = "";
    // Duplicate removal: a fence was chosen.
    int useFence = 0;
    // What a command hands CSurfaceDetailDlg: its caption and surface labels.
    char dialogTitle[81] = "";
    char fromLabel[81] = "";
    char toLabel[81] = "";
    // The rotation point, a name change's new name, the name typed in a
    // single deletion.
    char pointName[17] = "P1";
    // The characters of the name constant.
    char nameConstant[17] = "a";
    // Read at reset: the letters heading a report's y column, then its x
    // column.
    char axisLetters[2] = {'H', 'V'};
};

SurveyPointParams& surveyPointParams();
