#pragma once
// One theme of a Regis import while its run of features lasts, made and
// written through the imports' theme run: a run cut short leaves nothing
// behind, and the themes finished before stay.

#include <memory>
#include <string>

#include "map/exchange/import_theme_run.h"

class CVLDatabase;
struct RegisFeature;

struct RegisTheme {
    explicit RegisTheme(CVLDatabase& database) : m_database(database) {}

    // The run's end: the rows committed and, when objects were written and
    // points read, the theme indexed; false (said) when the commit failed
    // and the theme is gone.
    bool Finish(bool pointRead);

    CVLDatabase& m_database;
    std::string m_name, m_attributeTable, m_coordTable;
    int m_type = 0;
    bool m_closed = false;  // the theme's first feature was closed
    bool m_written = false;
    // Until finished, dropping it drops the theme's row and tables.
    std::unique_ptr<MapImportThemeRun> m_run;
};

// The theme named from the base name and the first free counter, its type
// from the first feature's flags; 1 when made and its record sets open, 0
// (said) when not.
int CreateRegisTheme(const std::string& baseName, bool closed, bool text, RegisTheme& theme);

// The feature as object id of the theme: coordinate rows, then the
// attribute row. False when the database refused a row (said).
bool WriteRegisObject(RegisTheme& theme, int id, const RegisFeature& feature);
