#pragma once
// The runners of the chainage and layer index dialogs that load values of
// the index module.

// The current and destination layers over the range.
int DisplayIXRangeDetailsDlg();
// The batch switch's interval and range.
int DisplayIXBatchSwitchDlg();
// The layer the batters are extracted from over the range.
int DisplayIXBatterDetailsDlg();
// The batch insertion's interval.
int DisplayIXBatchInsertDlg();
// "Chainage Range": 1 on OK with the two chainages entered in from and to
// (left as they were otherwise).
int DisplayChgRangeDlg(double* from, double* to);
