#pragma once
// SURVEYREMOVEDUPLICATE: the points that repeat another point's position on
// a surface of it (and its height, when asked), within a fence and passing
// the filter when asked, found by the point database and removed, each
// listed, their lines handed to the point they repeat when asked.

void surveyPointRemoveDuplicates();
