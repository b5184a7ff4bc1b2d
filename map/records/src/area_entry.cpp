/*
 * Gathers the outline of a selection area into m_xy as x, y pairs, either drawn by hand, taken
 * from a theme's feature with a buffer, or computed as a circle. Allocate must run before Polygon,
 * because a hand-drawn outline can use no more room than m_xy has at that moment. Each route ends
 * in Keep, which cuts the vector to the points entered, so its size alone tells how many there
 * are. A false return may leave older or unused pairs in m_xy.
 */
#include "area_entry.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <string>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/database/select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/records/buffer_dist_dlg.h"
#include "map/themes/theme.h"
#include "platform/ui/message_box.h"

namespace {

constexpr int kCircleSides = 72;
constexpr int kBufferSegments = 36;

}  // namespace

bool MapAreaEntry::Fit(int points) {
    try {
        // Only grows the vector; Keep does the shrinking, so a smaller request leaves the contents
        // alone.
        if (m_xy.size() < 2 * static_cast<std::size_t>(points))
            m_xy.resize(2 * static_cast<std::size_t>(points));
        return true;
    } catch (const std::bad_alloc&) {
        return Refuse("Unable to allocate storage for coordinates");
    }
}

bool MapAreaEntry::Allocate() {
    // A vertex step of zero or less still gives room for one point, that is two doubles.
    return Fit(std::max(mapState().vertexStep, 1));
}

bool MapAreaEntry::Refuse(const char* text) {
    ErrorMessage(text, m_owner.m_hWnd);
    return false;
}

bool MapAreaEntry::Polygon() {
    const int answer = MessageBox(m_owner.m_hWnd,
                                  "Use existing feature as polygon (buffering as required) ?\n(else manually "
                                  "enter polygon)",
                                  "Polygon Generation", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    if (answer == IDYES)
        return Feature();
    m_cad.SetFocus();
    // The room is counted in points, not doubles: a vector of 400 doubles offers 200.
    long room = static_cast<long>(m_xy.size() / 2);
    const long entered = m_cad.gsGetPolygonFromUser("Enter polygon to select records", &room, m_xy.data());
    if (entered < 0)
        return false;
    Keep(static_cast<int>(entered));
    return true;
}

bool MapAreaEntry::Circle() {
    m_cad.SetFocus();
    double cx = 0, cy = 0, ex = 0, ey = 0;
    if (m_cad.gsGetPointFromUser("Enter Circle center point", &cx, &cy) != 0)
        return false;
    m_cad.gsSetCurrCoord(cx + 2, cy + 2);
    m_cad.gsExecuteMacro("#RUBBERBAND 3");
    const short edge = m_cad.gsGetPointFromUser("Enter Circle edge point", &ex, &ey);
    // Turned off before the answer is looked at, so that a cancelled edge point does not leave the
    // rubber band on.
    m_cad.gsExecuteMacro("#RUBBERBAND 0");
    if (edge != 0 || !Fit(kCircleSides))
        return false;
    const double r = std::hypot(cx - ex, cy - ey);
    double angle = 0;
    // The angle grows by 5 degrees a step, from (cx + r, cy) round to 355 degrees; the first point
    // is not repeated at the end.
    for (int j = 0; j < kCircleSides; ++j, angle += 2 * std::numbers::pi / kCircleSides) {
        m_xy[2 * j] = cx + r * std::cos(angle);
        m_xy[2 * j + 1] = cy + r * std::sin(angle);
    }
    Keep(kCircleSides);
    return true;
}

bool MapAreaEntry::Feature() {
    std::string chosen;
    constexpr int kTableOrView = 1 | 2;
    if (!mapSelectTheme("Select theme that contains feature", "", 0, kTableOrView, chosen, true, false))
        return false;
    CTheme* theme = mapGetDatabase()->GetThemeByName(chosen.c_str());
    if (theme == nullptr)
        return false;
    m_cad.gsEndFunc();
    m_cad.gsCursorSnapPoint();
    m_cad.SetFocus();
    _CadPt at;
    if (m_cad.gsGetPointFromUser("Indicate feature to use as polygon", &at.x, &at.y) != 0)
        return false;
    int id = -1;
    double distance = 0;
    if (!theme->FindClosestObjectFromPoint(at, id, distance))
        return Refuse("Unable to locate valid feature near indicated point");
    theme->GetOnePolygonAndDraw(id, 1);
    int read = 0;
    if (!theme->GetPolygonByID(id, read))
        return Refuse("Unable to read polygon for indicated feature");
    // Any theme but a region theme must be given a distance, so the dialog is told to refuse zero.
    CBufferDistDlg buffer(theme->Type != kRegionTheme, &m_owner);
    if (buffer.DoModal() != IDOK)
        return false;
    int count = 0;
    if (!theme->CalculateBuffer(id, buffer.Distance(), kBufferSegments, count))
        return Refuse("Unable to calculate buffer for indicated feature");
    // A buffer keeps the object's first vertex in slot 0 ahead of its
    // outline: that vertex lies inside, and as a vertex of the ring it would
    // cut a wedge out of the area.
    const int first = buffer.Distance() > CBufferDistDlg::kNoBuffer && count > 0 ? 1 : 0;
    const int points = count - first;
    // An outline longer than the room grows it.
    if (!Fit(points))
        return false;
    // With a buffer and a count of 37, first is 1: 36 points are copied, starting at the third
    // double. Without one the copy starts at slot 0 and takes all 37.
    const double* slots = theme->GetpPolyHold() + 2 * first;
    std::copy(slots, slots + 2 * points, m_xy.begin());
    Keep(points);
    return true;
}
