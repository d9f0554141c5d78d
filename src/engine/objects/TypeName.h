// C++ types as error messages name them.
#pragma once

#include <string>
#include <typeinfo>

namespace marvoni {

/// Without its namespaces.
std::string plainName(const std::type_info& type);

} // namespace marvoni
