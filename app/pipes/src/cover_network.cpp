/*
 * Holds two constant tables of database calls, one for each network, so that the same walk can run
 * over either.
 */
#include "cover_network.h"

#include "database/network/network_table_records.h"
#include "database/network/network_table_sewer.h"
#include "database/network/network_table_storm.h"

namespace {

// The entries go by position: neighbours of the same type, such as firstRecord and nextRecord,
// would swap without an error.
constexpr CoverNetwork kSewer{dbfSewerSetIndex,    dbfSewerGetFirstRecord, dbfSewerGetNextRecord,
                              dbfSewerGetRecordNo, dbfSewerGetRecord,      dbfSewerGetRecordNode,
                              dbfSewerGetField,    dbfSewerGetFieldInt,    dbfSewerGetFieldDouble,
                              dbfSewerGetIniFile};
constexpr CoverNetwork kStorm{dbfStormSetIndex,    dbfStormGetFirstRecord, dbfStormGetNextRecord,
                              dbfStormGetRecordNo, dbfStormGetRecord,      dbfStormGetRecordNode,
                              dbfStormGetField,    dbfStormGetFieldInt,    dbfStormGetFieldDouble,
                              dbfStormGetIniFile};

}  // namespace

// Any kind other than 1 gives the sewer table.
const CoverNetwork& coverNetwork(int kind) {
    return kind == 1 ? kStorm : kSewer;
}
