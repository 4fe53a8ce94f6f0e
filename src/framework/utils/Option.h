#pragma once

#include <optional>

namespace HVUtils {

/// What a selector's mapping returns: a value, or none to have the search go on.
template <class T>
using Option = std::optional<T>;

} // namespace HVUtils
