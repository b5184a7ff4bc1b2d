#pragma once
// The strings the point database holds without naming them: chains of
// points of one name joined by lines, as the GENIO export of the points
// traces them. A link used by a chain is marked at both its ends
// (link_marks.h), so that each line is written once an export and a point
// already met starts no second chain over the same lines.

#include <vector>

// Escape seen now or earlier in the command (the import record's flag,
// which stays set).
bool surveyMossEscaped();

// Every point's marks cleared, until Escape.
void surveyClearMossMarks();

// The chain through start: the links of each point taken in turn (own lines
// 0 to 7, then back references 0 to 15) to a point of exactly its name over
// a link not yet marked, walked from start to one end, then from start
// again to the other; the points of that second walk lead, the far end
// first. Escape stops the tracing. The chain has no length limit.
std::vector<unsigned> surveyTraceMossChain(unsigned start);
