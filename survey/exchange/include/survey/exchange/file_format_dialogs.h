#pragma once
// The runners of the file conversion's dialogs, on the conversion's state
// (file_conversion_state.h), which OK changes; each 1 on OK, else 0.

// "File Format": the kinds of both sides.
int surveyFileFormatDialog();
// The side's details (side kConvertSource or kConvertDestination): its
// switch, item and delimiter read from [Tools] Source or Destination, then
// the fixed or the delimited details dialog; on OK the key stored again.
int surveyFileFormatDetails(int side, bool delimited);
// The side's columns read from [Tools] FixedSrce or FixedDest, then
// "ASCII Fixed Column Details".
int surveyFormatFixedDialog(int side);
// The side's fields read from [Tools] DelimSrce or DelimDest, then "ASCII
// Delimited Details".
int surveyFormatDelimDialog(int side);
