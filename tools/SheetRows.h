#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VeskoLibrary::GoogleSheets {

// One cell of a sheet; an export may mark a cell as absent (null), which differs from empty text.
using SheetCell = std::optional<std::string>;
// One row of cells; rows may differ in length, and a row may have no cells.
using SheetRow = std::vector<SheetCell>;
using SheetRows = std::vector<SheetRow>;

} // namespace VeskoLibrary::GoogleSheets
