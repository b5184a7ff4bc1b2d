#pragma once
// Reading one registry string without opening handles, for the layer's own
// settings (the folders that drive letters stand for).

#include <optional>
#include <string>
#include <string_view>

#include "platform/win/registry.h"

// The value of type REG_SZ or REG_EXPAND_SZ (environment references expanded)
// of the key below root; nothing when missing or of another type.
std::optional<std::string> winRegistryString(HKEY root, std::string_view subKey, std::string_view valueName);
