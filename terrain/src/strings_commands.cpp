#include "terrain/strings_commands.h"

#include "database/strings/string_selection.h"
#include "strings_frame.h"

void stringsSelect() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    dbfStringSelect();
}
