// The verbs of the data-item edits.

#include "cad/edit/data_item_edits.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"

namespace {

const tVerbRegistration kDataItemVerbs{
    {"EDITDATA", cadEditData},
    {"EDITDATABYATTRIB", cadEditDataByAttribute},
};

}  // namespace
