/*
 * Keeps the current intersection in one owning slot and ties its life to the module's values.
 * Replacing or closing it runs the destructor, which offers unsaved changes; a detached object
 * skips both the registration and the offer.
 */
#include "intersections/road_intersection.h"

#include "core/ui_list.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "intersections/intersection_module.h"
#include "platform/ui/message_box.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"

namespace {

std::unique_ptr<CRoadIntersection>& CurrentSlot() {
    static std::unique_ptr<CRoadIntersection> current;
    return current;
}

}  // namespace

CRoadIntersection::CRoadIntersection() {
    dbfSetCurrentClass(CloseRoadIntersection);
    dbfRoadInit(1, 0);
    InitIntersectionGlobals();
}

CRoadIntersection::CRoadIntersection(DetachedIntersection) : m_detached(true) {}

CRoadIntersection::~CRoadIntersection() {
    // The result is dropped because deletion cannot be stopped here; a caller that must keep the
    // object after a failed save calls PromptSaveChanges itself first.
    if (!m_detached)
        PromptSaveChanges();
}

bool CRoadIntersection::PromptSaveChanges() {
    IntersectionValues& v = intersectionValues();
    // SaveFile runs only after Yes. Answering No clears the flag as well, so the same changes are
    // not offered twice.
    if (v.dataChanged != 0 &&
        MessageBox(intersectionOwner(), "Save changes to intersection", "Data Changed",
                   MB_YESNO | MB_ICONQUESTION) == IDYES &&
        !SaveFile())
        return false;
    v.dataChanged = 0;
    return true;
}

CRoadIntersection* currentIntersection() {
    return CurrentSlot().get();
}

CRoadIntersection& makeCurrentIntersection() {
    // The old one goes first: its save offer reads the flags the new one's
    // construction resets.
    CurrentSlot().reset();
    CurrentSlot() = std::make_unique<CRoadIntersection>();
    return *CurrentSlot();
}

void CloseRoadIntersection() {
    CurrentSlot().reset();
    dbfSetCurrentClass(nullptr);
}
