#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace VeskoLibrary::GoogleSheets {

// A sheet that cannot be read or converted; the message names the row (and column) counted
// from 1, as a spreadsheet program shows them.
class SheetError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // "row R: what", with row counted from 0 in the data.
    static SheetError AtRow(std::size_t row, const std::string& what);
    // "row R, column C: what", with row and column counted from 0 in the data.
    static SheetError AtCell(std::size_t row, std::size_t column, const std::string& what);
};

} // namespace VeskoLibrary::GoogleSheets
