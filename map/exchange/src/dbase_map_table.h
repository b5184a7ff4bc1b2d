#pragma once
// A theme table of the older map version: a dBase file read first record to
// last through the xBase calls, and the positions of the fields that hold
// its geometry.

#include <string>

#include "platform/xbase/xbase.h"

// The import types of the older tables, as the import wizard numbers them.
enum class DBaseImportType { Boundary = 0, LinkID = 1, SegmentID = 2, Object = 3, Point = 4 };

// Consecutive field positions from first (1-based); count 0 when there are none.
struct DBaseFieldRun {
    int first = 0;
    int count = 0;
    bool Holds(int position) const { return count > 0 && position >= first && position < first + count; }
};

class DBaseMapTable {
public:
    DBaseMapTable();
    // Closes the table and ends the engine.
    ~DBaseMapTable();
    DBaseMapTable(const DBaseMapTable&) = delete;
    DBaseMapTable& operator=(const DBaseMapTable&) = delete;

    // Opens the file and finds its fields; false after the message that says
    // why it cannot be imported (name: the file's name in messages).
    bool Open(const std::string& path, const std::string& name);
    // The fields the type needs are there; else false after the message.
    bool HasFieldsOf(DBaseImportType type, const std::string& name) const;

    long RecordCount() const { return m_records; }
    int FieldCount() const { return m_fields; }
    FIELD4St* Field(int position) const { return d4fieldJ(m_data, position); }
    // The current record's field without its trailing blanks.
    std::string Text(int position) const;
    // The first numbers of the field's text, at most count of them read with
    // "%lf"; how many were read.
    int Numbers(int position, double* values, int count) const;
    // A numeric field's integer part, else its text read with "%d" (0 when it
    // holds no number).
    long Whole(int position) const;

    // Positioning: the first record, the next; at the end past the last.
    void Top() { d4top(m_data); }
    void Skip() { d4skip(m_data, 1); }
    bool AtEnd() const { return d4eof(m_data) != 0; }
    // Marked deleted and waiting to be packed away: no longer one of the rows.
    bool Deleted() const { return d4deleted(m_data) != 0; }

    int m_coords = 0, m_coordKey = 0, m_linkId = 0;  // positions, 0 when missing
    DBaseFieldRun m_geometry;                        // BOUNDARYn and OBJECTn
    DBaseFieldRun m_segments;                        // SEGMENTn

private:
    void FindFields();

    CODE4 m_code;
    DATA4St* m_data = nullptr;
    long m_records = 0;
    int m_fields = 0;
};
