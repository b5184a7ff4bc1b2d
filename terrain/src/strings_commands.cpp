#include "terrain/strings_commands.h"

#include "database/strings/string_selection.h"
#include "terrain/long_sections.h"
#include "strings_frame.h"

void stringsSelect() {
    if (!stringsPrepareCommand() || !stringsCheckDefined())
        return;
    dbfStringSelect();
}

void stringsLongExtract() {
    if (!stringsPrepareCommand())
        return;
    stringsLongExtractBegin();
}
