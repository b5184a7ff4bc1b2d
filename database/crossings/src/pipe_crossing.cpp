// The finder object: a collection's services read once, one element's
// searches in service order, and the messages it shows.

#include <cstdio>
#include <cstring>

#include "core/ini_file.h"
#include "core/string_functions.h"
#include "crossing_sources.h"
#include "database/crossings/pipe_crossing.h"
#include "database/network/cross_element.h"
#include "database/network/network_table_sewer.h"
#include "database/network/network_table_storm.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"

// The path is copied into the object, while the settings list and the owner window are held as
// plain pointers and must outlive their use here.
CPipeCrossing::CPipeCrossing(INI_LIST* lines, const char* path, CWnd* owner, int mode)
    : m_mode(mode), m_lines(lines), m_owner(owner), m_sources(std::make_unique<crossings::tSources>()) {
    coreStrncpy(m_path, path != nullptr ? path : "", sizeof m_path);
}

// The settings files belong to the network code; nothing is freed here.
CPipeCrossing::~CPipeCrossing() = default;

// Only the path and its settings change; the services already read into m_sources stay as they
// are.
void CPipeCrossing::SetAlignmentFile(const char* path, INI_LIST* lines) {
    coreStrncpy(m_path, path != nullptr ? path : "", sizeof m_path);
    m_lines = lines;
}

// Treats a free line as a single straight element, so it goes through the same search as an
// alignment.
int CPipeCrossing::CollectLine(UI_LIST* list, long flags, int roadNumber, double x1, double y1, double x2,
                               double y2, double startChainage, int alongTest) {
    if (list == nullptr)
        return 0;
    // Fresh sources drop the services read earlier and also the joint state kept with them, so
    // this line is not taken as the continuation of an earlier walk.
    m_sources = std::make_unique<crossings::tSources>();
    m_alongTest = alongTest;
    horele start, end;
    start.type = end.type = 's';
    start.x = x1, start.y = y1;
    end.x = x2, end.y = y2;
    start.chainage = startChainage;
    // The end chainage follows from the plan length: from 0,0 to 30,40 with start chainage 100 it
    // is 150.
    end.chainage = startChainage + std::hypot(x2 - x1, y2 - y1);
    CrossElement(list, start, end, flags, roadNumber, "", 0);
    return 1;
}

int CPipeCrossing::CrossElement(UI_LIST* list, const horele& element, const horele& next, long flags,
                                int roadNumber, const char* name, double startOffset) {
    // Zero is kept for a stop by CrossRoadPipes, so a null list returns 1 like a finished element.
    if (list == nullptr)
        return 1;
    crossings::tPreparedElement prepared;
    const bool sound = crossings::PrepareElement(element, next, prepared);
    prepared.joint = &m_sources->joint;
    // Begin runs once for each element, before any service is searched and even for a damaged
    // element, because the next element's start is compared with the end noted here.
    prepared.joint->Begin(prepared);
    // Erf connections are added without the element's geometry, so a run that asks for nothing
    // else shows neither this message nor the old road warning.
    if (!sound && (flags & ~kErfConnections) != 0)
        ReportDamagedElement(element);
    if (sound && prepared.oldCentre && (flags & ~kErfConnections) != 0)
        WarnOfOldRoad();
    const char* reference = name != nullptr ? name : "";
    if ((flags & kSewer) != 0) {
        // Fetched when first needed and kept for later elements; a null result is asked for again
        // at the next one.
        if (m_sewerSettings == nullptr)
            m_sewerSettings = dbfSewerGetIniFile();
        if (sound)
            CrossNetwork(list, 1, prepared, reference, startOffset);
    }
    if ((flags & kStorm) != 0) {
        if (m_stormSettings == nullptr)
            m_stormSettings = dbfStormGetIniFile();
        if (sound)
            CrossNetwork(list, 2, prepared, reference, startOffset);
    }
    if ((flags & kWater) != 0 && sound)
        CrossWater(list, prepared, reference, startOffset);
    // Called for a damaged element too, with sound passed on. A 0 from it ends the element here,
    // before the connections and pipe databases.
    if ((flags & kRoadPipes) != 0 &&
        CrossRoadPipes(list, prepared, sound, roadNumber, reference, startOffset) == 0)
        return 0;
    if ((flags & kErfConnections) != 0)
        AddErfConnections(list, reference);
    // Each database has its own flag bit, counted up from kFirstPipeDatabase: number 3 tests that
    // bit shifted left by 2.
    for (int n = 1; n <= kPipeDatabases && sound; ++n)
        if ((flags & (kFirstPipeDatabase << (n - 1))) != 0)
            CrossPipeDatabase(list, prepared, n, reference, startOffset);
    return 1;
}

void CPipeCrossing::WarnOfOldRoad() {
    if (m_warn == 0)
        return;
    // Cleared before the box opens, because a message box runs its own message loop and a search
    // started meanwhile must not show the warning again.
    m_warn = 0;
    MessageBox(m_owner != nullptr ? m_owner->GetSafeHwnd() : nullptr,
               "Road created on version 6.3(Build 22) or earlier, crossings may not be accurate\n"
               "Please Re-Save your Horizontal alignment",
               "Warning", MB_OK | MB_ICONWARNING);
}

void CPipeCrossing::ReportDamagedElement(const horele& element) {
    char text[512];
    // With a known line number the message points into the file; otherwise the chainage has to
    // identify the element, and %g can print even one that is not finite. A long path is cut to
    // fit the buffer.
    if (m_elementLine > 0)
        std::snprintf(
            text, sizeof text,
            "Pipe Crossing: %s, line %d of [HorizontalElements]: the element cannot be searched, as its "
            "values are damaged or its span is over 1,000 km",
            m_path, m_elementLine);
    else
        std::snprintf(
            text, sizeof text,
            "Pipe Crossing: the element at chainage %g cannot be searched, as its values are damaged or "
            "its span is over 1,000 km",
            element.chainage);
    ShowError(text);
}

void CPipeCrossing::ShowError(const char* text) const {
    // The box is modal, so the search waits until it is closed; without an owner it opens as a
    // window of its own.
    MessageBox(m_owner != nullptr ? m_owner->GetSafeHwnd() : nullptr, text, "Error", MB_OK | MB_ICONERROR);
}
