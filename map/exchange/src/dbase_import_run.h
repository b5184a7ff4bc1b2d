#pragma once
// What both readers of the older map tables share: the table opened and
// checked, the drawing of the linked types read in, the theme's two tables
// made (an import run of the exchange layer), and at the end the theme
// registered and the project's drawing read back. A run that does not reach
// its end leaves no table behind.

#include <memory>
#include <string>

#include "cad/base/cad_pt.h"
#include "dbase_attribute_table.h"
#include "dbase_map_table.h"
#include "map/database/recordset_coords.h"
#include "map/exchange/import_theme_run.h"

class CVLDatabase;

struct DBaseImportNames {
    std::string file;  // the dBase file
    std::string drawing;
    std::string theme;
    int themeType = 0;
    std::string attributes, coords;
};

class DBaseImportRun {
public:
    DBaseImportRun(DBaseImportType type, DBaseImportNames names);
    // Restores the project's drawing once the checks were passed; drops
    // what was made unless Finish registered the theme.
    ~DBaseImportRun();
    DBaseImportRun(const DBaseImportRun&) = delete;
    DBaseImportRun& operator=(const DBaseImportRun&) = delete;

    // Up to the first record, every table ready; false after its message.
    bool Begin();
    // The coordinate row of object id.
    void WriteCoord(int id, int sequence, const _CadPt& point);
    void ShowProgress(int done) const;
    void ShowProgress(int done, const std::string& text);
    // Registers the theme over the tables written and indexes it.
    void Finish();
    // Ends the attribute rows: the LinkID type writes its coordinates after.
    void EndAttributes() { m_attributes->EndWriting(); }

    DBaseMapTable m_table;
    std::unique_ptr<DBaseAttributeTable> m_attributes;
    const std::string m_name;  // the file's base name, in messages

private:
    bool MakeTables();

    const DBaseImportType m_type;
    const DBaseImportNames m_names;
    CVLDatabase& m_database;
    std::string m_progress;
    bool m_checked = false;
    std::unique_ptr<MapImportThemeRun> m_run;
    std::unique_ptr<CVLTableCoords> m_coords;
};
