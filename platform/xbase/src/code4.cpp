#include <cstdlib>

#include "platform/ui/message_box.h"
#include "platform/xbase/xbase.h"
#include "kept_tags.h"
#include "table.h"

int code4initLow(CODE4* code, long, long) {
    if (!code)
        return e4init;
    code->errorCode = 0;
    code->errorMessage.clear();
    code->started = true;
    return r4success;
}

int code4initUndo(CODE4* code) {
    if (!code)
        return e4init;
    int result = r4success;
    while (code->tables) {
        const int closed = d4close(code->tables);
        if (result == r4success)
            result = closed;
    }
    tvxbase::DropKeptTags(code);
    code->started = false;
    return result;
}

void* u4allocFreeDefault(CODE4*, long size) {
    return size > 0 ? std::calloc(static_cast<std::size_t>(size), 1) : nullptr;
}

void u4freeDefault(void* memory) {
    std::free(memory);
}

namespace tvxbase {

int Fail(CODE4* code, int error, const std::string& message, Report report) {
    code->errorCode = error;
    code->errorMessage = message;
    const bool shown = (report == Report::Open && code->errOpen) ||
                       (report == Report::Create && code->errCreate) ||
                       (report == Report::FieldName && code->errFieldName);
    if (shown) {
        const std::string text = message + "\n\nError code " + std::to_string(error);
        MessageBox(nullptr, text.c_str(), "Table Error", MB_OK | MB_ICONSTOP);
    }
    return error;
}

}  // namespace tvxbase
