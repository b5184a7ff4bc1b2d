// The verbs of text attributes and of the selection's text and property filters.

#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/style/text_attributes.h"

namespace {

const tVerbRegistration kTextAttributeVerbs{
    {"PICKTXTP", cadPickTextParameters},        {"WTEXTPARM", cadWriteTextParameters},
    {"TEXTSTYLEAPPLY", cadTextStyleApply},      {"SELECTTEXTDEF", cadSelectTextFilter},
    {"SELECTPROPDEF", cadSelectPropertyFilter}, {"TESTPRECIS", cadFontPrecisionCommand},
};

}  // namespace
