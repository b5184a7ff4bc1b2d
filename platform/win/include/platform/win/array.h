#pragma once
// CArray: the class library's growable array of values, indexed from 0, on a
// std::vector. The second parameter (how arguments are passed) is accepted
// and not used.

#include <cstddef>
#include <vector>

#include "platform/win/windefs.h"

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_items.empty() ? TRUE : FALSE; }
    // New elements are value-initialised (zero for plain records).
    void SetSize(INT_PTR size, INT_PTR = -1) { m_items.resize(static_cast<std::size_t>(size)); }
    void RemoveAll() { m_items.clear(); }

    TYPE& operator[](INT_PTR index) { return m_items[static_cast<std::size_t>(index)]; }
    const TYPE& operator[](INT_PTR index) const { return m_items[static_cast<std::size_t>(index)]; }
    TYPE& ElementAt(INT_PTR index) { return (*this)[index]; }
    const TYPE& GetAt(INT_PTR index) const { return (*this)[index]; }
    void SetAt(INT_PTR index, const TYPE& value) { (*this)[index] = value; }
    // Grows the array when the index lies beyond its end.
    void SetAtGrow(INT_PTR index, const TYPE& value) {
        if (index >= GetSize())
            SetSize(index + 1);
        (*this)[index] = value;
    }
    TYPE* GetData() { return m_items.data(); }
    const TYPE* GetData() const { return m_items.data(); }

    // The new element's index.
    INT_PTR Add(const TYPE& value) {
        m_items.push_back(value);
        return GetUpperBound();
    }
    // The index of the first element appended.
    INT_PTR Append(const CArray& other) {
        const INT_PTR first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const CArray& other) { m_items = other.m_items; }
    void InsertAt(INT_PTR index, const TYPE& value, INT_PTR count = 1) {
        m_items.insert(m_items.begin() + index, static_cast<std::size_t>(count), value);
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }

private:
    std::vector<TYPE> m_items;
};
