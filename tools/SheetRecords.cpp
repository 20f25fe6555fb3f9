/*
 * Maps a spreadsheet export between nlohmann::json values and plain structs. The library finds the
 * to_json and from_json functions by argument type, so converting a table also converts its sheets
 * and their properties. Missing members become empty values, while a member of the wrong type
 * raises the library's own exception. Rows go through ReadSheetRows instead, which checks them
 * cell by cell and throws SheetError.
 */
#include "tools/SheetRecords.h"

#include "tools/SheetError.h"

namespace VeskoLibrary::GoogleSheets {

namespace {

SheetRow ReadSheetRow(const nlohmann::json& cells, std::size_t row) {
    // A null row still takes its place in the result, so later rows keep their numbers.
    if (cells.is_null()) return {};
    if (!cells.is_array())
        throw SheetError::AtRow(row,
                                std::string("a row must be an array of cells, not ") + cells.type_name());
    SheetRow result;
    result.reserve(cells.size());
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const auto& cell = cells[column];
        if (cell.is_null()) {
            result.emplace_back();
        } else if (cell.is_string()) {
            result.emplace_back(cell.get<std::string>());
        } else {
            // Numbers and booleans are refused, not turned into text: "12" passes, 12 does not.
            throw SheetError::AtCell(row, column,
                                     std::string("a cell must be text or null, not ") + cell.type_name());
        }
    }
    return result;
}

nlohmann::json WriteSheetRows(const SheetRows& rows) {
    // Starts as an array because a default json is null, and a sheet without rows would then be
    // written as null.
    auto result = nlohmann::json::array();
    for (const auto& row : rows) {
        auto cells = nlohmann::json::array();
        for (const auto& cell : row) cells.push_back(cell ? nlohmann::json(*cell) : nlohmann::json());
        result.push_back(std::move(cells));
    }
    return result;
}

std::string TitlesOf(const JsonDataTable& table) {
    std::string titles;
    for (const auto& sheet : table.sheets)
        titles += (titles.empty() ? "" : ", ") + Quoted(sheet.properties.title);
    return titles;
}

} // namespace

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// The result is an index, so the caller can find the same entry in the JSON document, where the
// rows are. Of two sheets with one title, the first is taken.
std::size_t ChooseSheet(const JsonDataTable& table, const std::optional<std::string>& name) {
    if (table.sheets.empty()) throw SheetError("the export's \"sheets\" list is empty");
    if (!name) {
        if (table.sheets.size() == 1) return 0;
        throw SheetError("the export holds several sheets (" + TitlesOf(table) + "); choose one with --sheet");
    }
    for (std::size_t i = 0; i < table.sheets.size(); ++i)
        if (table.sheets[i].properties.title == *name) return i;
    throw SheetError("the export has no sheet " + Quoted(*name) + "; it holds " + TitlesOf(table));
}

std::string JsonErrorReason(const nlohmann::json::exception& e) {
    const std::string what = e.what();
    // "[json.exception.type_error.302] type must be string" becomes "type must be string"; a
    // message without the prefix comes back whole.
    const std::size_t end = what.starts_with("[json.exception.") ? what.find("] ") : std::string::npos;
    return end == std::string::npos ? what : what.substr(end + 2);
}

SheetRows ReadSheetRows(const nlohmann::json& values) {
    if (values.is_null()) return {};
    if (!values.is_array())
        throw SheetError(std::string("\"values\" must be an array of rows, not ") + values.type_name());
    SheetRows rows;
    rows.reserve(values.size());
    for (std::size_t row = 0; row < values.size(); ++row) rows.push_back(ReadSheetRow(values[row], row));
    return rows;
}

void to_json(nlohmann::json& json, const JsonPropertiesSheetTable& value) {
    // The double braces build an object with one member: the library reads a pair that starts with
    // a string as key and value.
    json = {{"title", value.title}};
}

void from_json(const nlohmann::json& json, JsonPropertiesSheetTable& value) {
    value.title = json.value("title", std::string());
}

void to_json(nlohmann::json& json, const JsonSheetTable& value) {
    json = {{"properties", value.properties}};
}

void from_json(const nlohmann::json& json, JsonSheetTable& value) {
    value.properties = json.value("properties", JsonPropertiesSheetTable{});
}

void to_json(nlohmann::json& json, const JsonDataTable& value) {
    json = {{"sheets", value.sheets}};
}

void from_json(const nlohmann::json& json, JsonDataTable& value) {
    value.sheets = json.value("sheets", std::vector<JsonSheetTable>{});
}

void to_json(nlohmann::json& json, const JsonDataSpreadSheet& value) {
    json = {{"sheet", value.sheet}, {"values", WriteSheetRows(value.values)}};
}

void from_json(const nlohmann::json& json, JsonDataSpreadSheet& value) {
    value.sheet = json.value("sheet", std::string());
    // Uses ReadSheetRows, not the library's own conversion, so that a bad cell is reported with
    // its row and column.
    value.values = json.contains("values") ? ReadSheetRows(json.at("values")) : SheetRows{};
}

} // namespace VeskoLibrary::GoogleSheets
