// Bookmarks of a record set that scrolls: each row read keeps a mark, and a
// mark finds its row again wherever moves, additions and deletions left it.

#include "platform/odbc/recordset.h"

#include <algorithm>

#include "recordset_cursor.h"

BOOL CRecordset::CanBookmark() const {
    return CanScroll();
}

void CRecordset::GetBookmark(CDBVariant& mark) {
    if (!CanBookmark())
        throw CDBException(SQL_ERROR, "HYC00", "The record set has no bookmarks");
    RequireCurrentRow();
    mark.m_dwType = DBVT_LONG;
    mark.m_lVal = m_cursor->Current().mark;
}

void CRecordset::SetBookmark(const CDBVariant& mark) {
    if (!CanBookmark())
        throw CDBException(SQL_ERROR, "HYC00", "The record set has no bookmarks");
    const std::vector<tvodbc::CachedRow>& rows = m_cursor->rows;
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const tvodbc::CachedRow& r) { return r.mark == mark.m_lVal; });
    if (mark.m_dwType != DBVT_LONG || row == rows.end())
        throw CDBException(SQL_ERROR, "HY111", "Invalid bookmark value");
    Move(static_cast<long>(row - rows.begin()) + 1, SQL_FETCH_ABSOLUTE);
}
