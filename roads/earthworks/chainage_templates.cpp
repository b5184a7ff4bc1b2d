#include "earthworks/chainage_templates.h"

#include <climits>
#include <cmath>
#include <optional>

#include "core/geometry_numeric.h"
#include "edges/edge_design_rows.h"
#include "shell/design_section.h"

namespace {

// Field n (from 1) of a row, as stored, cut to a template name's length.
std::string NameField(const char* text, int n) {
    for (int i = 1; i < n && *text; ++i) {
        while (*text && *text != ',')
            ++text;
        if (*text == ',')
            ++text;
        else
            return {};
    }
    const char* end = text;
    while (*end && *end != ',' && end - text < kChainageTemplateNameChars)
        ++end;
    return std::string(text, end);
}

}  // namespace

ChainageTemplates roadChainageTemplates(INI_LIST* designFile, double chainage) {
    ChainageTemplates found;
    if (designFile == nullptr)
        return found;
    std::optional<std::string> before;  // the last sound row passed
    std::optional<std::string> inForce;
    bool decided = false;
    roadReadDesignSection(designFile, kEdgeTemplateSection, INT_MAX, [&](int index, const char* text) {
        double at = 0;
        if (!edgeParseFields(text, 1, 0.0, false, &at) || *text == ',' || *text == '\0') {
            if (found.damagedRow == 0) {
                found.damagedRow = index + 1;
                found.damagedText = text;
            }
            return;
        }
        if (decided)
            return;
        if (at > chainage + coreTolerance(chainage)) {
            inForce = before;
            decided = true;
            return;
        }
        before = text;
    });
    if (inForce)
        for (int slot = 1; slot < kTemplateListSize; ++slot)
            found.names[slot] = NameField(inForce->c_str(), slot + 2);
    return found;
}
