/*
 * Keeps a doubly linked chain of elements that the list owns and deletes, ordered by a compare
 * function if it has one. Each insertion goes through LinkAfter, which also marks the element with
 * its owner; Subtract and Index rely on that mark to refuse elements of other lists. A long
 * ordered list gets a position index on its first bisection. The index must mirror the chain
 * exactly, so an ordered Add updates it and the other changes to the chain drop it, to be built
 * again when next needed.
 */
#include "core/ui_list.h"

#include "ui_list_index.h"

namespace {
// Shorter sorted lists are walked; longer ones get a position index.
constexpr int kIndexFrom = 64;
}  // namespace

// The neighbours and the list's ends are not touched here, so an element has to leave its list
// through Subtract before it is deleted on its own.
UI_ELEMENT::~UI_ELEMENT() {
    m_previous = nullptr;
    m_next = nullptr;
}

UI_LIST::UI_LIST() = default;

UI_LIST::UI_LIST(UI_COMPARE compare) : m_compare(compare) {}

UI_LIST::~UI_LIST() {
    UI_LIST::Destroy();
}

UI_LIST::UI_LIST(UI_LIST&& other) noexcept : m_compare(other.m_compare) {
    TakeChain(other);
}

UI_LIST& UI_LIST::operator=(UI_LIST&& other) noexcept {
    if (this != &other) {
        Destroy();
        m_compare = other.m_compare;
        TakeChain(other);
    }
    return *this;
}

// Overwrites this list's chain without freeing it, so the list must be empty beforehand; the move
// assignment calls Destroy for that. Each element's owner is set anew, which makes a move take
// time in proportion to the count.
void UI_LIST::TakeChain(UI_LIST& other) noexcept {
    m_first = other.m_first;
    m_last = other.m_last;
    m_current = other.m_current;
    m_count = other.m_count;
    for (UI_ELEMENT* e = m_first; e; e = e->m_next)
        e->m_owner = this;
    other.m_first = other.m_last = other.m_current = nullptr;
    other.m_count = 0;
    other.m_index.reset();
    m_index.reset();
}

void UI_LIST::Destroy() {
    UI_ELEMENT* element = m_first;
    while (element) {
        // The successor is read first, as the element is gone after the delete.
        UI_ELEMENT* next = element->m_next;
        element->m_owner = nullptr;
        delete element;
        element = next;
    }
    m_first = m_last = m_current = nullptr;
    m_count = 0;
    m_index.reset();
}

// A null after means the front of the chain. The index is left as it is, so callers have to drop
// it or record the new element there.
void UI_LIST::LinkAfter(UI_ELEMENT* after, UI_ELEMENT* element) {
    element->m_owner = this;
    element->m_previous = after;
    element->m_next = after ? after->m_next : m_first;
    if (element->m_next)
        element->m_next->m_previous = element;
    else
        m_last = element;
    if (after)
        after->m_next = element;
    else
        m_first = element;
    ++m_count;
}

// A null before appends. For the first element m_previous is null, which LinkAfter takes as the
// front.
void UI_LIST::LinkBefore(UI_ELEMENT* before, UI_ELEMENT* element) {
    LinkAfter(before ? before->m_previous : m_last, element);
}

// Equal to the last: behind it; equal to the first: in front of it; otherwise a
// bisection that compares about log2(n) times. Each probe is the middle of the
// interval from low to high rounded towards low (where two cursors walking
// towards each other from low and high meet), reached through the position
// index on long lists.
UI_ELEMENT* UI_LIST::OrderedPlace(UI_ELEMENT* element, int& position) {
    position = m_count - 1;
    // This test comes first so that elements arriving in order cost a single comparison each.
    if (m_compare(m_last, element) <= 0)
        return m_last;
    position = -1;
    if (m_compare(m_first, element) >= 0)
        return nullptr;
    if (!m_index && m_count >= kIndexFrom)
        m_index = std::make_unique<UiListIndex>(m_first);
    UI_ELEMENT* low = m_first;
    int lowPosition = 0;
    int length = m_count;  // elements from low to high inclusive
    // The new element belongs behind low throughout. Inserting 35 into 10 20 30 40 50: 30 is
    // smaller, so low moves to position 2 and length becomes 3; 40 is larger, so length becomes 2;
    // the middle is then low itself and the loop ends, with 35 going behind 30.
    while (length > 1) {
        const int offset = (length - 1) / 2;
        UI_ELEMENT* middle = low;
        if (m_index)
            middle = m_index->At(lowPosition + offset);
        else
            for (int i = 0; i < offset; ++i)
                middle = middle->m_next;
        const int result = m_compare(middle, element);
        if (result > 0) {
            length = offset + 1;
        } else if (result < 0 && middle != low) {
            low = middle;
            lowPosition += offset;
            length -= offset;
        } else {
            // Reached on an equal element, which the new one follows, or when the middle is low
            // and the interval cannot shrink further.
            low = middle;
            lowPosition += offset;
            break;
        }
    }
    position = lowPosition;
    return low;
}

UI_ELEMENT* UI_LIST::Add(UI_ELEMENT* element) {
    if (!m_first || !m_compare) {
        m_index.reset();
        LinkAfter(m_last, element);
        return element;
    }
    int position = 0;
    UI_ELEMENT* after = OrderedPlace(element, position);
    LinkAfter(after, element);
    // OrderedPlace gives the position of the element in front, or -1 for none, so the new one
    // stands one further on.
    if (m_index)
        m_index->Insert(position + 1, element);
    return element;
}

// The caller picks the place and the compare function is not asked, so on an ordered list the
// place has to fit the order that later bisections depend on.
UI_ELEMENT* UI_LIST::Add(UI_ELEMENT* before, UI_ELEMENT* element) {
    m_index.reset();
    if (!m_first)
        LinkAfter(nullptr, element);
    else
        LinkBefore(before, element);
    return element;
}

UI_LIST& UI_LIST::operator+(UI_ELEMENT* element) {
    Add(element);
    return *this;
}

UI_LIST& UI_LIST::operator-(UI_ELEMENT* element) {
    Subtract(element);
    return *this;
}

// Unlinks without deleting: the element is the caller's from then on. The result is its successor,
// so a loop can remove and go on; an element of another list comes back unchanged.
UI_ELEMENT* UI_LIST::Subtract(UI_ELEMENT* element) {
    if (!element)
        return nullptr;
    if (element->m_owner != this)
        return element;
    UI_ELEMENT* next = element->m_next;
    if (element->m_previous)
        element->m_previous->m_next = next;
    else
        m_first = next;
    if (next)
        next->m_previous = element->m_previous;
    else
        m_last = element->m_previous;
    if (m_current == element)
        m_current = nullptr;
    // The position index would still hold the element and count it.
    m_index.reset();
    element->m_previous = element->m_next = nullptr;
    element->m_owner = nullptr;
    --m_count;
    return next;
}

// An index past the end gives null, and a negative one gives the first element.
UI_ELEMENT* UI_LIST::Get(int index) const {
    UI_ELEMENT* element = m_first;
    for (int i = 0; element && i < index; ++i)
        element = element->m_next;
    return element;
}

UI_ELEMENT* UI_LIST::Get(UI_COMPARE match, void* key) const {
    return Get(match, nullptr, key);
}

UI_ELEMENT* UI_LIST::Get(UI_COMPARE match, UI_ELEMENT* start, void* key) const {
    // The current element is tried before the walk, wherever start lies, so a match there wins
    // over an earlier one.
    if (m_current && match(m_current, key) == 0)
        return m_current;
    for (UI_ELEMENT* element = start ? start : m_first; element; element = element->m_next)
        if (match(element, key) == 0)
            return element;
    return nullptr;
}

int UI_LIST::Index(const UI_ELEMENT* element) const {
    if (!element || element->m_owner != this)
        return -1;
    int index = 0;
    for (const UI_ELEMENT* e = m_first; e; e = e->m_next, ++index)
        if (e == element)
            return index;
    return -1;
}

// Takes the chain apart and adds the elements one by one. Equal elements can change order, because
// one equal to the first goes in front of it: 5a, 7, 5b ends as 5b, 5a, 7.
void UI_LIST::Sort() {
    if (!m_compare || !m_first)
        return;
    UI_ELEMENT* element = m_first;
    m_first = m_last = nullptr;
    m_count = 0;
    m_index.reset();
    while (element) {
        // Read before Add, which overwrites the element's links.
        UI_ELEMENT* next = element->m_next;
        Add(element);
        element = next;
    }
}
