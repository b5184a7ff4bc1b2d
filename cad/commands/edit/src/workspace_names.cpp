#include "cad/edit/workspace_names.h"

#include <string_view>
#include <type_traits>

#include "cad/base/parent_name_match.h"
#include "cad/edit/edit_primitives.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"

namespace {

// A name field of the header, read within its 16 bytes: a name that fills
// the field has no terminating zero.
std::string_view NameField(const std::uint8_t* object, std::int32_t offset) {
    return {cadTextField(object, offset), cadTextFieldLength(object, offset, PatternLayout::kNameSize)};
}

static_assert(std::is_standard_layout_v<tWorkspaceNameWalk>, "the walk hands the step its first member");

}  // namespace

void cadObjectNameMatches(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<tWorkspaceNameWalk*>(walk);
    walk->continueCode = 1;
    tDrawingDocument& document = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    // The current object just begun has nothing to show (the walk has purged
    // deleted and empty stored objects already).
    if (!h.HasElements())
        return;
    if (!cadMatchParentName(NameField(object, PatternLayout::kParentName),
                            NameField(object, PatternLayout::kName),
                            w.selection != nullptr ? w.selection : "", document.GetCurrentParentName()))
        return;
    if (!document.GetLayerTable().IsEditable(h.GetLayer()))
        return;
    if (h.GetMark() != 1)
        walk->drawing->SetChanged(true);
    cadSetPatternMark(object, 1);
    cadHighlightObject(document, object);
    ++w.count;
}
