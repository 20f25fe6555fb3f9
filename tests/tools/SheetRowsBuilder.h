#pragma once

#include "tools/SheetRows.h"

#include <initializer_list>

namespace SheetTests {

// Rows written as tables in tests; nullptr stands for an absent cell.
inline VeskoLibrary::GoogleSheets::SheetRows
Rows(std::initializer_list<std::initializer_list<const char*>> rows) {
    VeskoLibrary::GoogleSheets::SheetRows result;
    for (const auto& row : rows) {
        auto& cells = result.emplace_back();
        for (const char* cell : row)
            cells.push_back(cell ? VeskoLibrary::GoogleSheets::SheetCell(cell) : std::nullopt);
    }
    return result;
}

} // namespace SheetTests
