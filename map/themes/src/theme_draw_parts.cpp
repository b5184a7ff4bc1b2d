/*
 * Answers the questions about an object's parts by requerying the one attribute record set the
 * caller passes in. Each query replaces the filter and the current row, so a caller cannot rely on
 * the row it had before. A chain is followed by calling mapNextPart again with the ID it last
 * returned, until it gives -1.
 */
#include "theme_draw_parts.h"

#include <cstdlib>
#include <string>

#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

namespace {

constexpr const char* kPrevPart = "PREV_PART";

// The row's integer field of that name; false when it has none or no number.
bool IntegerField(const CVLTableGeneric& set, const std::string& name, int& value) {
    std::string text;
    if (set.GetFieldValueByName(name, text) == 0 || text.empty())
        return false;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // No digits at the start means no number; text after leading digits is ignored, so "12 a"
    // reads as 12.
    if (end == text.c_str())
        return false;
    value = static_cast<int>(number);
    return true;
}

// The rows of the filter; false when none is found.
bool Select(CVLTableGeneric& set, const std::string& filter) {
    set.m_strFilter = filter;
    return set.Requery() != 0 && set.IsEOF() == 0;
}

}  // namespace

// A missing row or an unreadable PREV_PART counts as a main object, so the object is still drawn.
// The second query runs only for such objects, since a part is drawn with its main object.
tObjectParts mapFindParts(const CTheme& theme, CVLTableGeneric& attributes, int id) {
    tObjectParts parts;
    int previous = 0;
    if (Select(attributes, theme.KeyName + " = " + std::to_string(id)) &&
        IntegerField(attributes, kPrevPart, previous) && previous != 0) {
        parts.isPart = true;
        return parts;
    }
    parts.hasParts = Select(attributes, std::string(kPrevPart) + " = " + std::to_string(id));
    return parts;
}

int mapNextPart(const CTheme& theme, CVLTableGeneric& attributes, int id) {
    int part = -1;
    // When several rows name the same object, only the first one returned is followed.
    if (!Select(attributes, std::string(kPrevPart) + " = " + std::to_string(id)) ||
        !IntegerField(attributes, theme.KeyName, part))
        return -1;
    return part;
}

bool mapDrawingReadsAttributes(const CTheme& theme) {
    if (theme.Type == kRegionTheme && theme.PrevPartField >= 0)
        return true;
    return theme.Legend && theme.Legend->AttributeIsActive() != 0 && theme.Legend->IsPieBarLegend() != 0;
}

std::unique_ptr<CVLTableGeneric> mapOpenAttributes(const CTheme& theme) {
    CVLDatabase* database = mapState().database.get();
    if (database == nullptr)
        return nullptr;
    auto set =
        std::make_unique<CVLTableGeneric>(theme.AttribTable, &database->Connection(), CRecordset::snapshot);
    try {
        if (set->Open() == 0)
            return nullptr;
    } catch (...) {
        // A failed open gives null, with which a theme is still drawn, but without parts or
        // charts.
        return nullptr;
    }
    return set;
}
