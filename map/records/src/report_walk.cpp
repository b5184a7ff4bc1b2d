/*
 * Requeries a record set in a given order and walks it, calling back for the records wanted and
 * then restoring the position. The walk itself neither sorts nor filters, so a caller who needs
 * every record in order calls mapRequerySorted first.
 */
#include "report_walk.h"

#include "map/database/recordset_generic.h"
#include "map/records/selected_objects.h"

void mapRequerySorted(CVLTableGeneric& records, const std::string& sortField) {
    records.m_strFilter.clear();
    records.m_strSort = sortField;
    records.Requery();
}

void mapVisitRecords(CVLTableGeneric& records, const std::function<bool(int)>& wanted,
                     const std::function<void()>& visit) {
    // An empty set stands on no record: there is neither a record to visit
    // nor a position to keep.
    if (records.IsEOF() && records.IsBOF())
        return;
    const bool marked = records.CanBookmark() != FALSE;
    CDBVariant mark;
    long number = 0;
    if (marked)
        records.GetBookmark(mark);
    else
        number = records.GetCurrentRecord();
    // Both callbacks work on the record the set now stands on; a visit that moved the set would
    // make the walk skip or repeat records.
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
        if (wanted(mapRecordObjectId(records)))
            visit();
    if (marked)
        records.SetBookmark(mark);
    else
        records.SetAbsolutePosition(number - 1);
}

void mapVisitSelectedRecords(CVLTableGeneric& records, const CTheme& theme, const std::function<void()>& visit) {
    mapVisitRecords(records, [&theme](int id) { return mapObjectSelected(theme, id); }, visit);
}
