#include "cad/base/double_null_list.h"

#include <algorithm>
#include <cstring>

int cadCopyDoubleNull(char* out, int size, const char* list) {
    if (out == nullptr || size <= 0)
        return -1;
    const std::size_t length = list != nullptr ? std::strlen(list) : 0;
    // A list cut to fit would end in one zero, or half an entry: refused whole.
    if (length + 2 > static_cast<std::size_t>(size)) {
        std::memset(out, 0, static_cast<std::size_t>(std::min(size, 2)));
        return -1;
    }
    std::replace_copy(list, list + length, out, ',', '\0');
    out[length] = '\0';
    out[length + 1] = '\0';
    return 0;
}
