#include "dbase_import_run.h"

#include <filesystem>
#include <utility>

#include "cad/window/cad_window.h"
#include "core/ui_list.h"
#include "dbase_drawing_links.h"
#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/themes/gindex.h"
#include "platform/odbc/db_exception.h"
#include "platform/odbc/odbc_database.h"

namespace {

constexpr const char* kKeyField = "GG_ID";

}  // namespace

DBaseImportRun::DBaseImportRun(DBaseImportType type, DBaseImportNames names)
    : m_name(std::filesystem::path(names.file).stem().string()),
      m_type(type),
      m_names(std::move(names)),
      m_database(*mapGetDatabase()) {}

DBaseImportRun::~DBaseImportRun() {
    m_coords.reset();
    m_attributes.reset();
    m_made.reset();
    m_transaction.reset();
    if (m_checked) {
        ShowProgress(0, std::string());
        RestoreProjectDrawing(m_names.drawing);
    }
}

bool DBaseImportRun::Begin() {
    if (!m_table.Open(m_names.file, m_name) || !m_table.HasFieldsOf(m_type, m_name))
        return false;
    m_checked = true;
    if (m_type == DBaseImportType::LinkID || m_type == DBaseImportType::SegmentID)
        LoadLinkedDrawing(m_names.drawing);
    // One transaction: the rows reach the disk once, and a run that fails
    // takes back what it wrote.
    m_transaction = std::make_unique<MapTransaction>(m_database.Connection());
    m_made = std::make_unique<MapMadeTables>(m_database);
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
    if (!m_database.CreateNewCoordTable(m_names.coords.c_str()))
        return false;
    m_made->Table(m_names.coords);
    m_attributes = std::make_unique<DBaseAttributeTable>(m_table, m_type);
    if (!m_attributes->Create(m_database, m_names.attributes))
        return false;
    m_made->Table(m_names.attributes);
    ShowProgress(0, "Converting " + std::to_string(m_table.RecordCount()) + " records for " + m_name);
    if (!m_database.WaitForCreatedTableToOpen(m_names.attributes.c_str())) {
        mapError("Timed out waiting for table creation");
        return false;
    }
    return m_attributes->StartWriting(m_database, m_names.attributes);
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

void DBaseImportRun::ShowProgress(int done, const std::string& text) {
    m_progress = text;
    if (mapState().cad != nullptr)
        mapState().cad->gsSetProgress(done, 0, text.empty() ? nullptr : text.c_str());
}

void DBaseImportRun::Finish() {
    m_attributes->EndWriting();
    m_coords->Close();
    m_database.UpdateThemeTable(m_names.theme.c_str(), m_names.themeType, m_names.coords.c_str(),
                                m_names.attributes.c_str(), kKeyField);
    m_database.AppendThemeByName(m_names.theme.c_str());
    if (m_database.GetThemeByName(m_names.theme.c_str()) == nullptr)
        return;  // the theme table has said why
    if (!m_transaction->Commit()) {
        // The database holds nothing of the run: nor may the lists.
        m_database.RemoveThemeByName(m_names.theme.c_str());
        m_database.FillTablesArray(0);
        mapError(("Unable to save theme " + m_names.theme).c_str());
        return;
    }
    m_made->Keep();
    if (m_database.m_ThemeList->Count() == 1)
        m_database.m_pIndex->Reindex();
    else
        m_database.m_pIndex->ReindexThemeByName(m_names.theme.c_str());
}
