#pragma once
// What a table handle holds: the shapelib handle, the field layout, the
// in-memory tags and the current record's bytes.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <shapefil.h>

#include "platform/xbase/xbase.h"

struct FIELD4St {
    DATA4St* data;
    std::string name;
    char type;
    int width;
    int offset;        // in the record, after the deletion mark
    std::string text;  // what f4str hands out
};

struct TAG4St {
    std::string name;
    const FIELD4St* field;
    std::set<std::pair<std::string, long>> keys;  // key text, record number
};

struct DATA4St {
    CODE4* code;
    DATA4St* next = nullptr;  // the context's list
    std::string path;
    DBFHandle dbf = nullptr;
    int headerLength = 0;
    int recordLength = 0;
    std::vector<std::unique_ptr<FIELD4St>> fields;
    std::vector<std::unique_ptr<TAG4St>> tags;                   // built when first asked for
    std::vector<std::pair<std::string, std::string>> namedTags;  // d4create's: name, field
    TAG4St* selected = nullptr;
    std::string record;  // the current record, deletion mark first
    long recNo = 0;      // 0 none, count + 1 past the end
    bool changed = false;
};

namespace tvxbase {

// Records a failure in the table's context; answers the code.
int Fail(CODE4* code, int error, const std::string& message);
// Writes the current record when it changed; r4success or e4write.
int WriteCurrent(DATA4St* data);
// Reads record n (1-based, within the count) as the current one.
int ReadRecord(DATA4St* data, long n);
// Puts the table past its end.
int PastEnd(DATA4St* data);
long RecordCount(const DATA4St* data);
std::string FieldText(const DATA4St* data, const FIELD4St& field);
// Adds or moves the current record's keys in the tags built so far.
void IndexRecord(DATA4St* data, long n, const std::string& oldRecord);
void BuildTag(DATA4St* data, TAG4St& tag);

}  // namespace tvxbase
