#pragma once

#include "tools/SheetRows.h"

#include <nlohmann/json.hpp>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace VeskoLibrary::GoogleSheets {

// A sheet's properties in a spreadsheet export.
struct JsonPropertiesSheetTable {
    std::string title; // the sheet's name
};

// One sheet of a spreadsheet export.
struct JsonSheetTable {
    JsonPropertiesSheetTable properties;
};

// The sheets of a spreadsheet export.
struct JsonDataTable {
    std::vector<JsonSheetTable> sheets;
};

// One sheet's rows in a spreadsheet export: what the converter takes.
struct JsonDataSpreadSheet {
    std::string sheet;
    SheetRows values;
};

// The rows of an export's "values": an array of rows, each an array of strings, a null cell being
// absent and a null row having no cells. Anything else is a SheetError naming the row and column.
SheetRows ReadSheetRows(const nlohmann::json& values);

// The sheet of the table to convert: the one named, or the only one when none is named. Throws
// SheetError, naming the sheets there are, otherwise.
std::size_t ChooseSheet(const JsonDataTable& table, const std::optional<std::string>& name);

// A sheet's name in double quotes, as messages show it.
std::string Quoted(const std::string& name);

// The JSON reader's message without its "[json.exception.kind.N] " prefix.
std::string JsonErrorReason(const nlohmann::json::exception& e);

void to_json(nlohmann::json& json, const JsonPropertiesSheetTable& value);
void from_json(const nlohmann::json& json, JsonPropertiesSheetTable& value);
void to_json(nlohmann::json& json, const JsonSheetTable& value);
void from_json(const nlohmann::json& json, JsonSheetTable& value);
void to_json(nlohmann::json& json, const JsonDataTable& value);
void from_json(const nlohmann::json& json, JsonDataTable& value);
void to_json(nlohmann::json& json, const JsonDataSpreadSheet& value);
void from_json(const nlohmann::json& json, JsonDataSpreadSheet& value);

} // namespace VeskoLibrary::GoogleSheets
