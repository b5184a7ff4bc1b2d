/*
 * Keeps a lookup from a document's address to the repair macro attached to it; attaching null
 * drops the entry, and a document without an entry gives null.
 */
#include "cad/store/drg_repair.h"

#include <unordered_map>

namespace {

std::unordered_map<const tDrawingDocument*, tRepairMacro*>& Attached() {
    static std::unordered_map<const tDrawingDocument*, tRepairMacro*> attached;
    return attached;
}

}  // namespace

void cadAttachRepair(tDrawingDocument& engine, tRepairMacro* repair) {
    if (repair)
        Attached()[&engine] = repair;
    else
        Attached().erase(&engine);
}

tRepairMacro* cadRepairOf(const tDrawingDocument& engine) {
    auto found = Attached().find(&engine);
    return found == Attached().end() ? nullptr : found->second;
}
