#pragma once

#include "tools/SheetError.h"
#include "tools/SheetRows.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeskoLibrary::GoogleSheets {

// One cell as the converter reads it: text that lives in the rows, or absent.
using SheetCellView = std::optional<std::string_view>;

// A sheet's rows in little more memory than their text: each cell's bytes followed by one mark byte
// (bytes that never occur in UTF-8, so only cells checked to be UTF-8 are kept), and the offset where
// each row ends.
class PackedRows {
public:
    std::size_t size() const { return _ends.size(); }
    bool HasCells(std::size_t row) const { return Begin(row) != _ends[row]; }
    // The text of the row's first cell (empty when absent); the row must have cells.
    std::string_view FirstCell(std::size_t row) const;
    // Replaces cells with the row's cells.
    void CellsOf(std::size_t row, std::vector<SheetCellView>& cells) const;
    // The first cell that cannot be converted (an absent first cell, text that is not UTF-8), found
    // in the order of rows and columns, thrown when there is one.
    void ThrowFirstFault() const;
    // Keeps the rows from `from` up to `to` only (one sheet of several packed together), counted
    // from 0 again.
    void KeepRows(std::size_t from, std::size_t to);

private:
    friend class PackedRowsBuilder;
    std::size_t Begin(std::size_t row) const { return row == 0 ? _start : _ends[row - 1]; }

    // A cell that cannot be converted; the first of each sheet packed is kept.
    struct Fault {
        std::size_t row;
        std::size_t column;
        const char* what;
    };

    std::string _bytes;
    std::size_t _start = 0; // where the first row begins
    std::vector<std::uint32_t> _ends;
    std::vector<Fault> _faults;
};

// Packs rows cell by cell. The bytes can be the text the cells are read from: the packed form never
// takes more room than the text it came from, so it is written over the text already read. A cell
// given by view may therefore lie in the buffer, at or after the text already packed.
class PackedRowsBuilder {
public:
    // Spreadsheet trimming (of CSV files): a row's trailing empty cells and the trailing empty rows
    // are dropped.
    enum class Trim { None, TrailingEmpty };

    explicit PackedRowsBuilder(Trim trim, std::string buffer = {});

    // The buffer that the cells may be read from.
    std::string_view Buffer() const { return _rows._bytes; }
    void AddCell(SheetCellView cell);
    void EndRow();
    // The rows from here on are another sheet, which gets its own first fault.
    void StartSheet() { _sheetStart = _rows.size(); }
    std::size_t RowCount() const { return _rows.size(); }
    PackedRows Finish() &&;

private:
    void Put(std::string_view bytes);
    void PutPendingMark();
    void NoteFault(std::size_t column, const char* what);

    PackedRows _rows;
    Trim _trim;
    std::size_t _used = 0;      // the bytes packed so far
    char _pendingMark = 0;      // the mark of the last cell, written once the next one comes
    std::size_t _emptyRun = 0;  // trailing empty cells held back while trimming
    std::size_t _column = 0;
    std::size_t _sheetStart = 0;
};

// Rows written out in full, as the converter's own tests and the export reader give them.
PackedRows Pack(const SheetRows& rows);

} // namespace VeskoLibrary::GoogleSheets
