#include "database/points/top_string_name.h"

#include "core/string_functions.h"

namespace {

char topStringName[32] = "";

}  // namespace

char* dbfTopStringName() {
    return topStringName;
}

void dbfSetTopStringName(const char* name) {
    coreStrncpy(topStringName, name, sizeof topStringName);
}
