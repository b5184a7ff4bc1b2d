#pragma once
// The road's strings follow its alignment: rebuilt after the alignment is
// saved and as its sheet closes, when the road generates strings ([RoadOutput]
// Road<n> field 1). The strings folder, a later one, sets the rebuilds when
// the library loads; without them nothing is rebuilt.

class INI_LIST;

using AlignmentStringsRebuild = void (*)(INI_LIST& design);
void horSetStringsRebuilds(AlignmentStringsRebuild afterSave, AlignmentStringsRebuild afterSheetClose);

// Each with the road's files opened around it.
void horStringsAfterSave();
void horStringsAfterSheetClose();
