#pragma once
// Road templates: the cross section a road design applies at a chainage, read
// from a template file (".tem", written by the template editor) into one
// plain record, and the list of the current road's templates named in its
// design file ([TemplateIndex], [TemplatePaths]). A template's number is its
// position in that list, from 1; 0 means no template.

#include <cstdint>
#include <string>

#include "core/ui_list.h"

class INI_LIST;
class INI_LINE;

constexpr int kTemplateTableSize = 800;
constexpr int kTemplateNameLength = 20;
constexpr int kTemplatePathLength = 259;
constexpr int kTemplateLayerDescriptionLength = 32;
// The maximum height of the addition that stands for a section without lines.
constexpr double kNoAdditionMaxHeight = 999.0;

enum : std::int16_t {
    kTemplateInvalid = 0,  // a file of a wrong version
    kTemplateSingle = 1,
    kTemplateDual = 2,
};

// The ten ranges of a template, in their order in the record.
enum TemplateRange : int {
    kLowerMedianRange,  // point table
    kUpperMedianRange,
    kLeftCompulsoryRange,
    kRightCompulsoryRange,
    kLeftCutRange,  // additions table
    kLeftFillRange,
    kRightCutRange,
    kRightFillRange,
    kLeftLayerworksRange,  // layer table
    kRightLayerworksRange,
    kTemplateRangeCount
};

// A range of one of the tables: never past its entry 800.
struct TEMPDET {
    std::int32_t first;
    std::int32_t count;
};

// A median or compulsory point relative to the previous one; medians run
// towards the centre line, compulsory points away from it.
struct TEMPLATE_POINT {
    double horizontal;
    double vertical;
    std::int16_t code;  // user point code, 0 none
};

// A cut or fill condition relative to the final compulsory point.
struct TEMPLATE_ADDITION {
    double horizontal;  // towards the batter
    double vertical;
    double slope;  // 1:x from the final point
    double minHeight;
    double maxHeight;  // kNoAdditionMaxHeight for a section without lines
    // Negative: measured from the shoulder break point, else from the centre line.
    double limitOffset;
    std::int16_t code;
    std::int32_t limitKind;  // 0 the limit offset is a minimum, else a maximum
};

// A pavement layer between two placement points (relative point numbers of a
// cross section), each shifted outwards.
struct TEMPLATE_LAYER {
    double leftShift;
    double rightShift;
    std::int32_t leftCode;
    std::int32_t rightCode;
    double depth;  // thickness in metres
    char description[kTemplateLayerDescriptionLength + 1];
};

struct TEMPLATE {
    std::int16_t type;
    double leftCrossfall;  // percent
    double rightCrossfall;
    double leftTestOffset;  // from the last compulsory point
    double rightTestOffset;
    // Single: centre line to shoulder; dual: centre line to pivot point.
    double leftCentreWidth;
    double rightCentreWidth;
    double leftPivotToShoulder;  // dual only
    double rightPivotToShoulder;
    double leftPivotToMedian;
    double rightPivotToMedian;
    // Non-zero: the test position floats between the last compulsory point
    // and the test offset.
    std::int32_t floatingTest;
    TEMPDET ranges[kTemplateRangeCount];
    TEMPLATE_POINT points[kTemplateTableSize];
    TEMPLATE_ADDITION additions[kTemplateTableSize];
    TEMPLATE_LAYER layers[kTemplateTableSize];
    std::int16_t leftPaveNumber;  // -1 none
    std::int16_t rightPaveNumber;
    char leftPaveFile[256];
    char rightPaveFile[256];
    std::int32_t leftKerb;  // kerb numbers of the kerb libraries
    std::int32_t rightKerb;
    std::int32_t leftMedianKerb;  // dual only
    std::int32_t rightMedianKerb;
};

// An element of the template list.
class CTemplEle : public UI_ELEMENT {
public:
    CTemplEle(const char* name, const char* path);

    char m_name[kTemplateNameLength + 1];
    char m_path[kTemplatePathLength + 1];
};

// Where a read of a template file stopped because a table was full: the
// section and its first row (from 1) left out; row 0 when nothing was.
struct TemplateReadCut {
    std::string section;
    int row = 0;
};
// What the caller tells the user of such a cut.
std::string dbfTemplateCutMessage(const char* path, const TemplateReadCut& cut);

// Reads the template file into the record, filling only the template's own
// fields. 1, or 0 after a message (a version below 6 also sets the type to 0).
// Rows beyond a table's 800 entries are left out and noted in cut.
int dbfRoadGrabTemplate(const char* path, TEMPLATE& tpl, TemplateReadCut* cut = nullptr);
// Reads every template of that name in the current road's index into the
// record, in order; the last read's result, 0 when none is named so. A read
// that leaves the type 0 makes it 1.
int dbfRoadLoadTemplate(std::string name, TEMPLATE& tpl);

// Rebuilds the template list from the current road's design file.
void dbfInitTemplateList();
void dbfDestroyTemplList();
// The template file path of an index line into a buffer of 260 characters;
// nothing when either the list or the line is missing.
void dbfExtractTemplatePath(INI_LIST* designFile, INI_LINE* line, char* buffer);
// The name of template number (from 1) into a buffer of 21 characters; ""
// when there is none. Builds the list when there is none.
void dbfGetTemplName(int number, char* buffer);
// The number of the first template of exactly that name; 0 when none.
std::int16_t dbfGetTemplateIndex(std::string name);

// The pavement symbols drawing of the shared data folder, cut to length - 1
// characters.
void dbfGetPaveSymFileName(char* buffer, int length);
