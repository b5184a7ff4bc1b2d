// The form's record moves and the map: the record's object flashed (drawn
// highlighted, the view panned to it when asked) and every record of the
// query selected on the map.

#include "cad/window/cad_window.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/editing/qbe_dlg.h"
#include "map/project/map_redraw.h"
#include "map/records/selected_objects.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/odbc/db_exception.h"
#include "platform/ui/wait_cursor.h"

void CQBEDlg::MoveRecord(UINT id) {
    if (m_recordSet == nullptr)
        return;
    SaveRecord();
    StepTo(id);
    ShowMovedRecord();
}

// A set without records has nowhere to go.
void CQBEDlg::StepTo(UINT id) {
    CVLTableGeneric& records = *m_recordSet;
    if (records.IsEOF() && records.IsBOF())
        return;
    try {
        switch (id) {
            case kRecordFirst:
                records.MoveFirst();
                break;
            case kRecordLast:
                records.MoveLast();
                break;
            case kRecordNext:
                if (!records.IsEOF())
                    records.MoveNext();
                if (records.IsEOF())
                    records.MoveLast();
                break;
            case kRecordPrev:
                if (!records.IsBOF())
                    records.MovePrev();
                if (records.IsBOF())
                    records.MoveFirst();
                break;
            default:
                break;
        }
    } catch (const CDBException& failure) {
        failure.ReportError();
    }
}

void CQBEDlg::ShowMovedRecord() {
    ShowRecord();
    EnableToolBar();
    UpdateNavigation();
    ShowObject(CurrentObjectId(), false);
}

void CQBEDlg::ShowObject(int id, bool pan) {
    CTheme* theme = Theme();
    if (theme == nullptr)
        return;
    if (m_objectFlashed)
        theme->GetOnePolygonAndDraw(m_flashedObject, 0);
    if (CCadWindow* cad = mapState().cad; pan && cad != nullptr) {
        const _CadPt centre = theme->GetObjCentroid(id);
        cad->gsPan(centre.x, centre.y);
    }
    theme->GetOnePolygonAndDraw(id, 1);
    m_objectFlashed = true;
    m_flashedObject = id;
}

void CQBEDlg::OnSynchronise() {
    if (m_recordSet == nullptr)
        return;
    CWaitCursor wait;
    if (CCadWindow* cad = mapState().cad)
        cad->SetFocus();
    ShowObject(CurrentObjectId(), true);
    SetFocus();
}

void CQBEDlg::OnHighlightAll() {
    m_highlightAll = !m_highlightAll;
    HighlightAll();
    // The walk leaves the set on its first record: the form shows that one,
    // so that an edit is written to the record it shows. Its object is not
    // flashed: the refreshed map shows the query's objects all alike.
    if (m_recordSet != nullptr && m_highlightAll) {
        ShowRecord();
        EnableToolBar();
        UpdateNavigation();
    }
}

void CQBEDlg::HighlightAll() {
    CTheme* theme = Theme();
    if (m_recordSet == nullptr || theme == nullptr)
        return;
    mapClearSelectionHighlight(m_themeName.c_str());
    if (ToolBarMade())
        ToolBar().GetToolBarCtrl().CheckButton(kHighlightAll, m_highlightAll ? TRUE : FALSE);
    CVLTableGeneric& records = *m_recordSet;
    if (m_highlightAll && theme->Legend && !(records.IsEOF() && records.IsBOF())) {
        try {
            // An ID without an entry gets one; an entry keeps its class.
            for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
                theme->Legend->ObjectEntries[mapRecordObjectId(records)].Selected = 1;
            records.MoveFirst();
        } catch (const CDBException& failure) {
            failure.ReportError();
        }
    }
    if (CCadWindow* cad = mapState().cad)
        cad->gsRefresh();
    m_objectFlashed = false;
}

void CQBEDlg::SwitchHighlightAllOff() {
    if (!m_highlightAll)
        return;
    m_highlightAll = false;
    HighlightAll();
}
