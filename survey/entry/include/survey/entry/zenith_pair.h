#pragma once
// The vertical angle of a zenith observed on both faces, as the heighting
// dialogs reduce it.

// faceLeft (radians) becomes the vertical angle: from the zenith booked
// alone in faceLeft when faceRight is 0 (not observed), else from the pair's
// mean once its misclosure |faceLeft + faceRight - 2 pi| lies within
// rejectionLimit. A zenith past half a turn (a face-right reading booked
// alone, or the faces in each other's columns) is taken as face right.
// 0 with "Rejection limit exceeded" shown and faceLeft unchanged when the
// pair's misclosure is too large; else 1.
int surveyReduceZenithPair(double& faceLeft, double faceRight, double rejectionLimit);
