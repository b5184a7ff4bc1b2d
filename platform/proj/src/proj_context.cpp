#include "proj_context.h"

namespace tvproj {

std::mutex& ProjMutex() {
    static std::mutex mutex;
    return mutex;
}

PJ_CONTEXT* ProjContext() {
    static PJ_CONTEXT* const context = [] {
        PJ_CONTEXT* made = proj_context_create();
        // Errors are answered as values; PROJ's own log stays quiet.
        proj_log_level(made, PJ_LOG_NONE);
        return made;
    }();
    return context;
}

}  // namespace tvproj
