// The converter as it was first written, on whole documents and whole texts in memory: the sheet
// fuzzer's reference, which the converter's packed rows and piece-by-piece writing must match to the
// byte, errors included.
#include "fuzz/SheetReference.h"

#include "tools/CsvReader.h"
#include "tools/JsonText.h"
#include "tools/ParseGoogleSpreadsheet.h"
#include "tools/SheetError.h"
#include "tools/SheetLayout.h"
#include "tools/SheetRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace SheetReference {

namespace {

using namespace VeskoLibrary::GoogleSheets;
using nlohmann::json;

using Kind = ParseGoogleSpreadsheet::TypeTitle;
using TypeTitle = Kind;
constexpr const char* NullValue = "{NULL}";
constexpr std::size_t MaxNesting = ParseGoogleSpreadsheet::MaxNesting;

// text with every occurrence of part taken out, left to right, without looking again at the result.
std::string RemoveAll(const std::string& text, std::string_view part) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, from)) {
        result.append(text, from, at - from);
        from = at + part.size();
    }
    result.append(text, from);
    return result;
}

// Text as a JSON string (cells are checked to be UTF-8 before they get here).
void AppendQuoted(std::string& out, std::string_view text) {
    out += nlohmann::json(text).dump();
}

// The comma after the last member; an empty object or array has none to drop.
void EraseLastComma(std::string& text) {
    if (text.ends_with(",\n")) text.erase(text.size() - 2, 1);
}

// The comma and line break after the last element, when there is one.
void EraseLastSeparator(std::string& text) {
    if (text.ends_with(",\n")) text.erase(text.size() - 2);
}

bool HasCells(const SheetRow& row) {
    return !row.empty();
}

// A value cell: empty text where the row is too short or the cell is absent.
std::string_view ValueAt(const SheetRow& row, std::size_t column) {
    if (column >= row.size() || !row[column]) return {};
    return *row[column];
}

// Class texts grouped by name, in the order in which each name first appeared.
class ClassTexts {
public:
    void Add(const std::string& name, std::string text) {
        const auto [found, added] = _index.try_emplace(name, _entries.size());
        if (added) _entries.emplace_back(name, std::vector<std::string>{});
        _entries[found->second].second.push_back(std::move(text));
    }

    // One text under its name; several as the array "List<name>".
    void AppendTo(std::string& out) const {
        for (const auto& [name, texts] : _entries) {
            if (texts.size() == 1) {
                AppendQuoted(out, name);
                out += ":\n" + texts.front();
                continue;
            }
            AppendQuoted(out, "List" + name);
            out += ":[\n";
            for (const auto& text : texts) out += text;
            EraseLastComma(out);
            out += "],\n";
        }
    }

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> _entries;
    std::unordered_map<std::string, std::size_t> _index;
};

std::string ClassName(const std::string& cell) {
    return RemoveAll(RemoveAll(cell, "{Class_"), "}");
}
std::string ClassInName(const std::string& cell) {
    return RemoveAll(RemoveAll(cell, "{ClassIn_"), "}");
}
std::string ListKey(const std::string& cell) {
    return RemoveAll(RemoveAll(RemoveAll(cell, "{"), "}"), "_");
}
std::string FieldName(const std::string& cell) {
    return RemoveAll(cell, "_");
}

bool IsBlockTag(Kind kind) {
    return kind == Kind::Class || kind == Kind::ClassIn || kind == Kind::List || kind == Kind::End;
}

std::string ParseClass(SheetRows& data, std::size_t row, std::size_t depth);
std::string ParseList(SheetRows& data, std::size_t row, std::size_t cell);
TypeTitle GetTypeTitle(const std::string& data);
void CheckCells(const SheetRows& data);

std::optional<std::string> Parse(SheetRows* data) {
    if (data == nullptr) return std::nullopt;
    CheckCells(*data);
    std::string out = "{\n";
    ClassTexts classes;
    for (std::size_t row = 0; row < data->size(); ++row) {
        if (!HasCells((*data)[row])) continue;
        const std::string& first = *(*data)[row][0];
        switch (GetTypeTitle(first)) {
        case TypeTitle::Class: {
            const std::string name = ClassName(first);
            classes.Add(name, ParseClass(*data, row, 0));
            break;
        }
        case TypeTitle::List:
            out += ParseList(*data, row, 0);
            break;
        case TypeTitle::End:
            // The classes consume their own closing rows, so this one closes nothing: a sheet
            // edited out of shape, whose output would not say so.
            throw SheetError::AtRow(row, "{END} closes no class: no class is open here");
        default:
            break;
        }
    }
    classes.AppendTo(out);
    EraseLastComma(out);
    out += "}\n";
    return out;
}

std::string ParseClass(SheetRows& data, std::size_t row, std::size_t depth) {
    if (depth > MaxNesting)
        throw SheetError::AtRow(row, "classes nest more than " + std::to_string(MaxNesting) + " deep");
    std::string text = "{\n";
    ClassTexts nested;
    data[row][0] = NullValue;
    const std::size_t columns = data[row].size();
    if (columns > 1 && row + 1 >= data.size())
        throw SheetError::AtRow(row, "the class header is on the last row, so its fields have no value row");
    for (std::size_t i = 1; i < columns; ++i) {
        if (!data[row][i]) throw SheetError::AtCell(row, i, "the class header's field name is absent (null)");
        AppendQuoted(text, FieldName(*data[row][i]));
        text += ':';
        AppendQuoted(text, ValueAt(data[row + 1], i));
        text += ",\n";
    }
    for (std::size_t i = row + 1; i < data.size(); ++i) {
        if (!HasCells(data[i])) continue;
        const std::string& first = *data[i][0];
        const TypeTitle kind = GetTypeTitle(first);
        if (kind == TypeTitle::Class) break;
        if (kind == TypeTitle::End) {
            data[i][0] = NullValue;
            break;
        }
        if (kind == TypeTitle::ClassIn) {
            const std::string name = ClassInName(first);
            nested.Add(name, ParseClass(data, i, depth + 1));
        } else if (kind == TypeTitle::List) {
            text += ParseList(data, i, 0);
        }
    }
    nested.AppendTo(text);
    EraseLastComma(text);
    text += "},\n";
    return text;
}

std::string ParseList(SheetRows& data, std::size_t row, std::size_t cell) {
    std::string text;
    AppendQuoted(text, ListKey(*data[row][0]));
    text += ":[\n";
    data[row][0] = NullValue;
    std::vector<std::string> columns;
    for (std::size_t i = cell + 1; i < data[row].size() && data[row][i] && !data[row][i]->empty(); ++i)
        columns.push_back(FieldName(*data[row][i]));
    for (std::size_t r = row + 1; r < data.size(); ++r) {
        if (!HasCells(data[r])) continue;
        text += "{\n";
        if (IsBlockTag(GetTypeTitle(*data[r][0]))) {
            // The tag row is left for the caller; drop the element just opened.
            text.erase(text.size() - 2);
            EraseLastSeparator(text);
            text += "],\n";
            return text;
        }
        for (std::size_t j = 1; j <= columns.size(); ++j) {
            AppendQuoted(text, columns[j - 1]);
            text += ':';
            AppendQuoted(text, ValueAt(data[r], j));
            text += ",\n";
        }
        EraseLastComma(text);
        text += "},\n";
    }
    EraseLastSeparator(text);
    text += "],\n";
    return text;
}

TypeTitle GetTypeTitle(const std::string& data) {
    return KindOfCell(data);
}

// Every tag test reads a row's first cell, and the output must be JSON, so both are checked first.
void CheckCells(const SheetRows& data) {
    for (std::size_t row = 0; row < data.size(); ++row) {
        if (HasCells(data[row]) && !data[row][0])
            throw SheetError::AtCell(row, 0, "the first cell of a row cannot be absent (null)");
        for (std::size_t column = 0; column < data[row].size(); ++column)
            if (data[row][column] && !IsValidUtf8(*data[row][column]))
                throw SheetError::AtCell(row, column, "the cell is not UTF-8 text");
    }
}


std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

json ParseJson(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) { // a parse error, or a number out of range
        throw SheetError("the file is not valid JSON: " + JsonErrorReason(e));
    }
}

SheetRows RowsOfSpreadSheet(const json& document, const SheetInputOptions& options) {
    const auto sheet = document.get<JsonDataSpreadSheet>();
    if (options.sheet && !sheet.sheet.empty() && sheet.sheet != *options.sheet)
        throw SheetError("the export holds the sheet " + Quoted(sheet.sheet) + ", not " +
                         Quoted(*options.sheet));
    return sheet.values;
}

SheetRows RowsOfTable(const json& document, const SheetInputOptions& options) {
    const auto table = document.get<JsonDataTable>();
    const std::size_t chosen = ChooseSheet(table, options.sheet);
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
        throw SheetError("the export does not have the expected shape: " + JsonErrorReason(e));
    }
    throw SheetError("a JSON export needs \"values\" (one sheet's rows) or \"sheets\" (a table of sheets)");
}

// A spreadsheet export leaves out empty cells at the end of a row and empty rows at the end.
SheetRows RowsOfCsv(std::string_view text, const SheetInputOptions& options) {
    if (options.sheet) throw SheetError("a CSV file holds one sheet; --sheet applies to JSON exports");
    SheetRows rows;
    for (auto& cells : ReadCsv(text, options.delimiter)) {
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        rows.emplace_back(std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

SheetRows ReadSheetInput(std::string_view text, const SheetInputOptions& options) {
    if (options.format == SheetFormat::Csv) return RowsOfCsv(text, options);
    if (options.format == SheetFormat::Json) return RowsOfJson(ParseJson(text), options);
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return RowsOfCsv(text, options);
    return RowsOfJson(document, options);
}

} // namespace

std::string Convert(std::string_view text, const SheetInputOptions& options) {
    SheetRows rows = ReadSheetInput(text, options);
    return *Parse(&rows);
}

} // namespace SheetReference
