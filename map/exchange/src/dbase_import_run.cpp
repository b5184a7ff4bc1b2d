/*
 * Carries one import from the opened table to the registered theme. Begin works in a fixed order:
 * open and check the table, load the drawing for the linked types, make the theme's two tables,
 * open the coordinates for writing. The reader then adds rows through WriteCoord and m_attributes,
 * and Finish closes both before it registers the theme. The destructor cleans up after whichever
 * step the run reached.
 */
#include "dbase_import_run.h"

#include <filesystem>
#include <utility>

#include "cad/window/cad_window.h"
#include "dbase_drawing_links.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "platform/odbc/db_exception.h"
#include "platform/odbc/odbc_database.h"

// m_name is declared before m_names, so it takes the stem from names.file before names is moved
// away; maps/roads.dbf gives roads.
DBaseImportRun::DBaseImportRun(DBaseImportType type, DBaseImportNames names)
    : m_name(std::filesystem::path(names.file).stem().string()),
      m_type(type),
      m_names(std::move(names)),
      m_database(*mapGetDatabase()) {}

DBaseImportRun::~DBaseImportRun() {
    // Both writers go before m_run, which may drop the tables they work on.
    m_coords.reset();
    m_attributes.reset();
    m_run.reset();
    if (m_checked) {
        ShowProgress(0, std::string());
        RestoreProjectDrawing(m_names.drawing);
    }
}

bool DBaseImportRun::Begin() {
    if (!m_table.Open(m_names.file, m_name) || !m_table.HasFieldsOf(m_type, m_name))
        return false;
    // Set before the drawing is loaded, so that a failure in any later step still has the
    // destructor restore it.
    m_checked = true;
    if (m_type == DBaseImportType::LinkID || m_type == DBaseImportType::SegmentID)
        LoadLinkedDrawing(m_names.drawing);
    m_run =
        std::make_unique<MapImportThemeRun>(m_database, m_names.theme, m_names.coords, m_names.attributes);
    if (!MakeTables())
        return false;
    m_coords =
        std::make_unique<CVLTableCoords>(m_names.coords, &m_database.Connection(), CRecordset::forwardOnly);
    try {
        m_coords->Open();
    } catch (const CDBException& failure) {
        failure.ReportError();
        return false;
    }
    m_table.Top();
    return true;
}

bool DBaseImportRun::MakeTables() {
    m_attributes = std::make_unique<DBaseAttributeTable>(m_table, m_type);
    ShowProgress(0, "Converting " + std::to_string(m_table.RecordCount()) + " records for " + m_name);
    return m_run->MakeTables(m_attributes->Describe()) &&
           m_attributes->StartWriting(m_database, m_names.attributes);
}

void DBaseImportRun::WriteCoord(int id, int sequence, const _CadPt& point) {
    m_coords->AddNew();
    m_coords->m_ID = id;
    m_coords->m_SEQUENCE = sequence;
    m_database.MapToLonLat(point.x, point.y, m_coords->m_LONGITUDE, m_coords->m_LATITUDE);
    m_coords->m_STARTMASK = 0;
    m_coords->m_ENDMASK = 0;
    m_coords->Update();
}

void DBaseImportRun::ShowProgress(int done) const {
    if (mapState().cad != nullptr)
        mapState().cad->gsSetProgress(done, static_cast<int>(m_table.RecordCount()), m_progress.c_str());
}

// Keeps the text for the per-record overload, which passes it again with each count.
void DBaseImportRun::ShowProgress(int done, const std::string& text) {
    m_progress = text;
    if (mapState().cad != nullptr)
        mapState().cad->gsSetProgress(done, 0, text.empty() ? nullptr : text.c_str());
}

void DBaseImportRun::Finish() {
    // mapImportDBase has already ended the rows through EndAttributes, so EndWriting has to bear a
    // second call.
    m_attributes->EndWriting();
    m_coords->Close();
    // Each step runs only if the one before it succeeded: no commit without registration, no index
    // without commit.
    if (m_run->Register(m_names.themeType) && m_run->Commit())
        m_run->Reindex();
}
