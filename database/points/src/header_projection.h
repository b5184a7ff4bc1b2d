#pragma once
// The point database header's projection, as the project's projection sets
// it: on a new database and on the upgrade of a file that had none.

struct DbfHeader;

// The projection fields but the datum, which each caller settles its own way.
void dbfHeaderTakeProjectProjection(DbfHeader& header);
