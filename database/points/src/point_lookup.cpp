#include "database/points/point_lookup.h"

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"

namespace {

unsigned Add(const char* name, const SURVCOORD& position) {
    SURVCOORD rec{};
    char copy[sizeof rec.name];
    dbfNameCopy(copy, name);
    dbfPackStruct(copy, position.y, position.x, position.z, position.surface, rec);
    unsigned ref = 0;
    if (!dbfAddCoord(rec, ref)) {
        ErrorMessage("Error adding point to database");
        return 0;
    }
    return ref;
}

unsigned Replace(unsigned ref, SURVCOORD& found, SURVCOORD& rec, bool keepSurface) {
    found.y = rec.y;
    found.x = rec.x;
    found.z = rec.z;
    if (!keepSurface)
        found.surface = rec.surface;
    return dbfEditCoord(found, ref);
}

}  // namespace

unsigned dbfLookup(int flags, char* name, SURVCOORD& rec) {
    if (!(flags & (kLookupFind | kLookupAsk | kLookupReplace)))
        return flags & kLookupAdd ? Add(name, rec) : 0;
    char copy[sizeof rec.name];
    dbfNameCopy(copy, name);
    unsigned ref = 0;
    SURVCOORD found{};
    if (dbfFindName(copy, ref, found)) {
        if (flags & kLookupReplace)
            ref = Replace(ref, found, rec, flags & kLookupKeepSurface);
        rec = found;
        return ref;
    }
    if (flags & (kLookupFind | kLookupAsk))
        return 0;
    return Add(name, rec);
}
