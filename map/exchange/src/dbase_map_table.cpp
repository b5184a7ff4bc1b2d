/*
 * Reads a dBase file through the xBase calls and turns its field texts into numbers. Open loads
 * the table, rejects one without records or fields and has FindFields note where the geometry
 * lies; HasFieldsOf then checks those positions against the import type. After that the caller
 * moves from record to record, and Text, Numbers and Whole read the record the table stands on.
 * Numbers and the text branch of Whole both build on Text, so they see the field without its
 * trailing blanks.
 */
#include "dbase_map_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "map/database/map_messages.h"

namespace {

std::string Upper(std::string text) {
    // Taken as unsigned char because toupper is undefined for negative values, which a plain char
    // above 127 can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The format must contain %s: without it find gives npos and replace throws.
void Say(const char* format, const std::string& name) {
    std::string text(format);
    text.replace(text.find("%s"), 2, name);
    mapError(text.c_str());
}

bool IsNumeric(FIELD4St* field) {
    return f4type(field) == 'N' || f4type(field) == 'F';
}

}  // namespace

DBaseMapTable::DBaseMapTable() {
    code4initLow(&m_code, 6401, 1300);
    // The file is read in record order: an index beside it, readable or
    // not, has no say; a table that does not open is said here, once.
    m_code.autoOpen = 0;
    m_code.errOpen = 0;
}

DBaseMapTable::~DBaseMapTable() {
    // The table is closed before the engine it was opened under is shut down; m_data is null when
    // Open failed or was never called.
    if (m_data != nullptr)
        d4close(m_data);
    code4initUndo(&m_code);
}

bool DBaseMapTable::Open(const std::string& path, const std::string& name) {
    m_data = d4open(&m_code, path.c_str());
    if (m_data == nullptr) {
        // What the engine found wrong, beside the file, for a damaged one.
        std::string text = "Unable to open database table " + path;
        if (!m_code.errorMessage.empty())
            text += "\n" + m_code.errorMessage;
        mapError(text.c_str());
        return false;
    }
    m_records = dfile4recCount(m_data);
    m_fields = d4numFields(m_data);
    // A false return from here on leaves the file open, and the destructor closes it.
    if (m_records <= 0) {
        Say("Input database table %s has no records", name);
        return false;
    }
    if (m_fields <= 0) {
        Say("Input database table %s has no fields", name);
        return false;
    }
    FindFields();
    return true;
}

void DBaseMapTable::FindFields() {
    // Field positions start at 1, which leaves 0 free to mean a missing field.
    for (int j = 1; j <= m_fields; ++j) {
        const std::string field = Upper(f4name(Field(j)));
        if (field == "COORDS")
            m_coords = j;
        else if (field == "COORDKEY")
            m_coordKey = j;
        else if (field == "LINK_ID")
            m_linkId = j;
        // BOUNDARY and OBJECT fields share one run, told apart later by the import type alone.
        DBaseFieldRun* run = field.starts_with("BOUNDARY") || field.starts_with("OBJECT") ? &m_geometry
                             : field.starts_with("SEGMENT")                               ? &m_segments
                                                                                          : nullptr;
        // The first match sets the start and later ones only raise the count, so the fields must
        // stand side by side: BOUNDARY1 to BOUNDARY6 at positions 4 to 9 give first 4, count 6. An
        // unrelated field between them would be read as part of the run.
        if (run != nullptr && run->count++ == 0)
            run->first = j;
    }
}

// Point has no test of its own, since COORDS, which every type needs, is all it uses.
bool DBaseMapTable::HasFieldsOf(DBaseImportType type, const std::string& name) const {
    if (type == DBaseImportType::Boundary && m_geometry.count == 0) {
        Say("No boundary fields (BOUNDARY*)in the source database %s.", name);
        return false;
    }
    if (type == DBaseImportType::LinkID && m_linkId == 0) {
        Say("No LINK_ID field in the source database %s.", name);
        return false;
    }
    if (type == DBaseImportType::Object && m_geometry.count == 0) {
        Say("No OBJECT fields in the source database %s.", name);
        return false;
    }
    if (type == DBaseImportType::SegmentID && m_segments.count == 0) {
        Say("No segment fields (SEGMENT*)in the source database %s.", name);
        return false;
    }
    if (m_coords == 0) {
        Say("No COORDS field in the source database %s.", name);
        return false;
    }
    return true;
}

std::string DBaseMapTable::Text(int position) const {
    FIELD4St* field = Field(position);
    // A position without a field reads as empty text, so Numbers returns 0 and leaves the caller's
    // values as they were.
    if (field == nullptr)
        return {};
    std::string text(f4str(field), f4len(field));
    // For an all-blank field find_last_not_of gives npos, and adding 1 wraps it to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Numbers with a decimal point whatever the desktop's locale, which the
// C library's reading would follow.
int DBaseMapTable::Numbers(int position, double* values, int count) const {
    const std::string text = Text(position);
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    int kept = 0;
    // Never more than four values, whatever count asks for; the caller's array must hold the
    // smaller of the two.
    while (kept < std::min(count, 4)) {
        while (at != end && std::isspace(static_cast<unsigned char>(*at)))
            ++at;
        // from_chars refuses a leading plus, so it is stepped over. In +-5 it stays, which leaves
        // that text unreadable instead of turning it into -5.
        if (end - at > 1 && *at == '+' && at[1] != '-')
            ++at;
        double value = 0;
        // With count 2, "12.5 -3" gives 12.5 and -3. "12.5,7" gives one value, because the second
        // round starts at the comma and fails.
        const auto [next, error] = std::from_chars(at, end, value);
        // "nan" and "inf" read as numbers but place nothing: they end the run.
        if (error != std::errc() || !std::isfinite(value))
            break;
        values[kept++] = value;
        at = next;
    }
    return kept;
}

long DBaseMapTable::Whole(int position) const {
    FIELD4St* field = Field(position);
    if (field == nullptr)
        return 0;
    // A field of another type is read as text: "12.7" and "12abc" both give 12.
    if (IsNumeric(field))
        return f4long(field);
    int value = 0;
    return std::sscanf(Text(position).c_str(), "%d", &value) == 1 ? value : 0;
}
