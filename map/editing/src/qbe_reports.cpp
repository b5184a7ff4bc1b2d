// The query's records elsewhere: listed to the report window, the current
// record's multimedia opened, copied into a new theme.

#include "core/messages.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/editing/multimedia.h"
#include "map/editing/qbe_dlg.h"
#include "map/records/copy_selection_dlg.h"
#include "map/records/selection_reports.h"
#include "map/records/theme_copy.h"
#include "map/themes/theme.h"
#include "platform/odbc/db_exception.h"

void CQBEDlg::OnPrint() {
    CTheme* theme = Theme();
    COutputWnd* output = mapState().output;
    if (m_recordSet == nullptr || theme == nullptr || output == nullptr)
        return;
    try {
        mapListRecords(*theme, *m_recordSet, *output);
    } catch (const CDBException& refused) {
        refused.ReportError();
    }
}

void CQBEDlg::OnMultimedia() {
    if (m_recordSet == nullptr || m_multimediaValue.empty() || m_recordSet->IsEOF() || m_recordSet->IsBOF())
        return;
    mapShowMultimedia(this, m_themeName, m_recordSet->GetFieldValue(0), tMultimediaId::Text, m_multimediaValue);
}

void CQBEDlg::OnCopyToNewTheme() {
    CTheme* theme = Theme();
    if (m_recordSet == nullptr || theme == nullptr)
        return;
    if (!m_subsetCurrent) {
        ErrorMessage("Function only valid when a record subset is current", GetSafeHwnd());
        return;
    }
    CVLTableGeneric& records = *m_recordSet;
    const long count = records.GetRecordCount();
    if (count <= 0) {
        ErrorMessage("No records selected", GetSafeHwnd());
        return;
    }
    CCopySelectionDlg dialog(this);
    dialog.SetSource(m_themeName, &records);
    if (dialog.DoModal() != IDOK)
        return;
    // The copy walks the set in key order: an edit goes first, and the form
    // shows the set's first record after.
    SaveRecord();
    mapCopyRecordsToNewTheme(*theme,
                             records,
                             {dialog.NewThemeName(), dialog.NewAttributeTable(), dialog.NewCoordinateTable(),
                              dialog.FieldFlags()},
                             GetSafeHwnd(), static_cast<int>(count));
    StepTo(kRecordFirst);
    ShowMovedRecord();
}
