#include "cad/base/str_copy_n.h"

char* cadStrCopyN(char* target, const char* source, int n) {
    int i = 0;
    if (source != nullptr)
        for (; i < n && source[i] != '\0'; ++i)
            target[i] = source[i];
    target[i] = '\0';
    return target;
}
