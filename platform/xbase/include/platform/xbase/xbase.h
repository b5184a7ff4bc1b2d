#pragma once
// The xBase table calls: dBASE data files (".dbf") read and written exactly,
// with index tags kept in memory. A table belongs to the engine context
// (CODE4) it was opened through and is closed with it.
//
// Positioning calls answer r4success (0) on a record and a positive code
// past either end; failures are negative e4 codes, also left in the
// context's errorCode with a message naming the file. Changes to the current
// record reach the file when another record becomes current, the table is
// packed or closed; a write that fails is answered as a failure of that call.
// Records appended are gathered and reach the file together, with the
// header's count: when 1 MB is gathered, at d4flush, d4close, a pack or zap,
// and when the file is opened again in this process. A write of them that
// fails is answered by that call (by the next d4flush or d4close when
// another open wrote them), and what was gathered is not counted.
//
// Tags belong to index files (INDEX4St) and are built from the records when
// the index is opened or created; the index file holds the tag list only.

#include <memory>
#include <string>

constexpr int r4success = 0;
constexpr int r4descending = 1;       // TAG4INFO::descending
constexpr int r4after = 2;            // d4seek: no exact match, on the next key in tag order
constexpr int r4eof = 3;              // past the last record
constexpr int r4bof = 4;              // before the first record
constexpr int r4uniqueContinue = 25;  // TAG4INFO::unique: a repeated key stays out of the tag
constexpr int r4locked = 50;          // d4lockAll: another holds the lock
constexpr int r4noTag = 62;           // d4seek with no tag selected

constexpr int e4create = -20;   // not made (or would replace a file while safety is on)
constexpr int e4open = -60;     // not opened
constexpr int e4write = -70;    // a write failed
constexpr int e4data = -200;    // the file is not a dBASE table or is damaged
constexpr int e4field = -210;   // a field or tag that is missing or cannot be made
constexpr int e4append = -240;  // d4append without d4appendStart
constexpr int e4init = -300;    // the context was not started
constexpr int e4index = -310;   // an index file that is damaged or not the table's

struct DATA4St;
struct FIELD4St;
struct TAG4St;
struct INDEX4St;

namespace tvxbase {
struct KeptTags;
}

// The engine context and the settings its callers switch.
struct CODE4 {
    int errorCode = 0;         // the last failure's e4 code
    std::string errorMessage;  // what failed and where
    int safety = 1;            // creating refuses to replace an existing file
    int autoOpen = 1;          // d4open opens the table's production index (same name, ".mdx")
    int errOpen = 1;           // a failed open is also shown in a message box
    int errCreate = 1;         // a failed create is also shown in a message box
    int errFieldName = 1;      // d4field of a missing name is also shown in a message box
    bool started = false;
    DATA4St* tables = nullptr;  // the open tables (owned)
    // The tags of the table closed last, for its reopening (the layer's own).
    std::shared_ptr<tvxbase::KeptTags> keptTags;
};

// A field: name (at most 10 characters), type 'C', 'N', 'F' or 'L', width
// and decimals. A list ends with a null name.
struct FIELD4INFO {
    const char* name;
    char type;
    int len;
    int dec;
};

// A tag: name (at most 10 characters), key expression, filter (a logical
// expression, or null for every record), unique (0 or r4uniqueContinue) and
// descending (0 or r4descending). A list ends with a null name.
//
// Expressions name fields (without regard to case); "+" joins texts or adds
// numbers; STR(number, width, decimals) is the number as right-aligned text
// (asterisks when it does not fit); .NOT., .AND., .OR. and parentheses
// combine logical fields. A key is text or a number, of at most 100 bytes.
struct TAG4INFO {
    const char* name;
    const char* expression;
    const char* filter = nullptr;
    int unique = 0;
    int descending = 0;
};

// Starts the context; versionId and structSize are those of the caller's
// build and are not checked. r4success.
int code4initLow(CODE4* code, long versionId, long structSize);
// Closes every table of the context and ends it; the first close failure or
// r4success.
int code4initUndo(CODE4* code);

// Engine memory (zeroed; null when size is not positive or cannot be had),
// as d4fieldInfo and i4tagInfo hand out; freed with u4freeDefault.
void* u4allocFreeDefault(CODE4* code, long size);
void u4freeDefault(void* memory);

// Opens a table (".dbf" added when the name has no extension) and, with
// autoOpen, its production index when there is one (a dBASE index file
// another engine wrote is passed over); null when either cannot be opened
// or is damaged (errorCode e4open, e4data or e4index).
DATA4St* d4open(CODE4* code, const char* name);
// Creates a table with the fields given and leaves it open; a tag list (may
// be null) also creates its production index. Null on failure (errorCode
// e4create or e4field).
DATA4St* d4create(CODE4* code, const char* name, const FIELD4INFO* fields, const TAG4INFO* tags);
// Writes the current record and the records gathered, and closes;
// r4success or e4write.
int d4close(DATA4St* data);
// Writes the current record when it changed and the records gathered, and
// hands the file's buffers to the system; a record being appended stays
// pending. r4success or e4write.
int d4flush(DATA4St* data);
// Removes the records marked deleted (a new file renamed over the old);
// afterwards no record is current and every tag is built again.
int d4pack(DATA4St* data);
// Removes records first to last (cut to those there are), deleted or not;
// the rest close up. As d4pack afterwards.
int d4zap(DATA4St* data, long first, long last = 1000000L);
// Removes every record in place, the file left as d4zap of them all leaves
// it, with nothing gathered or changed written first and nothing made
// durable: for a scratch table that is filled again at once. A file already
// so is not written. Afterwards no record is current and the tags are empty.
int d4truncate(DATA4St* data);
// Builds every tag of the table's open indexes again from its records.
int d4reindex(DATA4St* data);
// Locks the table against other handles and programs; r4locked when another
// holds it. d4unlock lets it go.
int d4lockAll(DATA4St* data);
int d4unlock(DATA4St* data);

// Positions (order of the selected tag, else record number order).
int d4top(DATA4St* data);
// As d4top: the first record is current, ready to be read.
int d4goBof(DATA4St* data);
int d4bottom(DATA4St* data);
// Moves by n records: r4eof past the last, r4bof (on the first) before it.
int d4skip(DATA4St* data, long n);
// Record n (from 1) in any order; r4eof (past the end) when there is none.
int d4go(DATA4St* data, long n);
// Looks the key up in the selected tag (text blank-padded to the key's
// width; a number tag's key read as a number): r4success on the first exact
// match, else on the next key in tag order (r4after) or past the end (r4eof).
int d4seek(DATA4St* data, const char* key);
// On a record holding the key: the next one in tag order, r4success when it
// holds the key too, else r4after or r4eof. Elsewhere: as d4seek.
int d4seekNext(DATA4St* data, const char* key);
int d4eof(DATA4St* data);
// The current record's number from 1; 0 before any positioning and while a
// record is being appended; the record count plus one past the end.
long d4recNo(DATA4St* data);
// Nonzero when the current record carries the deletion mark.
int d4deleted(DATA4St* data);
// Sets or clears the current record's deletion mark; nothing when no record
// is current.
void d4delete(DATA4St* data);
void d4recall(DATA4St* data);
// The number of records, deleted ones included.
long dfile4recCount(DATA4St* data);

// Appends a record of blanks and makes it current; r4success or a failure.
int d4appendBlank(DATA4St* data);
// Starts a record to append: the current record's values (blanks when none
// is current), not deleted, set with the field calls; d4append adds it and
// makes it current. A move in between drops it.
int d4appendStart(DATA4St* data, int useMemoEntries);
int d4append(DATA4St* data);
// Sets every field of the current record to blanks.
void d4blank(DATA4St* data);

// The tag of that name (without regard to case) in the open indexes, or null.
TAG4St* d4tag(DATA4St* data, const char* name);
// Selects the order of the positioning calls; null for record number order.
void d4tagSelect(DATA4St* data, TAG4St* tag);
TAG4St* d4tagSelected(DATA4St* data);
// The selected tag, else the first tag of the first open index, else null.
TAG4St* d4tagDefault(DATA4St* data);

// Opens an index file of the table (".mdx" added when the name has no
// extension; null names the production index) and builds its tags; null on
// failure (errorCode e4open, e4index or e4field).
INDEX4St* i4open(DATA4St* data, const char* name);
// Creates an index file with the tags given and builds them; null on
// failure (errorCode e4create or e4field).
INDEX4St* i4create(DATA4St* data, const char* name, const TAG4INFO* tags);
// The index's tags, ending with a null name; from u4allocFreeDefault, the
// texts valid while the index is open.
TAG4INFO* i4tagInfo(INDEX4St* index);
// Adds the tags given to the index file and builds them; r4success or
// e4field (none added), e4write.
int i4tagAdd(INDEX4St* index, const TAG4INFO* tags);

// The field of that name (without regard to case), or null (errorCode
// e4field; with errFieldName also a message box).
FIELD4St* d4field(DATA4St* data, const char* name);
int d4numFields(DATA4St* data);
// Field j of the table (from 1, in file order), or null; a lookup by
// position that never reports a missing name.
FIELD4St* d4fieldJ(DATA4St* data, int j);
// The table's fields in file order, ending with a null name; from
// u4allocFreeDefault, the names valid while the table is open.
FIELD4INFO* d4fieldInfo(DATA4St* data);

// The field of the current record, blank-padded to its width; valid until
// the next call on the field.
const char* f4str(FIELD4St* field);
unsigned f4len(FIELD4St* field);
// A memo field's text from the table's memo file (".dbt" beside it, of
// dBase III or IV); empty for another field, no memo or none readable.
// Valid until the next call on the field.
const char* f4memoStr(FIELD4St* field);
// The field's name and its number of decimals.
const char* f4name(FIELD4St* field);
int f4decimals(FIELD4St* field);
// 'C', 'N', 'F', 'L', 'D' or 'M'.
int f4type(FIELD4St* field);
// The field's first character.
char f4char(FIELD4St* field);
// The field's value as a number: numbers and text read as numbers (0 when
// blank or not a number), logical fields 1 when true; whole numbers cut
// towards zero.
int f4int(FIELD4St* field);
long f4long(FIELD4St* field);
double f4double(FIELD4St* field);

// Set the field of the current record; nothing is current: no change.
// Text is cut to the width, padded with blanks (numbers aligned right).
void f4assign(FIELD4St* field, const char* text);
// Numbers stand at the right with the field's decimals (asterisks when they
// do not fit); a logical field takes T for nonzero, F for zero.
void f4assignInt(FIELD4St* field, int value);
void f4assignLong(FIELD4St* field, long value);
void f4assignDouble(FIELD4St* field, double value);
// The character, then blanks.
void f4assignChar(FIELD4St* field, int character);
// Copies from into to, converting between types as the typed calls do; a
// blank field copies as blank.
void f4assignField(FIELD4St* to, FIELD4St* from);

// Ends the text after its last character other than a blank within its
// first size - 1 bytes (a buffer of size bytes); the length left.
int c4trimN(char* text, int size);
