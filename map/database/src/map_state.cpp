#include "map/database/map_state.h"

#include "map/database/vl_database.h"

MapState& mapState() {
    static MapState state;
    return state;
}
