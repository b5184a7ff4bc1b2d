#pragma once
// What a table handle holds: the shapelib handle, the field layout, the open
// indexes with their in-memory tags, and the current record's bytes.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <shapefil.h>

#include "expression.h"
#include "platform/win/file_stamp.h"
#include "platform/xbase/xbase.h"
#include "record_block.h"
#include "tag_keys.h"

struct FIELD4St {
    DATA4St* data;
    std::string name;
    char type;
    int width;
    int decimals;
    int offset;        // in the record, after the deletion mark
    std::string text;  // what f4str hands out
};

namespace tvxbase {

// A tag as an index file lists it.
struct TagDefinition {
    std::string name;
    std::string expression;
    std::string filter;  // empty: every record
    int unique = 0;
    int descending = 0;
};

}  // namespace tvxbase

struct TAG4St {
    INDEX4St* index;
    tvxbase::TagDefinition definition;
    std::unique_ptr<tvxbase::Expression> key;
    std::unique_ptr<tvxbase::Expression> filter;  // null: every record
    tvxbase::TagKeys keys;
};

struct INDEX4St {
    DATA4St* data;
    std::string path;
    std::vector<std::unique_ptr<TAG4St>> tags;
};

struct DATA4St {
    CODE4* code;
    DATA4St* next = nullptr;  // the context's list
    std::string path;
    DBFHandle dbf = nullptr;
    int headerLength = 0;
    int recordLength = 0;
    std::vector<std::unique_ptr<FIELD4St>> fields;
    std::vector<std::unique_ptr<INDEX4St>> indexes;
    TAG4St* selected = nullptr;
    std::string record;  // the current record, deletion mark first
    // The current record as the file holds it, kept when a change to it
    // begins (a table read through changes none).
    std::string stored;
    long recNo = 0;          // 0 none, count + 1 past the end
    bool appending = false;  // record is a new one, not yet in the file
    bool changed = false;
    // Records appended and not yet in the file, in order after its last:
    // written together, with the header, when the buffer is full or at a
    // flush, a close or another open of the file.
    std::string appended;
    // A failure writing them that no call of this handle could report (an
    // open by another handle wrote them): its next flush or close does.
    std::string unreported;
    // The file's records read at once, as most reads go on in order.
    tvxbase::RecordBlock block;
    int lock = -1;  // the descriptor holding d4lockAll's lock
    // The tags of the table's file as closed last, until its indexes take
    // them or it writes.
    std::shared_ptr<tvxbase::KeptTags> kept;
    // The file as this handle left it (opened, or last written by it); once
    // it is found changed by another, its tags may not match the file and
    // are not kept at its close.
    tFileStamp known;
    bool changedElsewhere = false;
};

namespace tvxbase {

// Which of the engine's own reports a failure also shows.
enum class Report { None, Open, Create, FieldName };

// Records a failure in the context (and shows it when the report is
// switched on); answers the code.
int Fail(CODE4* code, int error, const std::string& message, Report report = Report::None);
// Today as the header's date of the last change.
void StampToday(DBFHandle dbf);
// Writes the current record when it changed (a record being appended is
// dropped); r4success or e4write.
int WriteCurrent(DATA4St* data);
// Reads record n (1-based, within the count) as the current one.
int ReadRecord(DATA4St* data, long n);
// The current record and the records appended written to the file;
// r4success or e4write.
int WriteChanges(DATA4St* data);
// Puts the table past its end.
int PastEnd(DATA4St* data);
long RecordCount(const DATA4St* data);
// The records the file holds, less those appended and not yet written.
long FileRecordCount(const DATA4St* data);
// Adds or moves record n's keys in every tag.
void IndexRecord(DATA4St* data, long n, const std::string& oldRecord);
// The field calls run for every field of every record: their common steps
// are inline, the rarer ones out of line.
bool HasStoredRecord(const DATA4St* data);
// Whether the field calls have a record to work on.
inline bool HasRecord(const DATA4St* data) {
    return data->appending || HasStoredRecord(data);
}
// A field's bytes in the current record (blanks when none), valid until the
// record changes.
// Wider than any field; made at compile time, so a read asks no guard.
inline constexpr std::array<char, 256> kFieldBlanks = [] {
    std::array<char, 256> blanks{};
    blanks.fill(' ');
    return blanks;
}();
inline std::string_view FieldText(const DATA4St* data, const FIELD4St& field) {
    const auto width = static_cast<std::size_t>(field.width);
    if (data->record.empty())
        return std::string_view(kFieldBlanks.data(), width);
    return std::string_view(data->record).substr(static_cast<std::size_t>(field.offset), width);
}
// Sets a field's bytes in the current record (text cut or padded with
// blanks to the width), keeping the tags up to date.
void SetFieldText(FIELD4St* field, std::string_view text);
// The same in two steps, for a value written in place: the field's bytes
// (the record as it was kept in old when a tag reads the field), then
// FieldWritten once they hold the value. A record being appended is in no
// tag yet.
void KeepForTags(FIELD4St* field, std::string& old);
// Before the current record changes: the file's bytes kept, so that a
// change the file does not take can be dropped.
inline void KeepFileRecord(DATA4St* data) {
    if (!data->changed && !data->appending)
        data->stored = data->record;
}
inline char* FieldBytes(FIELD4St* field, std::string& old) {
    if (!field->data->appending) {
        KeepFileRecord(field->data);
        KeepForTags(field, old);
    }
    return field->data->record.data() + field->offset;
}
inline void FieldWritten(FIELD4St* field, const std::string& old) {
    field->data->changed = true;
    if (!old.empty())
        IndexRecord(field->data, field->data->recNo, old);
}

// Takes d4lockAll's lock on the table's file anew; r4success or r4locked.
int Relock(DATA4St* data);

// Builds the tags from the records (all the table's when none are named).
void BuildTags(DATA4St* data, const std::vector<TAG4St*>& tags);
void BuildTags(DATA4St* data);
std::vector<TAG4St*> AllTags(DATA4St* data);

// Tags built from records handed over in record order (emptied at the start,
// or keeping their entries of the records before keptBelow, with room for the
// records expected).
class TagBuild {
public:
    TagBuild(std::vector<TAG4St*> tags, long records, long keptBelow = 0);
    void Add(std::string_view record, long n);
    void Finish();

private:
    std::vector<TAG4St*> m_tags;
    std::string m_key;
};
// A tag of the table from its definition; null with the reason.
std::unique_ptr<TAG4St> MakeTag(DATA4St* data, INDEX4St* index, const TagDefinition& definition,
                                std::string& problem);
// The definitions of a caller's tag list; false with the reason.
bool TagDefinitions(const TAG4INFO* tags, std::vector<TagDefinition>& definitions, std::string& problem);
// The table's production index file: its name with ".mdx".
std::string ProductionIndexPath(const std::string& tablePath);
// Opens or creates an index file of the table; null after Fail.
INDEX4St* OpenIndex(DATA4St* data, const std::string& path);
INDEX4St* CreateIndex(DATA4St* data, const std::string& path, const std::vector<TagDefinition>& tags);

}  // namespace tvxbase
