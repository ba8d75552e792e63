#pragma once
// The four cells of a row of the report and invoice grids.
#include <array>
#include <string>

namespace scale {

using Cells = std::array<std::string, 4>;

}  // namespace scale
