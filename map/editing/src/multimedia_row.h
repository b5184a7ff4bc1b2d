#pragma once
// The attribute row of the object a record window shows, read once by its
// key (bound to the statement, never pasted into it) for the multimedia of
// that object.

#include <memory>
#include <optional>
#include <string>

#include "map/editing/multimedia.h"

class CTheme;
class CVLTable;
class CWnd;

class tMultimediaRow {
public:
    tMultimediaRow(CWnd* owner, CTheme& theme, const std::string& objectId, tMultimediaId idKind);
    ~tMultimediaRow();
    tMultimediaRow(const tMultimediaRow&) = delete;
    tMultimediaRow& operator=(const tMultimediaRow&) = delete;

    enum class State { Read, NoTable, NoRow };
    // Reads the row at the first call; "No data found for id = ..." shown
    // over the owner when the key finds none.
    State Read();
    // The value of the field at a column, of the row read; empty for a NULL.
    std::string ValueAt(int column) const;
    // The position of the field of that name as users see it (case
    // ignored), none without one.
    std::optional<int> ColumnOf(const std::string& name) const;

private:
    CWnd* m_owner;
    CTheme& m_theme;
    std::string m_objectId;
    tMultimediaId m_idKind;
    std::optional<State> m_state;
    std::unique_ptr<CVLTable> m_table;  // its fields' buffers hold the row
};
