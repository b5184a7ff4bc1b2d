#pragma once
// What the SWMM synchronisation shares: the storm state it works on, line
// texts printed in the input file's columns, a line's blank-separated fields
// and the lookup of a node's line in a section.

#include <string>
#include <string_view>
#include <vector>

struct DATA4St;
class TINIFile;
class SWMM_LIST;
class SWMM_LINE;

namespace swmmsync {

// The open storm table, its settings and SWMM list; all null unless all three
// are there.
struct StormState {
    DATA4St* table = nullptr;
    TINIFile* settings = nullptr;
    SWMM_LIST* list = nullptr;
};
StormState OpenStorm();

std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The fields of a line as SWMM reads them (runs of blanks and tabs are one
// break): field 1 is the name, field 2 the first value after it; "" past the
// end.
class LineFields {
public:
    explicit LineFields(const SWMM_LINE& line);
    std::string Text(std::size_t n, std::size_t maxChars = std::string::npos) const;
    double Number(std::size_t n) const;

private:
    std::vector<std::string> m_fields;
};

// Field n (from 1) of a text split as LineFields splits a line; "" past the
// end. For one field of a line, without splitting the rest.
std::string_view FieldOf(std::string_view text, std::size_t n);

std::string Trimmed(const std::string& text);

// A line's name as SWMM reads it: its first field. A name of 16 characters
// or more is followed by one blank in the lines written here, and other
// programs split with tabs, so the line's key may run on past the name.
std::string NameOf(const SWMM_LINE& line);
// The line's values after its name: the data part when the key is the name
// alone, else the text after the name.
std::string DataOf(const SWMM_LINE& line);

// The first line of the section after its header whose name is the name and
// which holds values; empty lines are passed over. Null when none.
SWMM_LINE* FindNodeLine(SWMM_LIST& list, const char* section, const char* name);
// The name and the line's values, trimmed, in the columns an edited node
// line has.
std::string NodeLineText(const SWMM_LINE& line, const char* name);
// Marks the list changed and writes it.
void SaveChanged(SWMM_LIST& list);

}  // namespace swmmsync
