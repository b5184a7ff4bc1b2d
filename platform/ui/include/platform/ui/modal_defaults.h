#pragma once
// Whether the last modal interaction took its default for want of an answer
// (no screen, nothing queued), so a question can give its default answer the
// way an unanswered message box takes its default button.

bool uiLastAnswerDefaulted();
