#include "tools/SheetInput.h"

#include "tools/CsvReader.h"
#include "tools/JsonSheetReader.h"
#include "tools/ParseGoogleSpreadsheet.h"
#include "tools/SheetError.h"
#include "tools/SheetRecords.h"

#include <nlohmann/json.hpp>

namespace VeskoLibrary::GoogleSheets {

namespace {

using nlohmann::json;

// The export read with its rows packed; a parse error, or a number out of range, is invalid JSON.
JsonSheetReader ReadJson(std::string text) {
    try {
        return JsonSheetReader(std::move(text));
    } catch (const json::exception& e) {
        throw SheetError("the file is not valid JSON: " + JsonErrorReason(e));
    }
}

PackedRows RowsOfSpreadSheet(JsonSheetReader& reader, const SheetInputOptions& options) {
    const json& document = reader.Document();
    const auto sheet = document.value("sheet", std::string());
    PackedRows rows = reader.TakeRows(document.at("values"));
    if (options.sheet && !sheet.empty() && sheet != *options.sheet)
        throw SheetError("the export holds the sheet " + Quoted(sheet) + ", not " + Quoted(*options.sheet));
    return rows;
}

PackedRows RowsOfTable(JsonSheetReader& reader, const SheetInputOptions& options) {
    const json& document = reader.Document();
    const auto table = document.get<JsonDataTable>();
    const std::size_t chosen = ChooseSheet(table, options.sheet);
    const json& sheet = document.at("sheets").at(chosen);
    if (!sheet.contains("values"))
        throw SheetError("the sheet " + Quoted(table.sheets[chosen].properties.title) +
                         " carries no \"values\" (its rows)");
    return reader.TakeRows(sheet.at("values"), chosen);
}

PackedRows RowsOfJson(JsonSheetReader reader, const SheetInputOptions& options) {
    const json& document = reader.Document();
    if (!document.is_object())
        throw SheetError(std::string("a JSON export must be an object, not ") + document.type_name());
    try {
        if (document.contains("values")) return RowsOfSpreadSheet(reader, options);
        if (document.contains("sheets")) return RowsOfTable(reader, options);
    } catch (const json::exception& e) {
        throw SheetError("the export does not have the expected shape: " + JsonErrorReason(e));
    }
    throw SheetError("a JSON export needs \"values\" (one sheet's rows) or \"sheets\" (a table of sheets)");
}

PackedRows RowsOfCsv(std::string text, const SheetInputOptions& options) {
    if (options.sheet) throw SheetError("a CSV file holds one sheet; --sheet applies to JSON exports");
    return PackCsv(std::move(text), options.delimiter);
}

// Whether text that is JSON holds an object: its first token, after the byte-order mark and the
// white space that the reader skips, opens one.
bool IsJsonObject(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\n\r");
    return first != std::string_view::npos && text[first] == '{';
}

} // namespace

// A guess takes the text as JSON only when it is a JSON object; it is checked before any row is
// packed over it, as CSV needs the text as it was.
PackedRows ReadSheetInput(std::string text, const SheetInputOptions& options) {
    if (options.format == SheetFormat::Csv) return RowsOfCsv(std::move(text), options);
    if (options.format == SheetFormat::Json) return RowsOfJson(ReadJson(std::move(text)), options);
    if (!json::accept(text) || !IsJsonObject(text)) return RowsOfCsv(std::move(text), options);
    return RowsOfJson(ReadJson(std::move(text)), options);
}

void ConvertSheetInput(std::string text, const SheetInputOptions& options, TextSink& out) {
    ParseGoogleSpreadsheet::Write(ReadSheetInput(std::move(text), options), out);
}

std::string ConvertSheetInput(std::string_view text, const SheetInputOptions& options) {
    StringSink out;
    ConvertSheetInput(std::string(text), options, out);
    return std::move(out.text);
}

} // namespace VeskoLibrary::GoogleSheets
