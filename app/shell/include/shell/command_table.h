#pragma once
// The command table: every command word of the suite with the function that
// carries it out, in registration order by module. The table is fixed when the
// program is built; the command engine registers it whole.
//
// A row names its function as data. A row of a library whose exports are not
// built yet has no handler: running its word says the command is not
// available yet. Binding such a row means putting the export in its handler.

#include <span>

enum class tCommandModule {
    kShell,  // a command function of the main program
    kTurn,
    kToolkit,
    kDatabase,
    kSurvey,
    kTerrain,
    kVazuv,
    kSewer,
    kStorm,
    kFlowmere,
    kMap,
};

struct tCommandRow {
    const char* word;   // upper-case letters and digits
    void (*handler)();  // null while the function is not built
    tCommandModule module;
    const char* function;  // the library export or main-program handler the word runs
};

// All rows in registration order.
std::span<const tCommandRow> CommandTable();
