/*
 * Words the errors that point at a place in the sheet, adding 1 to the 0-based indexes: row 0,
 * column 2 reads "row 1, column 3".
 */
#include "tools/SheetError.h"

namespace VeskoLibrary::GoogleSheets {

SheetError SheetError::AtRow(std::size_t row, const std::string& what) {
    return SheetError("row " + std::to_string(row + 1) + ": " + what);
}

SheetError SheetError::AtCell(std::size_t row, std::size_t column, const std::string& what) {
    return SheetError("row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ": " +
                      what);
}

} // namespace VeskoLibrary::GoogleSheets
