/*
 * Splits delimited text into rows of cells in one forward pass. CsvParser holds the position and
 * hands each cell, then each row end, to a sink: CellTable copies cells into strings, CellPacker
 * passes them on to a PackedRowsBuilder. The parser reads the character after a cell only once the
 * sink has returned, so a sink that writes over the text must leave that character alone until its
 * next call.
 */
#include "tools/CsvReader.h"

#include "tools/SheetError.h"

namespace VeskoLibrary::GoogleSheets {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Hands every cell and row end to the sink: `Cell(std::string_view)` and `EndRow()`. A cell's view
// lasts until the next cell.
template <typename Sink>
class CsvParser {
public:
    CsvParser(std::string_view text, char delimiter, Sink& sink)
        : _text(text), _delimiter(delimiter), _sink(sink) {
        // ReadRow tests for the delimiter before it tests for a line break, so a line break used
        // as delimiter would no longer end a row, and a quote would open a quoted cell.
        if (delimiter == '"' || delimiter == '\n' || delimiter == '\r')
            throw SheetError("a CSV delimiter cannot be a double quote or a line break");
        if (_text.starts_with(ByteOrderMark)) _text.remove_prefix(ByteOrderMark.size());
    }

    void Run() {
        while (_at < _text.size()) ReadRow();
    }

private:
    void ReadRow() {
        for (_column = 0;; ++_column) {
            // The end of the text is tested after the cell is read, so `a,` gives two cells, the
            // second empty.
            _sink.Cell(ReadCell());
            if (_at >= _text.size()) break;
            const char end = _text[_at++];
            if (end == _delimiter) continue;
            // Taken as one row end; otherwise the \n left over would add a row with one empty
            // cell.
            if (end == '\r' && _at < _text.size() && _text[_at] == '\n') ++_at;
            break; // a line break ends the row
        }
        _sink.EndRow();
        ++_row;
    }

    std::string_view ReadCell() {
        if (_at < _text.size() && _text[_at] == '"') return ReadQuotedCell();
        const std::size_t from = _at;
        while (_at < _text.size() && !EndsCell(_text[_at])) ++_at;
        return _text.substr(from, _at - from);
    }

    std::string_view ReadQuotedCell() {
        // The text is rebuilt here because it can differ from its source: `"a""b"` becomes a"b.
        _quoted.clear();
        for (++_at;; ++_at) {
            if (_at >= _text.size()) throw SheetError::AtCell(_row, _column, "the quoted cell is never closed");
            const char c = _text[_at];
            if (c == '"' && _at + 1 < _text.size() && _text[_at + 1] == '"') {
                _quoted += '"';
                ++_at;
            } else if (c == '"') {
                break;
            } else if (!(c == '\r' && _at + 1 < _text.size() && _text[_at + 1] == '\n')) {
                // The \r of a \r\n pair is skipped and its \n added on the next pass; a lone \r
                // stays.
                _quoted += c;
            }
        }
        ++_at; // the closing quote
        if (_at < _text.size() && !EndsCell(_text[_at]))
            throw SheetError::AtCell(_row, _column, "text follows the closing quote of the cell");
        return _quoted;
    }

    bool EndsCell(char c) const { return c == _delimiter || c == '\n' || c == '\r'; }

    std::string_view _text;
    char _delimiter;
    Sink& _sink;
    std::size_t _at = 0;
    std::size_t _row = 0;
    std::size_t _column = 0;
    std::string _quoted; // a quoted cell's text, its quotes undone
};

struct CellTable {
    // One row is always open, so that Cell has a row to append to.
    std::vector<std::vector<std::string>> rows{{}};
    void Cell(std::string_view cell) { rows.back().emplace_back(cell); }
    void EndRow() { rows.emplace_back(); }
};

struct CellPacker {
    PackedRowsBuilder& builder;
    void Cell(std::string_view cell) { builder.AddCell(cell); }
    void EndRow() { builder.EndRow(); }
};

} // namespace

std::vector<std::vector<std::string>> ReadCsv(std::string_view text, char delimiter) {
    CellTable table;
    CsvParser(text, delimiter, table).Run();
    table.rows.pop_back(); // the row after the last row end
    // A member of a local is not moved by a plain return, which would copy all rows.
    return std::move(table.rows);
}

PackedRows PackCsv(std::string text, char delimiter) {
    PackedRowsBuilder builder(PackedRowsBuilder::Trim::TrailingEmpty, std::move(text));
    CellPacker packer{builder};
    // The view reads the builder's buffer, which the packer overwrites only behind it.
    CsvParser(builder.Buffer(), delimiter, packer).Run();
    return std::move(builder).Finish();
}

} // namespace VeskoLibrary::GoogleSheets
