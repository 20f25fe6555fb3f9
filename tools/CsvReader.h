#pragma once

#include "tools/PackedRows.h"

#include <string>
#include <string_view>
#include <vector>

namespace VeskoLibrary::GoogleSheets {

// Reads CSV text as a spreadsheet program saves it: cells split by the delimiter, a cell that begins
// with a double quote runs to the closing quote and may hold delimiters, line breaks and doubled
// quotes; rows end with LF, CRLF or CR; a leading UTF-8 byte-order mark is skipped. A CRLF inside a
// quoted cell becomes LF, as a spreadsheet keeps it. Throws SheetError, naming the row and column,
// for a quoted cell that is never closed or that has text after its closing quote.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text, char delimiter = ',');

// The same rows packed over the text itself, without their trailing empty cells and rows, as a
// spreadsheet export leaves them out: the text's memory is all the rows take.
PackedRows PackCsv(std::string text, char delimiter = ',');

} // namespace VeskoLibrary::GoogleSheets
