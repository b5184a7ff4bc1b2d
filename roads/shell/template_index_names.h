#pragma once
// The template names the template boxes offer: the third fields of the
// current road's template index in the design file, up to its first empty
// line or the next section, each cut to a template name's length.

#include <string>
#include <vector>

std::vector<std::string> roadIndexedTemplateNames();
