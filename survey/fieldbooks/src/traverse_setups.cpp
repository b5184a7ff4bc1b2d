/*
 * Walks the book from row 1 to its first empty row, noting where the set-ups stand and which
 * special codes occur, and judges whether their number suits a traverse. Rows below an empty one
 * are never seen.
 */
#include <algorithm>
#include <climits>
#include <string>

#include "core/messages.h"
#include "survey/fieldbooks/traverse_book.h"
#include "survey/fieldbooks/traverse_row.h"

TraverseSetups surveyTraverseFindSetups() {
    TraverseSetups setups;
    // Starts at the largest int so that the first set-up found becomes the minimum; without a
    // set-up it stays there.
    setups.firstRow = INT_MAX;
    TraverseRow row;
    int r = 1;
    for (; surveyTraverseReadRow(row, r) != 0; ++r) {
        if (row.code == '%')
            setups.outsideOrientation = true;
        if (row.code == 'n')
            setups.network = true;
        if (row.code != '{')
            continue;
        setups.rows.push_back(r);
        setups.firstRow = std::min(setups.firstRow, r);
        setups.lastRow = std::max(setups.lastRow, r);
    }
    // The stopping row closes the table, so each set-up's rows end just before the next entry:
    // set-ups at 2 and 4 with row 6 empty give 2, 4, 6.
    setups.rows.push_back(r);
    setups.endRow = r;
    return setups;
}

bool surveyTraverseSetupsUsable(const TraverseSetups& setups) {
    const int count = setups.Count();
    std::string refusal;
    if (count == 0)
        refusal = "No set-up in fieldbook";
    else if (count < 2)
        refusal = "A traverse needs at least two set-ups; the fieldbook holds one";
    else if (count > kTraverseMaxSetups)
        refusal = "Too many set-ups in fieldbook: " + std::to_string(count) + " (at most " +
                  std::to_string(kTraverseMaxSetups) + ")";
    if (refusal.empty())
        return true;
    // The user is told here, so a caller only has to stop when it gets false.
    ErrorMessage(refusal.c_str(), surveyFieldBookOwner());
    return false;
}
