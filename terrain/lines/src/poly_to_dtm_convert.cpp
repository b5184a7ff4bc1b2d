/*
 * Turns a plan of positions into database points joined by lines. polyConvertLine makes a spaced
 * or a vertex plan, as the settings say, and polyStorePlan feeds it to a PointChain. The chain
 * keeps just the references of the first and the latest point, which is enough to join each new
 * point and to close the ring.
 */
#include "poly_to_dtm_convert.h"

#include "core/messages.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "poly_to_dtm_geometry.h"
#include "poly_to_dtm_settings.h"
#include "terrain_state.h"

namespace {

// Adds the planned points in order, each joined to the one before.
class PointChain {
public:
    PointChain(const SURVCOORD& pointTemplate, int lineType, PolyPointStored stored)
        : m_template(pointTemplate), m_lineType(lineType), m_stored(stored) {}

    // False, told, when the database refused the point or its line.
    bool Add(PNT_2D_record at) {
        SURVCOORD rec = m_template;
        // The record's axes are swapped against the plane point's: a point at x 500, y 200 is
        // stored with y 500 and x 200.
        rec.y = at.x;
        rec.x = at.y;
        unsigned ref = 0;
        if (dbfAddCoord(rec, ref) == 0) {
            ErrorMessage("Error adding point to database", terrainMainWindow());
            return false;
        }
        // When the line is refused its point is already in the database, but it is not reported
        // and m_previous stays on the point before, so Close joins from there.
        if (m_previous != 0 && dbfAddLine(m_previous, ref, m_lineType, 0) == 0) {
            ErrorMessage("Error adding line to database", terrainMainWindow());
            return false;
        }
        m_stored(rec);
        if (m_first == 0)
            m_first = ref;
        m_previous = ref;
        return true;
    }
    // With one point the two references are equal and with none both are 0, so no line is made.
    void Close() {
        if (m_first != 0 && m_previous != m_first)
            dbfAddLine(m_previous, m_first, m_lineType, 0);
    }

private:
    SURVCOORD m_template;
    int m_lineType;
    PolyPointStored m_stored;
    unsigned m_first = 0;
    unsigned m_previous = 0;
};

}  // namespace

void polyStorePlan(const PolyPlan& plan, const SURVCOORD& pointTemplate, int lineType,
                   PolyPointStored stored) {
    PointChain chain(pointTemplate, lineType, stored);
    for (const PNT_2D_record& at : plan.points)
        if (!chain.Add(at))
            break;
    // A closed line is closed even after a refused point: what was made is kept.
    if (plan.close)
        chain.Close();
    if (plan.failure != nullptr)
        ErrorMessage(plan.failure, terrainMainWindow());
}

void polyConvertLine(const PolylineRead& line, const SURVCOORD& pointTemplate, PolyPointStored stored) {
    const PolyDtmSettings& s = terrainPolyDtmSettings();
    polyStorePlan(polyDtmSpaced() ? polySpacedPlan(line, s.spacing) : polyVertexPlan(line), pointTemplate,
                  s.lineType, stored);
}
