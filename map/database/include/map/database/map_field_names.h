#pragma once
// Field and table names in SQL text and on screen.

#include <string>

// A field name made fit for SQL text: a name between square brackets or back
// quotes stays as it is; a name found in the reserved words, or, after each
// "." became "].[", holding anything but letters, digits and underscores or
// beginning with a digit, is put between square brackets ("Roads.Name" as
// "[Roads].[Name]", "a,b" as "[a,b]").
// A name holding "]", which no bracketed name can hold, goes between back
// quotes instead.
void mapCheckFieldName(std::string& name);
// The name as users see it: without its square brackets, or out of the
// double or back quotes around it (doubled back quotes made single).
std::string mapDisplayFieldName(const std::string& name);
// The name as one quoted identifier: "[name]", between double quotes when it
// holds a single quote (and no double one), or between back quotes (each
// back quote doubled) when it holds "]".
std::string mapQuotedName(const std::string& name);
// Between back quotes, each back quote of the name doubled.
std::string mapBackQuotedName(const std::string& name);
// A view's name in a statement: between back quotes, or between double
// quotes when it holds a single quote or a question mark (and no double
// quote), which the SQLite driver, not knowing back quotes, would read as a
// literal's start or a parameter.
std::string mapViewName(const std::string& view);
