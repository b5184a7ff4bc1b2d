#pragma once
// The runners of the setting-out dialogs: each loads the construction
// module's values its dialog shows ([SetOut] unless said), shows it and
// answers 1 on OK.

// The layer to check and the one to compare against over the range.
int DisplayBTRangeDetailsDlg();
// The profile board's offset and the boning distance.
int DisplayBTProfileDetailsDlg();
// Poles at a distance from the centre line: targets, offsets, layer
// deduction, listing and boning distance.
int DisplayBTPoleCLDetailsDlg();
// Poles relative to the edges: the origin and its points as well.
int DisplayBTPoleRelativeDetailsDlg();
// The layer deduction of the full layer check; the dialog fills the six
// layer depths (millimetres) and the ten offsets.
int DisplayBTFullCheckDlg(double* layerDepths, double* offsets);
// The level and layer tolerances of the tolerance check; the dialog fills
// the six offsets.
int DisplayBTTolerateCheckDlg(double* offsets);
