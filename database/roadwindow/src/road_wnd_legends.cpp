// The legend of the view's pens in the shortcut bar: being built.
#include "database/roadwindow/road_wnd.h"

void CRoadWnd::CreateKeyDlg() {}
void CRoadWnd::CloseKeyDlg() {}
void CRoadWnd::SetSecLegend() {}
void CRoadWnd::SetVerLegend() {}
void CRoadWnd::SetEdgeLegend() {}
void CRoadWnd::SetPipeLegend() {}
