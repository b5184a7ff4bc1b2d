// A template file read into the template record.

#include <strings.h>

#include <span>
#include <string>

#include "core/ini_file.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/road/road_templates.h"
#include "template_components.h"

namespace {

constexpr const char* kTypeSection = "TemplateType";
// Older editors wrote other layouts.
constexpr int kFirstVersionRead = 6;
constexpr int kTypeWordLength = 7;

// The values of a type line after its type word, in file order: the
// carriageway values, then the floating test position and the kerb numbers.
struct TypeLayout {
    std::span<double TEMPLATE::*const> values;
    std::span<std::int32_t TEMPLATE::*const> wholes;
};

constexpr double TEMPLATE::*kSingleValues[] = {&TEMPLATE::leftCentreWidth, &TEMPLATE::leftCrossfall,
                                               &TEMPLATE::leftTestOffset,  &TEMPLATE::rightCentreWidth,
                                               &TEMPLATE::rightCrossfall,  &TEMPLATE::rightTestOffset};
constexpr std::int32_t TEMPLATE::*kSingleWholes[] = {&TEMPLATE::floatingTest, &TEMPLATE::leftKerb,
                                                     &TEMPLATE::rightKerb};
// On the right the pivot-to-median value comes before the pivot-to-shoulder
// value, the reverse of the left.
constexpr double TEMPLATE::*kDualValues[] = {&TEMPLATE::leftCentreWidth,    &TEMPLATE::leftPivotToShoulder,
                                             &TEMPLATE::leftPivotToMedian,  &TEMPLATE::leftCrossfall,
                                             &TEMPLATE::leftTestOffset,     &TEMPLATE::rightCentreWidth,
                                             &TEMPLATE::rightPivotToMedian, &TEMPLATE::rightPivotToShoulder,
                                             &TEMPLATE::rightCrossfall,     &TEMPLATE::rightTestOffset};
constexpr std::int32_t TEMPLATE::*kDualWholes[] = {&TEMPLATE::floatingTest, &TEMPLATE::leftKerb,
                                                   &TEMPLATE::rightKerb, &TEMPLATE::leftMedianKerb,
                                                   &TEMPLATE::rightMedianKerb};
constexpr TypeLayout kSingleLayout = {kSingleValues, kSingleWholes};
constexpr TypeLayout kDualLayout = {kDualValues, kDualWholes};

void ReadTypeFields(const std::string& type, const TypeLayout& layout, TEMPLATE& tpl) {
    int field = 2;
    for (double TEMPLATE::*value : layout.values)
        tpl.*value = coreGetFieldDouble(type.c_str(), 0, field++, ',');
    for (std::int32_t TEMPLATE::*whole : layout.wholes)
        tpl.*whole = coreGetFieldInt(type.c_str(), 0, field++, ',');
}

void ReadLayerworks(TINIFile& file, const char* section, TemplateRange range, std::int16_t& paveNumber,
                    char (&paveFile)[256], TEMPLATE& tpl, int& fill, TemplateReadCut* cut) {
    tpl.ranges[range] = ReadTemplateLayers(file, section, tpl, fill, cut);
    paveNumber = static_cast<std::int16_t>(file.ReadInt(section, "PaveNr", -1));
    coreStrncpy(paveFile, file.ReadString(section, "PaveFile", ""), sizeof paveFile);
}

}  // namespace

std::string dbfTemplateCutMessage(const char* path, const TemplateReadCut& cut) {
    return std::string("Template file ") + (path ? path : "") +
           " holds more rows than a template takes; it was cut at row " + std::to_string(cut.row) + " of [" +
           cut.section + "]";
}

int dbfRoadGrabTemplate(const char* path, TEMPLATE& tpl, TemplateReadCut* cut) {
    if (cut != nullptr)
        *cut = TemplateReadCut{};
    TINIFile file(path);
    if (file.ReadInt(kTypeSection, "Version", 0) < kFirstVersionRead) {
        tpl.type = kTemplateInvalid;
        ErrorMessage("Template has invalid version number");
        return 0;
    }
    const std::string type = file.ReadString(kTypeSection, "Type", "");
    char word[kTypeWordLength + 1];
    coreGetField(type.c_str(), "", word, sizeof word, 1, ',');
    int points = 0;
    if (strcasecmp(word, "single") == 0) {
        tpl.type = kTemplateSingle;
        ReadTypeFields(type, kSingleLayout, tpl);
        tpl.leftPivotToShoulder = tpl.rightPivotToShoulder = 0;
        tpl.leftPivotToMedian = tpl.rightPivotToMedian = 0;
        tpl.leftMedianKerb = tpl.rightMedianKerb = 0;
    } else if (strcasecmp(word, "dual") == 0) {
        tpl.type = kTemplateDual;
        ReadTypeFields(type, kDualLayout, tpl);
        tpl.ranges[kLowerMedianRange] = ReadTemplatePoints(file, "LowerMedian", tpl, points, cut);
        tpl.ranges[kUpperMedianRange] = ReadTemplatePoints(file, "UpperMedian", tpl, points, cut);
    } else {
        std::string text = "Error in template file ";
        ErrorMessage((text + path).c_str());
        return 0;
    }
    tpl.ranges[kLeftCompulsoryRange] = ReadTemplatePoints(file, "LeftCompulsory", tpl, points, cut);
    tpl.ranges[kRightCompulsoryRange] = ReadTemplatePoints(file, "RightCompulsory", tpl, points, cut);

    int additions = 0;
    tpl.ranges[kLeftCutRange] = ReadTemplateAdditions(file, "LeftCutAdditions", tpl, additions, cut);
    tpl.ranges[kLeftFillRange] = ReadTemplateAdditions(file, "LeftFillAdditions", tpl, additions, cut);
    tpl.ranges[kRightCutRange] = ReadTemplateAdditions(file, "RightCutAdditions", tpl, additions, cut);
    tpl.ranges[kRightFillRange] = ReadTemplateAdditions(file, "RightFillAdditions", tpl, additions, cut);

    int layers = 0;
    ReadLayerworks(file, "LeftLayerWorks", kLeftLayerworksRange, tpl.leftPaveNumber, tpl.leftPaveFile, tpl,
                   layers, cut);
    ReadLayerworks(file, "RightLayerWorks", kRightLayerworksRange, tpl.rightPaveNumber, tpl.rightPaveFile,
                   tpl, layers, cut);
    return 1;
}
