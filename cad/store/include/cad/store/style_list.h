#pragma once
// Named style lists: small ordered tables whose entries each own a copy of a
// block of bytes, found by position, by name (case ignored) and, in the handle
// variant, by the 32-bit handle at offset 6 of the entry's bytes. The drawing's
// block list ("BLOCKS") is a StyleListbyHandle; every block header owns a
// tPatList ("PatList") of its objects.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "cad/base/cad_export.h"

inline constexpr int kStyleNameSize = 34;
inline constexpr int kStyleListGrowth = 10;
inline constexpr int kHandleOffset = 6;

class CAD_EXPORT UnNamedStyle {
public:
    // Copies length bytes; on failure shows "Style Creation" and stays empty.
    UnNamedStyle(std::int32_t length, const void* bytes);
    virtual ~UnNamedStyle();
    UnNamedStyle(const UnNamedStyle&) = delete;
    UnNamedStyle& operator=(const UnNamedStyle&) = delete;

    int Replace(std::int32_t length, const void* bytes);
    // Writes bytes at offset, growing (zero-filled) when they reach past the end.
    int WriteAt(std::int32_t offset, std::int32_t length, const void* bytes);
    std::uint8_t* GetData() const { return m_data.get(); }
    std::int32_t GetLength() const { return m_length; }

private:
    std::int32_t m_length = 0;
    std::unique_ptr<std::uint8_t[]> m_data;
};

class CAD_EXPORT NamedStyle : public UnNamedStyle {
public:
    NamedStyle(const char* name, std::int32_t length, const void* bytes);
    const char* GetName() const { return m_name; }
    void SetName(const char* name);  // at most 32 characters

private:
    char m_name[kStyleNameSize] = {};
};

// The core shared by StyleList and tPatList: owned entries in order, with a
// pointer-slot capacity that grows by 10 and always keeps one slot free.
struct CAD_EXPORT tStyleArray {
    char name[kStyleNameSize] = {};
    std::vector<std::unique_ptr<UnNamedStyle>> entries;
    std::int32_t capacity = 0;

    void Init(const char* listName);
    std::int32_t Count() const { return static_cast<std::int32_t>(entries.size()); }
    bool InRange(std::int32_t position) const { return position >= 0 && position < Count(); }
    // Makes room for one more entry; false (after "Style List Growth") when it cannot.
    bool Reserve();
    void RemoveAt(std::int32_t position);
};

// A list of unnamed byte blocks (a block's objects).
struct tPatList {
    tStyleArray core;
};

CAD_EXPORT tPatList* cadPatListInit(tPatList* list, const char* name);
CAD_EXPORT std::int32_t cadPatListAppend(tPatList* list, std::int32_t length, const void* bytes);
CAD_EXPORT int cadPatListReplace(tPatList* list, std::int32_t position, std::int32_t length,
                                 const void* bytes);
CAD_EXPORT int cadPatListWriteAt(tPatList* list, std::int32_t position, std::int32_t offset,
                                 std::int32_t length, const void* bytes);
CAD_EXPORT std::uint8_t* cadPatListGet(const tPatList* list, std::int32_t position);
CAD_EXPORT std::int32_t cadPatListSize(const tPatList* list, std::int32_t position);
CAD_EXPORT std::int32_t cadPatListCount(const tPatList* list);
CAD_EXPORT void cadPatListFreeEntries(tPatList* list);
// Frees the entries, then the list itself (made with new) when bit 0 of flags is set.
CAD_EXPORT tPatList* cadPatListDelete(tPatList* list, int flags);

class CAD_EXPORT StyleList {
public:
    explicit StyleList(const char* name);
    virtual ~StyleList();
    StyleList(const StyleList&) = delete;
    StyleList& operator=(const StyleList&) = delete;

    std::int32_t FindOrAdd(const char* name, std::int32_t length, const void* bytes);
    int Replace(std::int32_t position, std::int32_t length, const void* bytes);
    int WriteAt(std::int32_t position, std::int32_t offset, std::int32_t length, const void* bytes);
    std::uint8_t* GetStyle(std::int32_t position) const;
    std::int32_t GetSize(std::int32_t position) const;
    std::int32_t GetCount() const { return m_core.Count(); }
    std::int32_t IndexOfName(const char* name) const;
    std::int32_t FindByName(const char* name) const;
    const char* GetName(std::int32_t position) const;
    int Rename(std::int32_t position, const char* name);
    std::int32_t GetStoredIndex(std::int32_t position) const;
    void RemoveAt(std::int32_t position);
    void RemoveAll();
    const char* GetListName() const { return m_core.name; }
    std::int32_t GetCapacity() const { return m_core.capacity; }

protected:
    // Appends a named entry; its position, or -1 when the list cannot grow.
    std::int32_t Append(const char* name, std::int32_t length, const void* bytes);
    NamedStyle* Entry(std::int32_t position) const;

    tStyleArray m_core;
};

class CAD_EXPORT StyleListbyHandle : public StyleList {
public:
    explicit StyleListbyHandle(const char* name);
    ~StyleListbyHandle() override;

    std::int32_t AddWithHandle(const char* name, std::int32_t length, const void* bytes);
    // Writes the next free handle into offset 6 of bytes, then adds them.
    std::int32_t AddWithNewHandle(const char* name, std::int32_t length, void* bytes);
    std::int32_t NextFreeHandle() const;
    std::uint8_t* GetByHandle(std::int32_t handle) const;
    std::int32_t GetSizeByHandle(std::int32_t handle) const;
    const char* GetNameByHandle(std::int32_t handle) const;
    std::int32_t IndexOfHandle(std::int32_t handle) const;
    bool HasHandle(std::int32_t handle) const { return m_handles.count(handle) != 0; }
    int ReplaceByHandle(std::int32_t handle, std::int32_t length, const void* bytes);
    int WriteAtByHandle(std::int32_t handle, std::int32_t offset, std::int32_t length, const void* bytes);
    void RemoveAtIndex(std::int32_t position);
    void RemoveByHandle(std::int32_t handle);
    void RebuildHandleMap();
    // Exchanges the entries and handles of two lists (their names stay).
    void SwapEntries(StyleListbyHandle& other);

private:
    std::unordered_map<std::int32_t, std::int32_t> m_handles;
};
