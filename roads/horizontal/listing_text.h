#pragma once
// What the alignment's review listings share: angles as degrees, minutes
// and seconds, the axis letters of the headings and Escape.

#include <string>

// Whole degrees (width characters wide), the DMS separator, two-digit
// minutes, the separator, two-digit seconds; 60 seconds carried upward.
std::string ListedDms(double radians, int width);
// The axis letters as the sheet headings show them; a blank for none.
char ListedFirstAxis();
char ListedSecondAxis();
// Escape pressed, kept in the module's Escape flag; the waiting messages run
// as the caller's CPacedMessagePolls lets them.
bool ListingEscaped();
