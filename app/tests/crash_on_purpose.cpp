// Loaded before the program (LD_PRELOAD) by the crash test: the program's
// start reads [Vazuv] MaxRoads through Core, and that read crashes here, in
// a function of its own name, after the crash handler has been installed.

#include <dlfcn.h>

#include <cstring>

extern "C" __attribute__((noinline, visibility("default"))) void TvCrashOnPurpose() {
    *static_cast<volatile int*>(nullptr) = 1;
}

__attribute__((visibility("default"))) int coreGetDefaultInt(const char* section, const char* key,
                                                             int defaultValue) {
    if (key != nullptr && std::strcmp(key, "MaxRoads") == 0)
        TvCrashOnPurpose();
    using Read = int (*)(const char*, const char*, int);
    static const Read next = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "_Z17coreGetDefaultIntPKcS0_i"));
    return next(section, key, defaultValue);
}
