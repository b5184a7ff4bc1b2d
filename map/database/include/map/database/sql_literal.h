#pragma once
// A text value written into SQL text where a statement's form is fixed (a
// record set's filter): between single quotes, each quote doubled, which is
// all SQL's string literal escapes.

#include <string>

std::string mapSqlLiteral(const std::string& text);
