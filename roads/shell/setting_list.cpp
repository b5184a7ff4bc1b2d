/*
 * Copies a whole setting out of one of three stores and then picks fields from that copy. The
 * factories differ only in the getter they call, and a later change in the store does not show
 * until a new list is made.
 */
#include "shell/setting_list.h"

#include <vector>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"

namespace {

template <class Read>
std::string ReadInto(int size, Read read) {
    // At least one byte is allocated even for a size of 0 or less, and the zero fill gives an
    // empty text if the getter writes nothing.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    read(buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

}  // namespace

SettingList SettingList::Program(const char* section, const char* key, const char* fallback, int size) {
    return SettingList(ReadInto(size, [&](char* b, int n) { coreGetDefault(section, key, fallback, b, n); }));
}

SettingList SettingList::Job(const char* section, const char* key, const char* fallback, int size) {
    return SettingList(
        ReadInto(size, [&](char* b, int n) { coreGetJobDefault(section, key, fallback, b, n); }));
}

SettingList SettingList::Design(const char* section, const char* key, const char* fallback, int size) {
    return SettingList(
        ReadInto(size, [&](char* b, int n) { dbfGetRoadDefault(section, key, fallback, b, n); }));
}

int SettingList::Int(int field, int fallback) const {
    return coreGetFieldInt(m_text.c_str(), fallback, field, ',');
}

double SettingList::Double(int field, double fallback) const {
    return coreGetFieldDouble(m_text.c_str(), fallback, field, ',');
}

char SettingList::Char(int field, char fallback) const {
    return coreGetFieldChar(m_text.c_str(), fallback, field, ',');
}

std::string SettingList::Text(int field, const char* fallback, int size) const {
    // The field goes through the same buffer helper, so size counts the terminating zero.
    return ReadInto(size, [&](char* b, int n) { coreGetField(m_text.c_str(), fallback, b, n, field, ','); });
}

short roadJobLayer(const char* section, const char* key, int fallback) {
    // Narrowed without a range check, so the setting must fit 16 bits.
    return static_cast<short>(coreGetJobDefaultInt(section, key, fallback));
}
