#pragma once
// The control network reduction, bound to the command word
// SURVEYCONTROLREDUCE: the open control network book adjusted by least
// squares, its results listed, stored on request and their error ellipses
// shown on the CAD window until Esc.

// The command: "No fieldbook loaded" without a book, else surveyControlAdjust.
void surveyReduceControl();
// The reduction of the open book, which it only reads.
void surveyControlAdjust();
