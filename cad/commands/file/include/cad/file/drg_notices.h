#pragma once
// What the DRG reader reported while it read a file, shown to the user in
// the order it was reported: errors and warnings as such, notices as
// information.

#include "cad/base/cad_export.h"

class tDrgSource;

CAD_EXPORT void cadShowDrgNotices(tDrgSource& source);
