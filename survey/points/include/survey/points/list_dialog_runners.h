#pragma once
// The runners of the listings' dialogs, over the main frame. The dialogs
// write the listing state themselves.

// "Listing Details"; 1 on OK.
int surveySortDetailsDialog();
// "Manual Listing" until it is cancelled; 0.
int surveyManualListDialog();
