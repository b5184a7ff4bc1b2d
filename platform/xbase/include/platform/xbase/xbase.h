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
//
// Tags: every field offers a tag of its own name whose key is the field's
// text, and d4create's tag list names further tags over single fields.

#include <string>

constexpr int r4success = 0;
constexpr int r4after = 2;   // d4seek: no exact match, on the next greater key
constexpr int r4eof = 3;     // past the last record
constexpr int r4bof = 4;     // before the first record
constexpr int r4noTag = 62;  // d4seek with no tag selected

constexpr int e4create = -20;  // not made (or would replace a file while safety is on)
constexpr int e4open = -60;    // not opened
constexpr int e4data = -200;   // the file is not a dBASE table or is damaged
constexpr int e4write = -70;   // a write failed
constexpr int e4field = -210;  // a field or tag definition that cannot be made
constexpr int e4init = -300;   // the context was not started

struct DATA4St;
struct FIELD4St;
struct TAG4St;

// The engine context.
struct CODE4 {
    int errorCode = 0;         // the last failure's e4 code
    std::string errorMessage;  // what failed and where
    int safety = 1;            // d4create refuses to replace an existing file
    bool started = false;
    DATA4St* tables = nullptr;  // the open tables (owned)
};

// A field of d4create: name (at most 10 characters), type 'C', 'N' or 'L',
// width and decimals. A list ends with a null name.
struct FIELD4INFO {
    const char* name;
    char type;
    int len;
    int dec;
};

// A tag of d4create: its name and key expression (one field's name). The
// filter, unique and descending options are not offered. A list ends with
// a null name.
struct TAG4INFO {
    const char* name;
    const char* expression;
};

// Starts the context; versionId and structSize are those of the caller's
// build and are not checked. r4success.
int code4initLow(CODE4* code, long versionId, long structSize);
// Closes every table of the context and ends it; the first close failure or
// r4success.
int code4initUndo(CODE4* code);

// Opens a table (".dbf" added when the name has no extension); null when it
// cannot be opened or is damaged (errorCode e4open or e4data).
DATA4St* d4open(CODE4* code, const char* name);
// Creates a table with the fields and tags given (tags may be null) and
// leaves it open; null on failure (errorCode e4create or e4field).
DATA4St* d4create(CODE4* code, const char* name, const FIELD4INFO* fields, const TAG4INFO* tags);
// Writes the current record and closes; r4success or e4write.
int d4close(DATA4St* data);
// Removes the records marked deleted (a new file renamed over the old);
// afterwards no record is current. r4success or a failure.
int d4pack(DATA4St* data);

// Positions (order of the selected tag, else record number order).
int d4top(DATA4St* data);
// As d4top: the first record is current, ready to be read.
int d4goBof(DATA4St* data);
// Moves by n records: r4eof past the last, r4bof (on the first) before it.
int d4skip(DATA4St* data, long n);
// Looks the key up in the selected tag, blank-padded to the key's width:
// r4success on the first exact match, else on the next greater key
// (r4after) or past the end (r4eof).
int d4seek(DATA4St* data, const char* key);
// Appends a record of blanks and makes it current; r4success or a failure.
int d4appendBlank(DATA4St* data);
int d4eof(DATA4St* data);
// The current record's number from 1; 0 before any positioning; the record
// count plus one past the end.
long d4recNo(DATA4St* data);
// Nonzero when the current record carries the deletion mark.
int d4deleted(DATA4St* data);
// The number of records, deleted ones included.
long dfile4recCount(DATA4St* data);

// The tag of that name (without regard to case), or null.
TAG4St* d4tag(DATA4St* data, const char* name);
// Selects the order of the positioning calls; null for record number order.
void d4tagSelect(DATA4St* data, TAG4St* tag);

// The field of that name (without regard to case), or null.
FIELD4St* d4field(DATA4St* data, const char* name);
// Sets the field of the current record: text cut to the width, padded with
// blanks (numbers aligned right). Nothing is current: no change.
void f4assign(FIELD4St* field, const char* text);
// The field of the current record, blank-padded to its width; valid until
// the next call on the field.
const char* f4str(FIELD4St* field);
unsigned f4len(FIELD4St* field);
