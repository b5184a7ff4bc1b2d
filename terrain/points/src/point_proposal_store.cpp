/*
 * Adds the point first, because the plot needs the reference dbfAddCoord fills in; a refusal
 * returns before the family or surface changes.
 */
#include "point_proposal_store.h"

#include <cstring>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/site/site_points.h"
#include "terrain_families.h"
#include "terrain_state.h"

bool pointAddProposal(SURVCOORD& proposal, unsigned short& surface) {
    unsigned ref = 0;
    if (dbfAddCoord(proposal, ref) == 0) {
        ErrorMessage("Error adding point to database", terrainMainWindow());
        return false;
    }
    dbfPlotPoint(ref, proposal, 1);
    PointFamily& family = terrainFamilies().point;
    // The step is made on the family's copy, so proposal keeps the name it was added under.
    std::memcpy(family.nextName, proposal.name, sizeof family.nextName);
    dbfIncrString(family.nextName);
    surface = proposal.surface;
    return true;
}
