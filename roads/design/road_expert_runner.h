#pragma once
// The Road Expert dialog's runner, for the design sequence.

// Shows the dialog over the main frame for a run ending before step end,
// the road opened first when no command has opened it yet.
// OK stores the chosen steps and their dialogs in the project, sets end to
// the step the chosen ones end before and gives true; Cancel gives false
// and changes nothing.
bool DisplayRoadAutoDesignDlg(int& end);
