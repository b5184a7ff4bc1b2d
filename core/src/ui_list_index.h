#pragma once
// Positions of a sorted list's elements, so that the bisection of the ordered
// insertion reaches its probes without walking the chain: blocks of element
// pointers in chain order, found by their sizes.

#include <vector>

class UI_ELEMENT;

class UiListIndex {
public:
    // Indexes the chain from first on.
    explicit UiListIndex(UI_ELEMENT* first);
    // The element at a 0-based position inside the list.
    UI_ELEMENT* At(int position) const;
    // Records element as the one now at position (0 to the count).
    void Insert(int position, UI_ELEMENT* element);

private:
    std::vector<std::vector<UI_ELEMENT*>> m_blocks;
};
