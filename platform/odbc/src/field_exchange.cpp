/*
 * Each RFX call appends one entry with the column name, the value kind and the member's address;
 * no value is moved here. The kind must match the member's real type, because later code casts the
 * untyped address back by it.
 */
#include "platform/odbc/recordset.h"

using tvodbc::ExchangedField;
using tvodbc::FieldKind;

void RFX_Text(CFieldExchange* pFX, const std::string& name, std::string& value, int maxLength,
              int /*columnType*/, short /*scale*/) {
    pFX->Add(ExchangedField{name, FieldKind::text, &value, maxLength});
}

void RFX_Long(CFieldExchange* pFX, const std::string& name, LONG& value) {
    pFX->Add(ExchangedField{name, FieldKind::int32, &value, 0});
}

void RFX_Long(CFieldExchange* pFX, const std::string& name, long& value) {
    pFX->Add(ExchangedField{name, FieldKind::int64, &value, 0});
}

void RFX_Int(CFieldExchange* pFX, const std::string& name, int& value) {
    pFX->Add(ExchangedField{name, FieldKind::integer, &value, 0});
}

void RFX_Double(CFieldExchange* pFX, const std::string& name, double& value) {
    pFX->Add(ExchangedField{name, FieldKind::real, &value, 0});
}
