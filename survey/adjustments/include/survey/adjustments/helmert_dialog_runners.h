#pragma once
// The runners of the Helmert transformation's dialogs, each 1 on OK and 0
// with nothing handed back otherwise.

// "Helmert Transform Parameters" on the parameters kept from the last time;
// on OK *transform is a transformation of the parameters typed (the caller
// frees it). 0 with it null after Cancel or when it could not be made.
int surveyTranParamDialog(void** transform);
// "Common Points" adding pairs to transform's fit; on OK oldPoints holds the
// pairs' old-system points in list order (at most capacity) and the
// transformation state their count.
int surveyTransformCommonPointsDialog(void* transform, unsigned* oldPoints, int capacity);
// "Scale & Swing" showing the fit's scale and swing from the transformation state.
int surveyTransformSwingDialog();
