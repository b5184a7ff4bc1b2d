#pragma once
// The decimals of the site's height and chainage labels (project [Terrain]
// LabelDecimals), bounded: more only pad a label, and a damaged count in the
// millions would stall the repaint formatting each one.

int SiteLabelDecimals();
// A label's decimals as read from any setting, within the same bound.
int SiteBoundedDecimals(int decimals);
