#pragma once
// Old outlet lines given the current kind names, in a list whose sections
// the caller has found already.

namespace swmmsync {

class ListSections;

void CurrentOutletSyntax(ListSections& sections);

}  // namespace swmmsync
