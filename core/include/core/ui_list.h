#pragma once
// Owned, intrusive, doubly linked lists of elements. Every list element of the
// suite derives from UI_ELEMENT; a UI_LIST owns the elements on its chain and
// deletes them through their virtual destructor.

#include <memory>

// Ordering and match callback: (element in the list, element being added or
// the caller's key). Ordering: positive when the listed element belongs after
// the new one, zero for equal, negative for before. Match: zero selects.
using UI_COMPARE = int (*)(void* listed, void* other);

class UI_LIST;
class UiListIndex;

class UI_ELEMENT {
public:
    virtual ~UI_ELEMENT();

    UI_ELEMENT* Next() const { return m_next; }
    UI_ELEMENT* Previous() const { return m_previous; }

protected:
    UI_ELEMENT() = default;
    // A copy takes over the links as they stand, but is on no list: unlinking
    // it from the original's list changes nothing.
    UI_ELEMENT(const UI_ELEMENT& other) : m_previous(other.m_previous), m_next(other.m_next) {}
    UI_ELEMENT& operator=(const UI_ELEMENT& other) {
        m_previous = other.m_previous;
        m_next = other.m_next;
        return *this;
    }

private:
    friend class UI_LIST;
    UI_ELEMENT* m_previous = nullptr;
    UI_ELEMENT* m_next = nullptr;
    const UI_LIST* m_owner = nullptr;  // the list whose chain holds it
};

class UI_LIST {
public:
    UI_LIST();
    explicit UI_LIST(UI_COMPARE compare);
    virtual ~UI_LIST();
    // Two list objects owning one chain would delete its elements twice, so a
    // list is not copied; moving hands the chain over and leaves the source
    // empty (a list moved onto deletes its own elements first).
    UI_LIST(const UI_LIST&) = delete;
    UI_LIST& operator=(const UI_LIST&) = delete;
    UI_LIST(UI_LIST&& other) noexcept;
    UI_LIST& operator=(UI_LIST&& other) noexcept;

    // Deletes every element, first to last, and clears first, last and current.
    virtual void Destroy();

    // In order when the list has a compare callback and is not empty, else at
    // the end. Returns the element.
    UI_ELEMENT* Add(UI_ELEMENT* element);
    // In front of before (null: at the end), without comparing.
    UI_ELEMENT* Add(UI_ELEMENT* before, UI_ELEMENT* element);
    UI_LIST& operator+(UI_ELEMENT* element);
    UI_LIST& operator-(UI_ELEMENT* element);

    // Unlinks the element without deleting it (the caller owns it again) and
    // returns the element that followed it. An element of another list is
    // returned unchanged; null gives null.
    UI_ELEMENT* Subtract(UI_ELEMENT* element);

    int Count() const { return m_count; }
    // index <= 0: the first element; at or past the end: null.
    UI_ELEMENT* Get(int index) const;
    // The current element when it matches, else the first match from the start
    // element (null: the first element) on.
    UI_ELEMENT* Get(UI_COMPARE match, void* key) const;
    UI_ELEMENT* Get(UI_COMPARE match, UI_ELEMENT* start, void* key) const;
    // 0-based position, -1 for null or an element not on this list.
    int Index(const UI_ELEMENT* element) const;
    // Re-inserts every element in order (nothing without a compare callback).
    void Sort();

    UI_ELEMENT* First() const { return m_first; }
    UI_ELEMENT* Last() const { return m_last; }
    UI_ELEMENT* Current() const { return m_current; }
    void SetCurrent(UI_ELEMENT* element) { m_current = element; }

private:
    void TakeChain(UI_LIST& other) noexcept;
    // Where a new element goes in order: the element it follows (null: the
    // head) and that element's position (-1 for the head).
    UI_ELEMENT* OrderedPlace(UI_ELEMENT* element, int& position);
    void LinkAfter(UI_ELEMENT* after, UI_ELEMENT* element);
    void LinkBefore(UI_ELEMENT* before, UI_ELEMENT* element);

    UI_COMPARE m_compare = nullptr;
    UI_ELEMENT* m_first = nullptr;
    UI_ELEMENT* m_last = nullptr;
    UI_ELEMENT* m_current = nullptr;
    int m_count = 0;
    // Positions of a long sorted list, kept while only ordered insertions
    // change it.
    std::unique_ptr<UiListIndex> m_index;
};
