#include "platform/xbase/xbase.h"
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
    code->started = false;
    return result;
}

namespace tvxbase {

int Fail(CODE4* code, int error, const std::string& message) {
    code->errorCode = error;
    code->errorMessage = message;
    return error;
}

}  // namespace tvxbase
