#pragma once
// A pipe database: a user-named dBASE table of pipes that are no network
// (existing pipes, cables, imported pipes), one record per pipe with its two
// ends, and a production index holding the tag NAME. Each table object has
// its own engine context, so several databases can be open at once.

#include <cstdint>
#include <string>

#include "platform/xbase/xbase.h"

struct LinkRecord;

// One pipe as the table holds it. Texts hold at most 24 characters.
struct PipeDbRecord {
    double y1 = 0, x1 = 0;  // start (y east, x north)
    double y2 = 0, x2 = 0;  // end
    double invert1 = 0, invert2 = 0;
    double insideSize1 = 0, insideSize2 = 0;    // mm
    double outsideSize1 = 0, outsideSize2 = 0;  // mm; 2 is 0 for round pipes
    std::int32_t count = 0;                     // pipes side by side
    char type[25] = "";
    char name[25] = "";
};

// The fields of a pipe table in file order (kPipeDbFieldCount, then the
// list's end), and its one tag.
constexpr int kPipeDbFieldCount = 13;
extern const FIELD4INFO kPipeDbFields[];
extern const TAG4INFO kPipeDbTags[];

class CPipeDbTable {
public:
    // For reading only (the display at every repaint, the crossing search):
    // nothing is made, checked or shown; Open(0) reads the file as it is.
    CPipeDbTable(const char* path, const char* name);
    // The database of a [PipeDatabase] value "name,path", then Init.
    CPipeDbTable(const char* listValue, int doNotCreate);
    // The database of that name at path (a stored path), then Init. A path
    // without an extension names its ".dbf", as the engine opens it.
    CPipeDbTable(const char* path, const char* name, int doNotCreate);
    ~CPipeDbTable();
    CPipeDbTable(const CPipeDbTable&) = delete;
    CPipeDbTable& operator=(const CPipeDbTable&) = delete;

    // A table that is there is checked (and upgraded) and closed again; a
    // missing one is made empty unless doNotCreate is 1 (a stale index of
    // it deleted first).
    void Init(int doNotCreate);
    // The table made empty and left open, with the pipe fields followed by
    // the fields of like this version does not know, and the name tag; a
    // table there is replaced. False when it cannot be made.
    bool CreateLike(DATA4St* like);
    // 0 when the file is missing or cannot be opened (left as it is).
    // Plain: the table as it is, in record order. Checked: upgraded when its
    // fields differ, its index made or given the tag, ordered by NAME; 0
    // when that fails (said in a box).
    int Open(int checked = 0);
    // Closes the table; false when what it wrote could not be made whole
    // on disk. Deleting the object ends its context.
    bool Close();
    // Appends a pipe (inside sizes stored as 0); 0 when not open, when a
    // value is wider than its field, or when the record cannot be added.
    // Pipes appended reach the file together: a write that fails is
    // answered by the append that filled the engine's buffer, or by Close.
    int Append(const PipeDbRecord& record);
    // The current record, texts without trailing blanks; 0 when not open.
    int Read(PipeDbRecord& record);
    int ReadPipe(PipeDbRecord& record) { return Read(record); }
    // Whether the current record's ends (Y1, X1, Y2, X2) each hold a
    // number: a field of blanks or of other text reads as 0, which is no
    // place of a pipe.
    bool EndsReadable() const;
    // The first record (first) or the next one as a link; false when not
    // open, on an empty table or past the last (which stays current).
    bool NextLinkRecord(LinkRecord& link, bool first);

    // A missing field is skipped when set and reads as 0 or an empty text.
    // A text keeps at most the field's width less one character, and what
    // the buffer holds.
    void SetString(const char* field, const char* text);
    void SetDouble(const char* field, double value);
    void SetInt(const char* field, int value);
    double GetDouble(const char* field);
    int GetInt(const char* field);
    void GetString(const char* field, char* buffer, int bufferSize, int trim);

    DATA4St* Table() const { return m_table; }
    TAG4St* NameTag() const { return m_nameTag; }
    const char* Path() const { return m_path; }
    const char* Name() const { return m_name; }
    // The engine's account of the last failure, naming the file.
    const std::string& LastError() const { return m_code.errorMessage; }

private:
    FIELD4St* Field(const char* name) const;
    // The open table's pipe fields found once, not by name for each record.
    void FindFields();

    DATA4St* m_table = nullptr;
    FIELD4St* m_fields[kPipeDbFieldCount] = {};  // kPipeDbFields' order; null when missing
    double m_wellInside[kPipeDbFieldCount] = {};  // below which a number surely fits its field
    char m_path[260] = "";
    char m_name[25] = "";
    CODE4 m_code;
    TAG4St* m_nameTag = nullptr;
};

// The road's skew sections call the table PipeDataTable: attached by the
// constructor with doNotCreate, read by ReadPipe, released by its deletion.
using PipeDataTable = CPipeDbTable;

// A pipe as a link: the name stands for the node, the outside sizes for
// the looked-up ones, a pipe counts at least one; a pipe without length
// has no slope.
LinkRecord pipeDbLinkRecord(const PipeDbRecord& pipe);

// The table at the local path opened in code with its fields and tag as
// expected: rebuilt beside it when its fields differ (records, deletion
// marks and unknown fields kept, the old table copied to ".DBB" first and
// replaced only by a whole rebuild), its production index opened or made.
// Null when it cannot be had; a table that cannot be read is left as it is.
DATA4St* pipeDbOpenChecked(CODE4* code, const char* path);
