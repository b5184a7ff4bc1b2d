// Whether the point-names list is out of date.

#include "database/points/names_table.h"

namespace {

int g_namesOld = 0;

}  // namespace

int dbfIsNamesOld() {
    return g_namesOld;
}

void dbfSetNamesOld(int old) {
    g_namesOld = old;
}
