#pragma once
// The edge sections of a road's design file: crossfalls, widths, kerbs of
// each side and templates, one comma-separated row a line, read on the
// shared section walk (lines of blanks skipped, read to the next header) so
// that no row after a blank line is lost.

#include <functional>
#include <string>
#include <vector>

class INI_LIST;
class UI_LIST;

inline constexpr const char* kEdgeGradeSection = "SuperElevation_Grade";
inline constexpr const char* kEdgeWidthSection = "SuperElevation_Width";
inline constexpr const char* kEdgeKerbLeftSection = "SuperElevation_KerbL";
inline constexpr const char* kEdgeKerbRightSection = "SuperElevation_KerbR";
inline constexpr const char* kEdgeTemplateSection = "SuperElevation_Template";

// A row's first count numeric fields: an empty or missing field takes
// fallback; false for a field that is no number within 1e9 (nor the blank
// mark, when allowed).
bool edgeParseFields(const char* text, int count, double fallback, bool allowBlank, double* fields);

// Told when a design-file row cannot be read: the file, the section and the
// row's number in it (from 1, lines of blanks not counted).
void edgeTellDamagedRow(INI_LIST* file, const char* section, int row, const char* text);

// What the loader needs of the road besides its design file.
struct EdgeLoadSettings {
    bool dual = false;
    // The most crossfall rows taken.
    int capacity = 200;
    // A template's number by its name (0 for none).
    std::function<int(const std::string& name)> templateIndex;
};

// The five sections into the list (sorted by chainage): each crossfall row
// a point, each row of the other sections completing the point at its
// chainage or adding one; blank width fields interpolated along their
// section. A damaged row is told once per section and left out. Returns
// the points added.
int edgeLoadDesignSections(INI_LIST* file, UI_LIST& list, const EdgeLoadSettings& settings);

// Where the loader takes the five sections' rows from: each row of a
// section in turn (index from 0, text), up to limit; the file a damaged
// row is told by (null: none named).
struct EdgeSectionSource {
    INI_LIST* file = nullptr;
    std::function<void(const char* section, int limit, const std::function<void(int row, const char* text)>& take)>
        rows;
};
// As edgeLoadDesignSections, from the source's rows.
int edgeLoadSectionRows(const EdgeSectionSource& source, UI_LIST& list, const EdgeLoadSettings& settings);
