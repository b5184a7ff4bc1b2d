/*
 * Joins kind, path and offset into one sentence for ErrorMessage; kind must not be null.
 */
#include "damaged_file_message.h"

#include "core/messages.h"

void terrainReportDamagedFile(const char* kind, const std::string& path, long offset, HWND owner) {
    const std::string text =
        std::string("The ") + kind + " " + path + " is damaged at byte " + std::to_string(offset);
    ErrorMessage(text.c_str(), owner);
}
