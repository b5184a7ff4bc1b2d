#pragma once
// The runners of the vertical alignment's own dialogs, beside them since
// they show the vertical edit state.

// "Carriageway Details": 1 on OK, the side chosen then the one the vertical
// commands edit (verticalState().activeSide); 0 and the side kept on Cancel.
int DisplayCarriageWayDlg();
// "Road Design Criteria" on the project's design settings and the road's
// curve shape (and the horizontal design speed it had): 1 on OK.
int DisplayVerDesignDlg();
