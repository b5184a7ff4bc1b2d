#include "query_selection.h"

#include "map/database/recordset_generic.h"
#include "map/records/process_selection_dlg.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/records/selected_objects.h"

namespace {

// The set run again, failures reported; a set a failed requery closed is
// opened again.
void RunAgain(CVLTableGeneric& records) {
    try {
        if (!records.IsOpen())
            records.Open();
        records.Requery();
    } catch (const CDBException& failure) {
        failure.ReportError();
    }
}

}  // namespace

bool mapMatchingObjectIds(CVLTableGeneric& records, const std::string& clause, std::unordered_set<int>& ids) {
    records.m_strFilter = clause;
    bool read = false;
    try {
        records.Requery();
        for (; !records.IsEOF(); records.MoveNext())
            ids.insert(mapRecordObjectId(records));
        read = true;
    } catch (const CDBException& failure) {
        failure.ReportError();
    }
    records.m_strFilter.clear();
    RunAgain(records);
    return read;
}

void mapSelectObjectIds(CTheme& theme, const std::unordered_set<int>& ids, int mode) {
    if (theme.Legend == nullptr)
        return;
    auto& entries = theme.Legend->ObjectEntries;
    if (mode != CProcessSelectionDlg::kIntersectMode)
        for (const int id : ids)
            entries[id];
    for (auto& [id, entry] : entries)
        entry.Selected = CProcessSelectionDlg::Combine(mode, ids.contains(id), entry.Selected);
}
