#pragma once
// How many characters a column's value keeps when a record set reads it as
// text, from the column's ODBC type code and size.

// precision: the column's size as the driver reports it; length: its buffer
// length, taken when the driver knows no size (SQLite keeps none for most
// type words). A long text of unknown size takes the largest width, 1024;
// no width exceeds it.
int mapTextFieldWidth(int sqlType, long precision, long length);
