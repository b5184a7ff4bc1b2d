/*
 * Turns ODBC diagnostics into exceptions and gives their text to callers. FromHandle reads the
 * handle's first record, and the other methods work on the copied strings, so the exception stays
 * usable after the handle is freed.
 */
#include "platform/odbc/db_exception.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/message_box.h"

CDBException::CDBException(SQLRETURN retCode, std::string sqlState, std::string error)
    : m_nRetCode(retCode), m_strSqlState(std::move(sqlState)), m_strError(std::move(error)) {
    // Reads the member, since the parameter has been moved from.
    m_strStateNativeOrigin = "State:" + m_strSqlState;
}

CDBException CDBException::FromHandle(SQLRETURN retCode, SQLSMALLINT handleType, SQLHANDLE handle) {
    SQLCHAR state[6] = "";
    SQLINTEGER native = 0;
    SQLCHAR message[SQL_MAX_MESSAGE_LENGTH + 1] = "";
    SQLSMALLINT length = 0;
    // A message cut to the buffer still counts as success and is used.
    if (handle == SQL_NULL_HANDLE || !SQL_SUCCEEDED(SQLGetDiagRec(handleType, handle, 1, state, &native,
                                                                  message, sizeof message, &length)))
        return CDBException(retCode, "HY000", "Unknown ODBC error");
    CDBException made(retCode, reinterpret_cast<const char*>(state), reinterpret_cast<const char*>(message));
    made.m_strStateNativeOrigin += ",Native:" + std::to_string(native);
    return made;
}

std::string CDBException::StateAndMessage() const {
    return m_strSqlState + "  " + m_strError;
}

BOOL CDBException::GetErrorMessage(char* text, UINT maxChars) const {
    if (text == nullptr || maxChars == 0)
        return FALSE;
    // With maxChars 10 at most 9 bytes are copied, leaving room for the zero; the test above keeps
    // the subtraction from wrapping.
    const std::size_t length = std::min<std::size_t>(m_strError.size(), maxChars - 1);
    std::memcpy(text, m_strError.data(), length);
    text[length] = '\0';
    return TRUE;
}

void CDBException::ReportError() const {
    MessageBox(nullptr, m_strError.c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
}
