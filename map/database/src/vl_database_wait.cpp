// A table just made may take a moment to show in the driver's catalogue.

#include "map/database/map_pump_messages.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "platform/odbc/odbc_database.h"

namespace {

// 31 attempts with 30 pauses of 100 ms between them: about three seconds of waiting, besides the
// time the attempts take.
constexpr int kRetries = 30;
constexpr unsigned kRetryMilliseconds = 100;

}  // namespace

int CVLDatabase::WaitForCreatedTableToOpen(const char* name) {
    for (int retries = 0;; ++retries) {
        try {
            CVLTableGeneric table(name != nullptr ? name : "", m_database.get(), CRecordset::dynaset);
            const BOOL opened = table.Open();
            table.Close();
            // Only an exception leads to another attempt; an Open that returns FALSE ends the wait
            // at once.
            return opened;
        } catch (const CDBException& e) {
            // Earlier failures are expected and stay silent; just the last is reported.
            if (retries == kRetries) {
                e.ReportError();
                return 0;
            }
        }
        mapPumpMessages(kRetryMilliseconds);
    }
}
