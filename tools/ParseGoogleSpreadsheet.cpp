#include "tools/ParseGoogleSpreadsheet.h"

#include "tools/SheetLayout.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace VeskoLibrary::GoogleSheets {

namespace {

// Writes the blocks found by LayOut. Members of an object or an array are joined by ",\n"; an
// object with members and an array of classes close on a line of their own, an array of list
// elements right after its last element.
class SheetWriter {
public:
    SheetWriter(const PackedRows& rows, TextSink& out) : _rows(rows), _out(out) {}

    void WriteSheet(const ClassBlock& sheet) {
        WriteClass(sheet);
        _out.Write("\n");
    }

private:
    // Text as a JSON string (cells are checked to be UTF-8 before they get here).
    void Quoted(std::string_view text) { _out.Write(nlohmann::json(text).dump()); }

    void Separate(bool& any) {
        if (any) _out.Write(",\n");
        any = true;
    }

    // The members of a class (or of the sheet): its fields, its lists, its classes; whether there
    // were any.
    bool WriteMembers(const ClassBlock& block) {
        bool any = false;
        if (block.header != ClassBlock::NoHeader) WriteFields(block.header, any);
        for (const auto& list : block.lists) {
            Separate(any);
            WriteList(list);
        }
        for (const auto& group : block.classes) {
            Separate(any);
            WriteGroup(group);
        }
        return any;
    }

    void WriteFields(std::size_t header, bool& any) {
        std::vector<SheetCellView> names;
        _rows.CellsOf(header, names);
        if (names.size() <= 1) return; // a header without fields may stand on the last row
        std::vector<SheetCellView> values;
        _rows.CellsOf(header + 1, values);
        for (std::size_t i = 1; i < names.size(); ++i) {
            Separate(any);
            Field(FieldName(names[i].value_or("")), ValueAt(values, i));
        }
    }

    void Field(std::string_view name, std::string_view value) {
        Quoted(name);
        _out.Write(":");
        Quoted(value);
    }

    void WriteClass(const ClassBlock& block) {
        _out.Write("{\n");
        const bool any = WriteMembers(block);
        _out.Write(any ? "\n}" : "}");
    }

    void WriteGroup(const ClassGroup& group) {
        if (group.blocks.size() == 1) {
            Quoted(group.name);
            _out.Write(":\n");
            WriteClass(group.blocks.front());
            return;
        }
        Quoted("List" + group.name);
        _out.Write(":[\n");
        bool any = false;
        for (const auto& block : group.blocks) {
            Separate(any);
            WriteClass(block);
        }
        _out.Write("\n]");
    }

    // The list's columns run up to the first empty or absent header cell.
    void WriteList(const ListBlock& list) {
        std::vector<SheetCellView> cells;
        _rows.CellsOf(list.header, cells);
        Quoted(ListKey(cells.front().value_or("")));
        _out.Write(":[\n");
        std::vector<std::string> columns;
        for (std::size_t i = 1; i < cells.size() && cells[i] && !cells[i]->empty(); ++i)
            columns.push_back(FieldName(*cells[i]));
        bool anyElement = false;
        for (std::size_t r = list.header + 1; r < list.end; ++r) {
            if (!_rows.HasCells(r)) continue;
            Separate(anyElement);
            _rows.CellsOf(r, cells);
            _out.Write("{\n");
            bool anyField = false;
            for (std::size_t j = 0; j < columns.size(); ++j) {
                Separate(anyField);
                Field(columns[j], ValueAt(cells, j + 1));
            }
            _out.Write(anyField ? "\n}" : "}");
        }
        _out.Write("]");
    }

    // A value cell: empty text where the row is too short or the cell is absent.
    static std::string_view ValueAt(const std::vector<SheetCellView>& row, std::size_t column) {
        return column < row.size() ? row[column].value_or("") : std::string_view();
    }

    const PackedRows& _rows;
    TextSink& _out;
};

} // namespace

std::optional<std::string> ParseGoogleSpreadsheet::Parse(SheetRows* data) {
    if (data == nullptr) return std::nullopt;
    const PackedRows rows = Pack(*data);
    rows.ThrowFirstFault();
    const SheetLayout layout = LayOut(rows);
    StringSink out;
    SheetWriter(rows, out).WriteSheet(layout.sheet);
    for (const std::size_t row : layout.consumed) (*data)[row][0] = _nullValue;
    return std::move(out.text);
}

void ParseGoogleSpreadsheet::Write(const PackedRows& rows, TextSink& out) {
    rows.ThrowFirstFault();
    SheetWriter(rows, out).WriteSheet(LayOut(rows).sheet);
}

} // namespace VeskoLibrary::GoogleSheets
