#pragma once
// A coordinate table's points moved so that each keeps its Lo coordinates
// when they are read under another datum and central meridian.

#include <string>

#include "platform/proj/projection.h"

class CDatabase;

struct DatumFixTarget {
    int fromMeridian = 0;  // the Lo system the points are read in now
    int toMeridian = 0;
    LOLATCONST toConstants;  // the new datum's
};

enum class DatumFixResult { Converted, NotOpened, RowFailed };

// Every row's LATITUDE and LONGITUDE rewritten (a row without both is left
// alone), in the connection's transaction; it stops at the first point that
// does not convert or is not stored. NotOpened when the table cannot be read
// or updated at all.
DatumFixResult mapConvertCoordinateTable(CDatabase& connection, const std::string& table,
                                         const DatumFixTarget& target);
