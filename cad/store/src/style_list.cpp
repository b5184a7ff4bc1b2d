/*
 * Keeps lists of variable-length byte records, unnamed for the tPatList functions and named for
 * StyleList, on the growable array tStyleArray. A list owns its entries, and a position holds only
 * until an earlier entry is removed. StyleListbyHandle adds a map from the four-byte handle inside
 * a record to its position, which has to be kept in step with the list. Positions out of range
 * come back as -1, 0, null or a fallback name.
 */
#include "cad/store/style_list.h"

#include <strings.h>
#include <cstring>
#include <new>
#include <utility>

#include "cad/base/notices.h"
#include "cad/store/byte_io.h"

namespace {

constexpr int kMaxListName = 31;
constexpr int kInitialBuckets = 131;
const char kUnknownName[] = "UNKNOWNNAME";

void CopyName(char* destination, const char* name, int maxChars) {
    // Zeroing the whole field pads a short name and makes a null one empty. The result is
    // terminated as long as maxChars is below kStyleNameSize.
    std::memset(destination, 0, kStyleNameSize);
    if (name)
        std::strncpy(destination, name, static_cast<std::size_t>(maxChars));
}

std::uint8_t* NewBlock(std::int32_t length) {
    // At least one byte is asked for, so null means a failed allocation and never an empty record;
    // the trailing parentheses zero the block.
    return new (std::nothrow) std::uint8_t[static_cast<std::size_t>(length > 0 ? length : 1)]();
}

std::int32_t HandleOf(const void* bytes, std::int32_t length) {
    if (!bytes || length < kHandleOffset + 4)
        return -1;
    return cadGet<std::int32_t>(static_cast<const std::uint8_t*>(bytes), kHandleOffset);
}

}  // namespace

UnNamedStyle::UnNamedStyle(std::int32_t length, const void* bytes) {
    m_data.reset(NewBlock(length));
    if (!m_data) {
        cadReport(tNoticeKind::LowMemory, "Style Creation");
        return;
    }
    m_length = length;
    if (bytes && length > 0)
        std::memcpy(m_data.get(), bytes, static_cast<std::size_t>(length));
}

UnNamedStyle::~UnNamedStyle() = default;

// The old block is given up only once the new one exists, so a failed allocation keeps the old
// bytes. Null bytes give zeros when the length changes and leave the content alone when it does
// not. The source must not lie in this style's own block, which is freed before the copy.
int UnNamedStyle::Replace(std::int32_t length, const void* bytes) {
    if (length != m_length || !m_data) {
        std::unique_ptr<std::uint8_t[]> block(NewBlock(length));
        if (!block) {
            cadReport(tNoticeKind::LowMemory, "Style Update");
            return -1;
        }
        m_data = std::move(block);
    }
    if (bytes && length > 0)
        std::memcpy(m_data.get(), bytes, static_cast<std::size_t>(length));
    m_length = length;
    return 0;
}

// Writing past the end grows the record and leaves any gap zero: 4 bytes at offset 16 of a 10-byte
// record give 20 bytes, with 10 to 15 zero. Null bytes only grow it.
int UnNamedStyle::WriteAt(std::int32_t offset, std::int32_t length, const void* bytes) {
    if (offset < 0 || length < 0)
        return -1;
    if (offset + length > m_length) {
        std::unique_ptr<std::uint8_t[]> block(NewBlock(offset + length));
        if (!block) {
            cadReport(tNoticeKind::LowMemory, "Style Update");
            return -1;
        }
        if (m_data && m_length > 0)
            std::memcpy(block.get(), m_data.get(), static_cast<std::size_t>(m_length));
        m_data = std::move(block);
        m_length = offset + length;
    }
    if (bytes && length > 0)
        std::memcpy(m_data.get() + offset, bytes, static_cast<std::size_t>(length));
    return 0;
}

NamedStyle::NamedStyle(const char* name, std::int32_t length, const void* bytes)
    : UnNamedStyle(length, bytes) {
    CopyName(m_name, name, kMaxListName);
}

void NamedStyle::SetName(const char* name) {
    CopyName(m_name, name, kMaxListName + 1);
}

void tStyleArray::Init(const char* listName) {
    CopyName(name, listName, kMaxListName);
    entries.clear();
    try {
        entries.reserve(kStyleListGrowth);
        capacity = kStyleListGrowth;
    } catch (const std::bad_alloc&) {
        cadReport(tNoticeKind::LowMemory, "Style List Creation");
        capacity = 0;
    }
}

bool tStyleArray::Reserve() {
    // Grows one slot early: with capacity 10 and 9 entries it already makes room, so the append
    // that follows does not reallocate.
    if (Count() + 1 < capacity)
        return true;
    try {
        entries.reserve(static_cast<std::size_t>(capacity + kStyleListGrowth));
    } catch (const std::bad_alloc&) {
        cadReport(tNoticeKind::LowMemory, "Style List Growth");
        return false;
    }
    capacity += kStyleListGrowth;
    return true;
}

void tStyleArray::RemoveAt(std::int32_t position) {
    if (InRange(position))
        entries.erase(entries.begin() + position);
}

tPatList* cadPatListInit(tPatList* list, const char* name) {
    list->core.Init(name);
    return list;
}

std::int32_t cadPatListAppend(tPatList* list, std::int32_t length, const void* bytes) {
    if (!list->core.Reserve())
        return -1;
    list->core.entries.push_back(std::make_unique<UnNamedStyle>(length, bytes));
    return list->core.Count() - 1;
}

int cadPatListReplace(tPatList* list, std::int32_t position, std::int32_t length, const void* bytes) {
    if (!list->core.InRange(position))
        return -1;
    return list->core.entries[static_cast<std::size_t>(position)]->Replace(length, bytes);
}

int cadPatListWriteAt(tPatList* list, std::int32_t position, std::int32_t offset, std::int32_t length,
                      const void* bytes) {
    if (!list->core.InRange(position))
        return -1;
    return list->core.entries[static_cast<std::size_t>(position)]->WriteAt(offset, length, bytes);
}

// The pointer belongs to the entry. It survives appends, which move only the owning pointers, but
// not removal, growth or a replace with another length.
std::uint8_t* cadPatListGet(const tPatList* list, std::int32_t position) {
    return list->core.InRange(position) ? list->core.entries[static_cast<std::size_t>(position)]->GetData()
                                        : nullptr;
}

std::int32_t cadPatListSize(const tPatList* list, std::int32_t position) {
    return list->core.InRange(position) ? list->core.entries[static_cast<std::size_t>(position)]->GetLength()
                                        : 0;
}

std::int32_t cadPatListCount(const tPatList* list) {
    return list->core.Count();
}

void cadPatListFreeEntries(tPatList* list) {
    list->core.entries.clear();
    list->core.entries.shrink_to_fit();
    list->core.capacity = 0;
}

// Bit 0 of flags deletes the list object as well as its entries, so the list must then have come
// from new.
tPatList* cadPatListDelete(tPatList* list, int flags) {
    cadPatListFreeEntries(list);
    if (flags & 1) {
        delete list;
        return nullptr;
    }
    return list;
}

StyleList::StyleList(const char* name) {
    m_core.Init(name);
}

StyleList::~StyleList() = default;

NamedStyle* StyleList::Entry(std::int32_t position) const {
    // The cast holds because Append puts only NamedStyle objects into this list; another type in
    // m_core would break it.
    return m_core.InRange(position)
               ? static_cast<NamedStyle*>(m_core.entries[static_cast<std::size_t>(position)].get())
               : nullptr;
}

std::int32_t StyleList::Append(const char* name, std::int32_t length, const void* bytes) {
    if (!m_core.Reserve())
        return -1;
    m_core.entries.push_back(std::make_unique<NamedStyle>(name, length, bytes));
    return m_core.Count() - 1;
}

std::int32_t StyleList::FindOrAdd(const char* name, std::int32_t length, const void* bytes) {
    std::int32_t position = IndexOfName(name);
    return position >= 0 ? position : Append(name, length, bytes);
}

int StyleList::Replace(std::int32_t position, std::int32_t length, const void* bytes) {
    NamedStyle* entry = Entry(position);
    return entry ? entry->Replace(length, bytes) : -1;
}

int StyleList::WriteAt(std::int32_t position, std::int32_t offset, std::int32_t length, const void* bytes) {
    NamedStyle* entry = Entry(position);
    return entry ? entry->WriteAt(offset, length, bytes) : -1;
}

std::uint8_t* StyleList::GetStyle(std::int32_t position) const {
    NamedStyle* entry = Entry(position);
    return entry ? entry->GetData() : nullptr;
}

std::int32_t StyleList::GetSize(std::int32_t position) const {
    NamedStyle* entry = Entry(position);
    return entry ? entry->GetLength() : 0;
}

// Goes through the list in order and ignores case, so the first of several equal names wins;
// Append and Rename do not prevent such duplicates.
std::int32_t StyleList::IndexOfName(const char* name) const {
    if (!name)
        return -1;
    for (std::int32_t i = 0; i < m_core.Count(); ++i) {
        if (strcasecmp(Entry(i)->GetName(), name) == 0)
            return i;
    }
    return -1;
}

// Gives the handle stored in the record, not its position; -1 also covers a record too short to
// hold one.
std::int32_t StyleList::FindByName(const char* name) const {
    std::int32_t position = IndexOfName(name);
    return position >= 0 ? GetStoredIndex(position) : -1;
}

const char* StyleList::GetName(std::int32_t position) const {
    NamedStyle* entry = Entry(position);
    return entry ? entry->GetName() : kUnknownName;
}

int StyleList::Rename(std::int32_t position, const char* name) {
    NamedStyle* entry = Entry(position);
    if (!entry)
        return -1;
    entry->SetName(name);
    return 0;
}

std::int32_t StyleList::GetStoredIndex(std::int32_t position) const {
    NamedStyle* entry = Entry(position);
    return entry ? HandleOf(entry->GetData(), entry->GetLength()) : -1;
}

void StyleList::RemoveAt(std::int32_t position) {
    m_core.RemoveAt(position);
}

void StyleList::RemoveAll() {
    m_core.entries.clear();
}

StyleListbyHandle::StyleListbyHandle(const char* name) : StyleList(name) {
    m_handles.rehash(kInitialBuckets);
}

StyleListbyHandle::~StyleListbyHandle() {
    m_handles.clear();
}

// A name already in the list adds nothing, and the handle returned is the one in the caller's
// bytes, not the stored record's. A handle that is already mapped is pointed at the new entry.
std::int32_t StyleListbyHandle::AddWithHandle(const char* name, std::int32_t length, const void* bytes) {
    std::int32_t handle = HandleOf(bytes, length);
    if (IndexOfName(name) >= 0)
        return handle;
    std::int32_t position = Append(name, length, bytes);
    if (position >= 0)
        m_handles[handle] = position;
    return handle;
}

std::int32_t StyleListbyHandle::AddWithNewHandle(const char* name, std::int32_t length, void* bytes) {
    if (IndexOfName(name) >= 0)
        return HandleOf(bytes, length);
    if (!bytes || length < kHandleOffset + 4)
        return -1;
    // Written into the caller's buffer before the copy is made, so both carry the new handle.
    cadPut(static_cast<std::uint8_t*>(bytes), kHandleOffset, NextFreeHandle());
    return AddWithHandle(name, length, bytes);
}

// Takes the lowest free number from 0 up: with 0, 1 and 3 in use it gives 2, so a removed handle
// can come back for another style.
std::int32_t StyleListbyHandle::NextFreeHandle() const {
    std::int32_t handle = 0;
    while (m_handles.count(handle))
        ++handle;
    return handle;
}

std::int32_t StyleListbyHandle::IndexOfHandle(std::int32_t handle) const {
    auto it = m_handles.find(handle);
    // A mapped position beyond the end of the list counts as not found.
    if (it == m_handles.end() || !m_core.InRange(it->second))
        return -1;
    return it->second;
}

std::uint8_t* StyleListbyHandle::GetByHandle(std::int32_t handle) const {
    return GetStyle(IndexOfHandle(handle));
}

std::int32_t StyleListbyHandle::GetSizeByHandle(std::int32_t handle) const {
    return GetSize(IndexOfHandle(handle));
}

const char* StyleListbyHandle::GetNameByHandle(std::int32_t handle) const {
    return GetName(IndexOfHandle(handle));
}

int StyleListbyHandle::ReplaceByHandle(std::int32_t handle, std::int32_t length, const void* bytes) {
    std::int32_t position = IndexOfHandle(handle);
    if (position < 0)
        return -1;
    int result = Replace(position, length, bytes);
    // The new bytes may carry another handle, so the key is read again from the stored record: 4
    // at position 2 replaced by a record with 9 leaves only 9 leading there. Erasing comes first,
    // or an unchanged handle would lose its fresh entry. After a failed replace the old record
    // gets its key back.
    m_handles.erase(handle);
    m_handles[HandleOf(GetStyle(position), GetSize(position))] = position;
    return result;
}

// Leaves the map alone, so the write must not change the four handle bytes; ReplaceByHandle is the
// call that renews the key.
int StyleListbyHandle::WriteAtByHandle(std::int32_t handle, std::int32_t offset, std::int32_t length,
                                       const void* bytes) {
    std::int32_t position = IndexOfHandle(handle);
    return position < 0 ? -1 : WriteAt(position, offset, length, bytes);
}

void StyleListbyHandle::RemoveAtIndex(std::int32_t position) {
    RemoveAt(position);
    RebuildHandleMap();
}

void StyleListbyHandle::RemoveByHandle(std::int32_t handle) {
    auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return;
    RemoveAt(it->second);
    // Removal shifts the later positions: with handles 5, 6 and 7 at 0, 1 and 2, removing 6 puts 7
    // at position 1.
    RebuildHandleMap();
}

void StyleListbyHandle::RebuildHandleMap() {
    m_handles.clear();
    m_handles.rehash(static_cast<std::size_t>(GetCount()));
    // If two records hold the same handle, the later position wins.
    for (std::int32_t i = 0; i < GetCount(); ++i)
        m_handles[GetStoredIndex(i)] = i;
}

// The capacity goes along because Reserve trusts it, and the map because its positions belong to
// the entries. The list names stay where they are.
void StyleListbyHandle::SwapEntries(StyleListbyHandle& other) {
    std::swap(m_core.entries, other.m_core.entries);
    std::swap(m_core.capacity, other.m_core.capacity);
    std::swap(m_handles, other.m_handles);
}
