/*
 * Keeps one message and one number per thread, so a failure on one thread never replaces what
 * another is about to read.
 */
#include "mitab_error.h"

#include "ogr_api.h"
#include "platform/mitab/mitab.h"

namespace {

thread_local std::string lastErrorMessage;
thread_local int lastErrorNumber = 0;

}  // namespace

void mitabClearError() {
    lastErrorMessage.clear();
    lastErrorNumber = 0;
}

void mitabFail(const std::string& what) {
    lastErrorMessage = what;
    lastErrorNumber = CPLE_AppDefined;
}

void mitabFailInGdal(const std::string& what) {
    // Sets CPLE_AppDefined first, which stays when GDAL gives no text or no number of its own.
    mitabFail(what);
    const std::string reason = mitabOgr().CPLGetLastErrorMsg();
    if (reason.empty())
        return;
    lastErrorMessage += ": " + reason;
    if (const int number = mitabOgr().CPLGetLastErrorNo(); number != CPLE_None)
        lastErrorNumber = number;
}

// The pointer leads into the thread's own string and holds until the next failure or clearing
// there.
const char* mitab_c_getlasterrormsg() {
    return lastErrorMessage.c_str();
}

int mitab_c_getlasterrorno() {
    return lastErrorNumber;
}
