/*
 * Reads the design file's template rows once into memory and then answers, for a chainage, which
 * further templates are in force. The lookup takes rows in file order without sorting, so it
 * relies on their chainages ascending.
 */
#include "earthworks/chainage_templates.h"

#include <climits>

#include "core/geometry_numeric.h"
#include "edges/edge_design_rows.h"
#include "shell/design_section.h"

namespace {

// Fields 3 on (from 1) of a row, as stored, each cut to a name's length.
ChainageTemplateNames FurtherNames(const char* text) {
    // Row "120,A,B,,C" gives slot 1 B, slot 2 empty and slot 3 C: the chainage and main template A
    // are skipped. A row with fewer than three fields leaves all slots empty.
    ChainageTemplateNames names;
    int field = 1;
    for (; *text && field < 3; ++text)
        field += *text == ',' ? 1 : 0;
    for (int slot = 1; slot < kTemplateListSize && field == slot + 2; ++slot) {
        const char* end = text;
        while (*end && *end != ',')
            ++end;
        names[slot].assign(text, std::min<std::ptrdiff_t>(end - text, kChainageTemplateNameChars));
        if (*end != ',')
            break;
        text = end + 1;
        ++field;
    }
    return names;
}

}  // namespace

ChainageTemplateRows roadReadChainageTemplateRows(INI_LIST* designFile) {
    ChainageTemplateRows read;
    if (designFile == nullptr)
        return read;
    roadReadDesignSection(designFile, kEdgeTemplateSection, INT_MAX, [&](int index, const char* text) {
        double at = 0;
        if (*text == ',' || !edgeParseFields(text, 1, 0.0, false, &at)) {
            if (read.damagedRow == 0) {
                read.damagedRow = index + 1;
                read.damagedText = text;
            }
            return;
        }
        read.rows.push_back({at, FurtherNames(text)});
    });
    return read;
}

ChainageTemplateNames roadChainageTemplatesAt(const ChainageTemplateRows& rows, double chainage) {
    const ChainageTemplateRow* before = nullptr;
    for (const ChainageTemplateRow& row : rows.rows) {
        // With rows at 0, 100 and 200, chainage 150 or 100 takes the row at 100, while 200 finds
        // no row beyond it and gets no names.
        if (row.chainage > chainage + coreTolerance(chainage))
            return before != nullptr ? before->names : ChainageTemplateNames{};
        before = &row;
    }
    return {};
}
