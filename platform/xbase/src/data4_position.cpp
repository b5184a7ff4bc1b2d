#include <iterator>
#include <string>

#include "platform/xbase/xbase.h"
#include "table.h"

namespace {

using Keys = std::set<std::pair<std::string, long>>;

int First(DATA4St* data) {
    if (tvxbase::RecordCount(data) == 0)
        return tvxbase::PastEnd(data);
    if (data->selected)
        return tvxbase::ReadRecord(data, data->selected->keys.begin()->second);
    return tvxbase::ReadRecord(data, 1);
}

// Ran off the front: the first record is current.
int BeforeFirst(DATA4St* data) {
    const int first = First(data);
    return first == r4success ? r4bof : first;
}

int SkipInRecordOrder(DATA4St* data, long n) {
    const long count = tvxbase::RecordCount(data);
    const long target = data->recNo + n;  // from 0 (no record yet) or count + 1 (past the end)
    if (target > count)
        return tvxbase::PastEnd(data);
    if (target < 1)
        return BeforeFirst(data);
    return tvxbase::ReadRecord(data, target);
}

int SkipInTagOrder(DATA4St* data, long n) {
    const Keys& keys = data->selected->keys;
    const long count = tvxbase::RecordCount(data);
    Keys::const_iterator at;
    if (data->recNo < 1) {  // no record yet: before the first
        if (n <= 0)
            return BeforeFirst(data);
        at = keys.begin();
        --n;
    } else if (data->recNo > count) {  // past the end
        if (n >= 0 || keys.empty())
            return tvxbase::PastEnd(data);
        at = std::prev(keys.end());
        ++n;
    } else {
        at = keys.find({tvxbase::FieldText(data, *data->selected->field), data->recNo});
    }
    for (; n > 0; --n) {
        if (++at == keys.end())
            return tvxbase::PastEnd(data);
    }
    for (; n < 0; ++n) {
        if (at == keys.begin())
            return BeforeFirst(data);
        --at;
    }
    return tvxbase::ReadRecord(data, at->second);
}

}  // namespace

int d4top(DATA4St* data) {
    return data ? First(data) : e4init;
}

int d4goBof(DATA4St* data) {
    return d4top(data);
}

int d4skip(DATA4St* data, long n) {
    if (!data)
        return e4init;
    return data->selected ? SkipInTagOrder(data, n) : SkipInRecordOrder(data, n);
}

int d4seek(DATA4St* data, const char* key) {
    if (!data)
        return e4init;
    if (!data->selected)
        return r4noTag;
    const std::size_t width = static_cast<std::size_t>(data->selected->field->width);
    std::string padded = key ? std::string(key).substr(0, width) : std::string();
    padded.resize(width, ' ');
    const Keys& keys = data->selected->keys;
    const auto found = keys.lower_bound({padded, 0});
    if (found == keys.end())
        return tvxbase::PastEnd(data);
    const int read = tvxbase::ReadRecord(data, found->second);
    if (read != r4success)
        return read;
    return found->first == padded ? r4success : r4after;
}
