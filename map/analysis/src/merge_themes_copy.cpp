#include "merge_themes_copy.h"

#include <algorithm>
#include <cstring>

#include "map/database/vl_field.h"
#include "map/database/vl_field_binding.h"
#include "map/database/vl_table.h"
#include "platform/odbc/odbc_api.h"

namespace {

std::string WithoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A date that was never set is stored by some sources as all zeros, which no
// calendar holds.
void MendZeroDate(CVLField& field) {
    auto* stamp = reinterpret_cast<SQL_TIMESTAMP_STRUCT*>(field.m_buffer.get());
    if (stamp->year == 0 && stamp->month == 0 && stamp->day == 0) {
        stamp->year = 1900;
        stamp->month = 1;
        stamp->day = 1;
    }
}

void CopyValue(const CVLField& from, CVLField& to, std::string& text) {
    if (!from.m_buffer || !to.m_buffer) {
        return;
    }
    if (from.m_type == SQL_LONGVARCHAR) {
        // The buffer holds only the start of a long text; the whole value goes.
        text = WithoutTrailingBlanks(from.m_longValue);
        to.SetText(text);
        to.m_longText = to.m_type == SQL_LONGVARCHAR ? text.c_str() : nullptr;
        return;
    }
    const FieldBinding binding = BindingOf(from.m_type);
    // The structures matched: a fixed-size source has a target of its type.
    if (binding.bytes > 0 && BindingOf(to.m_type).bytes == binding.bytes) {
        std::memcpy(to.m_buffer.get(), from.m_buffer.get(), static_cast<std::size_t>(binding.bytes));
        if (from.m_type == SQL_TIMESTAMP) {
            MendZeroDate(to);
        }
        return;
    }
    const auto* chars = reinterpret_cast<const char*>(from.m_buffer.get());
    to.SetText(WithoutTrailingBlanks(std::string(chars, strnlen(chars, from.BufferBytes()))));
}

}  // namespace

MergeRowCopy::MergeRowCopy(CVLTable& from, CVLTable& to)
    : m_from(from), m_to(to), m_longTexts(static_cast<std::size_t>(std::max(to.m_fieldCount, 0))) {}

MergeRowCopy::~MergeRowCopy() {
    for (int i = 0; i < m_to.m_fieldCount; ++i) {
        if (CVLField* field = m_to.GetField(i)) {
            field->m_longText = nullptr;
        }
    }
}

void MergeRowCopy::Copy() {
    const int count = std::min(m_from.m_fieldCount, static_cast<int>(m_longTexts.size()));
    for (int i = 1; i < count; ++i) {
        CVLField* source = m_from.GetField(i);
        CVLField* target = m_to.GetField(i);
        if (source != nullptr && target != nullptr) {
            CopyValue(*source, *target, m_longTexts[static_cast<std::size_t>(i)]);
        }
    }
}
