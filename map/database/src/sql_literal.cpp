/*
 * Quotes text as an SQL string literal, doubling inner quotes: O'Neil becomes 'O''Neil'.
 */
#include "map/database/sql_literal.h"

std::string mapSqlLiteral(const std::string& text) {
    std::string literal = "'";
    for (char c : text) {
        literal += c;
        if (c == '\'') {
            literal += '\'';
        }
    }
    return literal + "'";
}
