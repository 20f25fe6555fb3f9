#include "tools/SheetInput.h"

#include "tools/CsvReader.h"
#include "tools/ParseGoogleSpreadsheet.h"
#include "tools/SheetError.h"
#include "tools/SheetRecords.h"

#include <nlohmann/json.hpp>

namespace VeskoLibrary::GoogleSheets {

namespace {

using nlohmann::json;

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// The reader's message without its "[json.exception.kind.N] " prefix.
std::string ReasonOf(const json::exception& e) {
    const std::string what = e.what();
    const std::size_t end = what.starts_with("[json.exception.") ? what.find("] ") : std::string::npos;
    return end == std::string::npos ? what : what.substr(end + 2);
}

json ParseJson(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) { // a parse error, or a number out of range
        throw SheetError("the file is not valid JSON: " + ReasonOf(e));
    }
}

SheetRows RowsOfSpreadSheet(const json& document, const SheetInputOptions& options) {
    const auto sheet = document.get<JsonDataSpreadSheet>();
    if (options.sheet && !sheet.sheet.empty() && sheet.sheet != *options.sheet)
        throw SheetError("the export holds the sheet " + Quoted(sheet.sheet) + ", not " +
                         Quoted(*options.sheet));
    return sheet.values;
}

std::string TitlesOf(const JsonDataTable& table) {
    std::string titles;
    for (const auto& sheet : table.sheets)
        titles += (titles.empty() ? "" : ", ") + Quoted(sheet.properties.title);
    return titles;
}

std::size_t ChooseSheet(const JsonDataTable& table, const SheetInputOptions& options) {
    if (table.sheets.empty()) throw SheetError("the export's \"sheets\" list is empty");
    if (!options.sheet) {
        if (table.sheets.size() == 1) return 0;
        throw SheetError("the export holds several sheets (" + TitlesOf(table) +
                         "); choose one with --sheet");
    }
    for (std::size_t i = 0; i < table.sheets.size(); ++i)
        if (table.sheets[i].properties.title == *options.sheet) return i;
    throw SheetError("the export has no sheet " + Quoted(*options.sheet) + "; it holds " + TitlesOf(table));
}

SheetRows RowsOfTable(const json& document, const SheetInputOptions& options) {
    const auto table = document.get<JsonDataTable>();
    const std::size_t chosen = ChooseSheet(table, options);
    const json& sheet = document.at("sheets").at(chosen);
    if (!sheet.contains("values"))
        throw SheetError("the sheet " + Quoted(table.sheets[chosen].properties.title) +
                         " carries no \"values\" (its rows)");
    return ReadSheetRows(sheet.at("values"));
}

SheetRows RowsOfJson(const json& document, const SheetInputOptions& options) {
    if (!document.is_object())
        throw SheetError(std::string("a JSON export must be an object, not ") + document.type_name());
    try {
        if (document.contains("values")) return RowsOfSpreadSheet(document, options);
        if (document.contains("sheets")) return RowsOfTable(document, options);
    } catch (const json::exception& e) {
        throw SheetError("the export does not have the expected shape: " + ReasonOf(e));
    }
    throw SheetError("a JSON export needs \"values\" (one sheet's rows) or \"sheets\" (a table of sheets)");
}

PackedRows RowsOfCsv(std::string text, const SheetInputOptions& options) {
    if (options.sheet) throw SheetError("a CSV file holds one sheet; --sheet applies to JSON exports");
    return PackCsv(std::move(text), options.delimiter);
}

} // namespace

PackedRows ReadSheetInput(std::string text, const SheetInputOptions& options) {
    if (options.format == SheetFormat::Csv) return RowsOfCsv(std::move(text), options);
    if (options.format == SheetFormat::Json) return Pack(RowsOfJson(ParseJson(text), options));
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return RowsOfCsv(std::move(text), options);
    return Pack(RowsOfJson(document, options));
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
