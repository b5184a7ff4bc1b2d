#pragma once
// How the value of a field of each ODBC SQL type code sits in its buffer.

// The C type a field is bound with, and the bytes of its value; 0 bytes for
// a value held as zero-terminated text.
struct FieldBinding {
    short cType;
    int bytes;
};
FieldBinding BindingOf(int sqlType);
