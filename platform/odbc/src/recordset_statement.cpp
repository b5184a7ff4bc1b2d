/*
 * Builds SQL as plain strings and never touches the database. IsWholeStatement decides whether a
 * text is a statement or a table name, and both TableOf and SelectStatement go by its answer.
 * Table and field names enter the text as the caller wrote them, quotes included. In the INSERT,
 * UPDATE and DELETE texts the ? marks follow the order of the names with the rowid's mark last, so
 * parameters must be bound in that order.
 */
#include "recordset_statement.h"

#include <cctype>

namespace tvodbc {

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The word must be given in capitals; the text may be in either case. The character after it must
// not be a letter or digit, so "select*" matches SELECT and "Selections" does not.
bool StartsWithWord(const std::string& text, const char* word) {
    std::size_t i = 0;
    for (; word[i] != '\0'; ++i)
        if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != word[i])
            return false;
    return i == text.size() || !std::isalnum(static_cast<unsigned char>(text[i]));
}

// Names A and B with " = ?" give "A = ?, B = ?".
std::string Joined(const std::vector<std::string>& names, const char* each) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name + each;
    return text;
}

}  // namespace

bool IsWholeStatement(const std::string& sql) {
    const std::string text = Trimmed(sql);
    return StartsWithWord(text, "SELECT") || StartsWithWord(text, "CALL") || StartsWithWord(text, "WITH") ||
           (!text.empty() && text[0] == '{');
}

std::string TableOf(const std::string& sql) {
    return IsWholeStatement(sql) ? std::string() : Trimmed(sql);
}

std::string BareName(const std::string& table) {
    const std::string text = Trimmed(table);
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
        return text.substr(1, text.size() - 2);
    if (text.size() < 2 || text.front() != text.back() || (text.front() != '`' && text.front() != '"'))
        return text;
    // A quote of the name itself stands doubled between its quotes.
    std::string bare;
    // For "a""b" the first inner quote is kept and the second skipped, which gives a"b. The bound
    // stops short of the closing quote.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        bare += text[i];
        if (text[i] == text.front() && text[i + 1] == text.front())
            ++i;
    }
    return bare;
}

std::string SelectStatement(const std::string& sql, const std::vector<ExchangedField>& fields, bool withRowid,
                            const std::string& filter, const std::string& sort) {
    std::string text;
    if (IsWholeStatement(sql)) {
        text = Trimmed(sql);
    } else {
        std::vector<std::string> names;
        for (const ExchangedField& field : fields)
            names.push_back(field.name);
        // The star has to be in place before the rowid joins the list, to give "*, _ROWID_".
        if (names.empty())
            names.push_back("*");
        if (withRowid)
            names.push_back(kRowidColumn);
        text = "SELECT " + Joined(names, "") + " FROM " + Trimmed(sql);
    }
    if (!filter.empty())
        text += " WHERE " + filter;
    if (!sort.empty())
        text += " ORDER BY " + sort;
    return text;
}

std::string InsertStatement(const std::string& table, const std::vector<std::string>& names) {
    if (names.empty())
        return "INSERT INTO " + table + " DEFAULT VALUES";
    std::string marks;
    for (std::size_t i = 0; i < names.size(); ++i)
        marks += i == 0 ? "?" : ", ?";
    return "INSERT INTO " + table + " (" + Joined(names, "") + ") VALUES (" + marks + ")";
}

std::string UpdateStatement(const std::string& table, const std::vector<std::string>& names) {
    return "UPDATE " + table + " SET " + Joined(names, " = ?") + " WHERE " + kRowidColumn + " = ?";
}

std::string DeleteStatement(const std::string& table) {
    return "DELETE FROM " + table + " WHERE " + std::string(kRowidColumn) + " = ?";
}

}  // namespace tvodbc
