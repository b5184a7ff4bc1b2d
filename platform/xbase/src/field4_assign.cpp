#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "number_text.h"
#include "platform/xbase/xbase.h"
#include "table.h"

namespace {

bool Numeric(const FIELD4St* field) {
    return field->type == 'N' || field->type == 'F';
}

bool Writable(const FIELD4St* field) {
    return field && tvxbase::HasRecord(field->data);
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Text cut to the width (and at a NUL) and padded with blanks; numbers
// stand at the right. Written in place: the text may be another field's of
// the same record.
void AssignText(FIELD4St* field, std::string_view text) {
    const std::size_t width = static_cast<std::size_t>(field->width);
    const std::string_view value = text.substr(0, std::min(width, text.find('\0')));
    const std::size_t blanks = width - value.size();
    std::string old;
    char* bytes = tvxbase::FieldBytes(field, old);
    // A blank value may have no bytes at all: nothing to move then.
    if (Numeric(field)) {
        if (!value.empty())
            std::memmove(bytes + blanks, value.data(), value.size());
        std::memset(bytes, ' ', blanks);
    } else {
        if (!value.empty())
            std::memmove(bytes, value.data(), value.size());
        std::memset(bytes + value.size(), ' ', blanks);
    }
    tvxbase::FieldWritten(field, old);
}

void AssignLogical(FIELD4St* field, bool value) {
    AssignText(field, value ? "T" : "F");
}

void AssignDouble(FIELD4St* field, double value) {
    if (field->type == 'L')
        return AssignLogical(field, value != 0.0);
    if (Numeric(field)) {
        std::string old;
        tvxbase::WriteNumberText(value, field->width, field->decimals, tvxbase::FieldBytes(field, old));
        return tvxbase::FieldWritten(field, old);
    }
    tvxbase::SetFieldText(field, tvxbase::ShortestText(value, field->width));
}

void AssignLong(FIELD4St* field, long value) {
    if (field->type == 'L')
        return AssignLogical(field, value != 0);
    tvxbase::SetFieldText(field,
                          tvxbase::WholeText(value, field->width, Numeric(field) ? field->decimals : 0));
}

}  // namespace

void f4assign(FIELD4St* field, const char* text) {
    if (Writable(field))
        AssignText(field, text ? text : "");
}

void f4assignChar(FIELD4St* field, int character) {
    if (Writable(field))
        AssignText(field, std::string(1, static_cast<char>(character)));
}

void f4assignInt(FIELD4St* field, int value) {
    if (Writable(field))
        AssignLong(field, value);
}

void f4assignLong(FIELD4St* field, long value) {
    if (Writable(field))
        AssignLong(field, value);
}

void f4assignDouble(FIELD4St* field, double value) {
    if (Writable(field))
        AssignDouble(field, value);
}

void f4assignField(FIELD4St* to, FIELD4St* from) {
    if (!Writable(to) || !from)
        return;
    const std::string_view text = tvxbase::FieldText(from->data, *from);
    // A table copied into a new layout copies most fields as they stand: a
    // text into a text (blanks as blanks), a number into a number of the
    // same width and decimals.
    if (to->type == 'C' && from->type == 'C')
        return AssignText(to, text);
    // A blank copies as blanks into any type.
    if (tvxbase::AllBlanks(text))
        return AssignText(to, {});
    if (Numeric(to) && Numeric(from) && to->width == from->width && to->decimals == from->decimals &&
        tvxbase::IsWrittenNumber(text, to->decimals))
        return tvxbase::SetFieldText(to, text);
    const std::string_view trimmed = Trimmed(text);
    if (Numeric(to) || (to->type == 'L' && (Numeric(from) || from->type == 'L')))
        return AssignDouble(to, f4double(from));
    if (to->type == 'L')
        return AssignText(to, std::strchr("TtYy", trimmed[0])   ? "T"
                              : std::strchr("FfNn", trimmed[0]) ? "F"
                                                                : " ");
    if (Numeric(from))
        return tvxbase::SetFieldText(to, tvxbase::RightAligned(std::string(trimmed), to->width));
    AssignText(to, text);
}
