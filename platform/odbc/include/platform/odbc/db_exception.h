#pragma once
// CDBException: an ODBC failure as the class library reports it, thrown by
// value from CDatabase and CRecordset and caught by reference.

#include <exception>
#include <string>

#include "platform/odbc/odbc_api.h"

class CDBException : public std::exception {
public:
    CDBException(SQLRETURN retCode, std::string sqlState, std::string error);

    // The first diagnostic record of the handle; a handle without one gives
    // the state "HY000" and the text "Unknown ODBC error".
    static CDBException FromHandle(SQLRETURN retCode, SQLSMALLINT handleType, SQLHANDLE handle);

    // The state, two blanks and the driver's message, as the MAP library shows it.
    std::string StateAndMessage() const;
    // The message into text (at most maxChars - 1 characters); TRUE.
    BOOL GetErrorMessage(char* text, UINT maxChars) const;
    // The platform's report: the message in an error box.
    void ReportError() const;
    const char* what() const noexcept override { return m_strError.c_str(); }

    SQLRETURN m_nRetCode;
    std::string m_strSqlState;           // "42S02"
    std::string m_strError;              // the driver's message
    std::string m_strStateNativeOrigin;  // "State:42S02,Native:1,Origin:[unixODBC]"
};
