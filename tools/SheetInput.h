#pragma once

#include "tools/PackedRows.h"
#include "tools/TextSink.h"

#include <optional>
#include <string>
#include <string_view>

namespace VeskoLibrary::GoogleSheets {

enum class SheetFormat {
    Guess, // JSON when the text is a JSON object, else CSV
    Json,  // a JsonDataSpreadSheet, or a JsonDataTable whose sheets carry their "values"
    Csv,
};

struct SheetInputOptions {
    SheetFormat format = SheetFormat::Guess;
    std::optional<std::string> sheet; // the sheet to take from a JsonDataTable (or to expect)
    char delimiter = ',';             // CSV only
};

// The rows of the one sheet that text holds, in the form of a spreadsheet export: a CSV row loses
// its trailing empty cells (a row of empty cells has none) and the sheet its trailing empty rows.
// The text is taken over: a CSV file's rows are packed in its own memory. Throws SheetError for text
// that holds no such sheet.
PackedRows ReadSheetInput(std::string text, const SheetInputOptions& options);

// Writes the JSON text of the sheet that text holds to out; throws SheetError, before writing
// anything, when it cannot be converted.
void ConvertSheetInput(std::string text, const SheetInputOptions& options, TextSink& out);

// The JSON text of the sheet that text holds; throws SheetError when it cannot be converted.
std::string ConvertSheetInput(std::string_view text, const SheetInputOptions& options);

} // namespace VeskoLibrary::GoogleSheets
