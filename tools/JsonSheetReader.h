#pragma once

#include "tools/PackedRows.h"
#include "tools/SheetError.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace VeskoLibrary::GoogleSheets {

// A JSON export read without holding its document: the rows of every "values" (the export's own, or
// each sheet's in a table of sheets) are packed over the text as the reader passes them, and what
// else the converter reads (the sheet names) stays as JSON, each "values" array of it left empty.
class JsonSheetReader {
public:
    // Reads the text; throws nlohmann::json::exception for text that is not JSON.
    explicit JsonSheetReader(std::string text);

    // The document with its rows taken out, and with nothing the converter does not read.
    const nlohmann::json& Document() const { return _document; }

    // The rows of the document's "values" (at), or of the values of its sheet number `sheet`.
    // Throws SheetError for values that are not rows of text cells, as ReadSheetRows does.
    PackedRows TakeRows(const nlohmann::json& values);
    PackedRows TakeRows(const nlohmann::json& values, std::size_t sheet);

    // Where one "values" array's rows lie among the rows packed, and its first fault of shape.
    struct Values {
        std::size_t from = 0;
        std::size_t to = 0;
        std::optional<SheetError> error;
    };

private:
    PackedRows TakeRows(const nlohmann::json& values, const std::optional<Values>& read);

    nlohmann::json _document;
    std::optional<PackedRows> _rows;
    std::optional<Values> _exportValues;
    std::vector<std::optional<Values>> _sheetValues;
};

} // namespace VeskoLibrary::GoogleSheets
