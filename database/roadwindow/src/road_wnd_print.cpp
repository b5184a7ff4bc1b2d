// Printing the view on one page: being built.
#include "database/roadwindow/road_wnd.h"

void CRoadWnd::PrintButtonClick() {}
void CRoadWnd::StartPrint(CDC* printer, RECT printable) {
    m_printer = printer;
    m_printable = printable;
}
CPoint CRoadWnd::UserPrinter(double, double) const { return CPoint(0, 0); }
void CRoadWnd::PrintLine(int, int, CPoint, CPoint, CDC*) {}
void CRoadWnd::PrintText(const char*, CPoint, double, double, double, int, int) {}
void CRoadWnd::PrintTick(int, int, double, double, bool) {}
