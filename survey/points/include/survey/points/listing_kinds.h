#pragma once
// What "Listing Details" chooses for an automatic listing: the listing kind
// and the sort key of the listing state.

inline constexpr int kListFileOrder = 1, kListSorted = 2;
inline constexpr int kSortByName = 1, kSortByX = 2, kSortByY = 3, kSortByHeight = 4;
