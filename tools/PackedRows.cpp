/*
 * Stores rows of cells as one byte string plus the offset where each row ends, and reads them back
 * as views into that string. The builder takes cells through AddCell, closes each row with EndRow
 * and hands the result over in Finish. Cells that cannot be converted do not stop the packing:
 * they are noted as faults, which ThrowFirstFault reports later.
 */
#include "tools/PackedRows.h"

#include "tools/JsonText.h"

#include <cstring>
#include <limits>

namespace VeskoLibrary::GoogleSheets {

namespace {

constexpr char CellMark = '\xFF';   // ends a cell with text
// Two marks keep an empty cell apart from an absent one: the cells ab, absent and empty pack as a
// b FF FE FF.
constexpr char AbsentMark = '\xFE'; // ends an absent cell, which has no text

bool IsMark(char c) {
    return c == CellMark || c == AbsentMark;
}

} // namespace

std::string_view PackedRows::FirstCell(std::size_t row) const {
    const std::size_t begin = Begin(row);
    std::size_t end = begin;
    while (!IsMark(_bytes[end])) ++end;
    return std::string_view(_bytes).substr(begin, end - begin);
}

// The views point into _bytes, so they last only as long as these rows stay unchanged.
void PackedRows::CellsOf(std::size_t row, std::vector<SheetCellView>& cells) const {
    cells.clear();
    const std::string_view bytes(_bytes);
    std::size_t from = Begin(row);
    for (std::size_t at = from; at < _ends[row]; ++at) {
        if (!IsMark(bytes[at])) continue;
        if (bytes[at] == AbsentMark) cells.emplace_back();
        else cells.emplace_back(bytes.substr(from, at - from));
        from = at + 1;
    }
}

void PackedRows::ThrowFirstFault() const {
    if (!_faults.empty()) throw SheetError::AtCell(_faults.front().row, _faults.front().column, _faults.front().what);
}

void PackedRows::KeepRows(std::size_t from, std::size_t to) {
    // Must come before the erasing, which shifts the offsets Begin reads. The bytes stay in place:
    // with ends 4, 9, 12, 20, keeping rows 1 to 3 gives start 4 and ends 9, 12.
    _start = Begin(from);
    _ends.erase(_ends.begin() + static_cast<std::ptrdiff_t>(to), _ends.end());
    _ends.erase(_ends.begin(), _ends.begin() + static_cast<std::ptrdiff_t>(from));
    std::vector<Fault> kept;
    for (const Fault& fault : _faults)
        if (fault.row >= from && fault.row < to) kept.push_back({fault.row - from, fault.column, fault.what});
    _faults = std::move(kept);
}

PackedRowsBuilder::PackedRowsBuilder(Trim trim, std::string buffer) : _trim(trim) {
    _rows._bytes = std::move(buffer);
}

void PackedRowsBuilder::Put(std::string_view bytes) {
    if (bytes.empty()) return; // an empty view may have no data at all
    // Only text that is not read from the buffer (or the last mark) grows it: packed text never
    // outruns the text it is read from.
    if (_used + bytes.size() > _rows._bytes.size()) _rows._bytes.resize(_used + bytes.size());
    // Source and target may overlap when a cell lies in the buffer, which memcpy does not allow.
    std::memmove(_rows._bytes.data() + _used, bytes.data(), bytes.size());
    _used += bytes.size();
}

void PackedRowsBuilder::PutPendingMark() {
    if (_pendingMark == 0) return;
    Put(std::string_view(&_pendingMark, 1));
    _pendingMark = 0;
}

void PackedRowsBuilder::NoteFault(std::size_t column, const char* what) {
    auto& faults = _rows._faults;
    // A fault from before _sheetStart belongs to an earlier sheet, so the current one may still
    // add its own.
    if (faults.empty() || faults.back().row < _sheetStart) faults.push_back({_rows.size(), column, what});
}

void PackedRowsBuilder::AddCell(SheetCellView cell) {
    const std::size_t column = _column++;
    if (column == 0 && !cell) NoteFault(column, "the first cell of a row cannot be absent (null)");
    if (cell && !IsValidUtf8(*cell)) {
        NoteFault(column, "the cell is not UTF-8 text");
        cell = std::string_view(); // kept empty, so that the marks stay unambiguous
    }
    // Held back as a count until a cell with text or an absent cell follows; EndRow discards what
    // is left.
    if (_trim == Trim::TrailingEmpty && cell && cell->empty()) {
        ++_emptyRun;
        return;
    }
    PutPendingMark();
    for (; _emptyRun > 0; --_emptyRun) Put(std::string_view(&CellMark, 1));
    if (cell) Put(*cell);
    // Not written yet, as its place may hold a delimiter still to be read: in `a,b` the mark of a
    // lands on the comma, which the parser reads only after this call returns.
    _pendingMark = cell ? CellMark : AbsentMark;
}

void PackedRowsBuilder::EndRow() {
    PutPendingMark();
    _emptyRun = 0;
    _column = 0;
    // Row ends are kept in 32 bits, and a larger offset would be cut short by the cast.
    if (_used > std::numeric_limits<std::uint32_t>::max())
        throw SheetError("the sheet is too large to convert");
    _rows._ends.push_back(static_cast<std::uint32_t>(_used));
}

PackedRows PackedRowsBuilder::Finish() && {
    if (_trim == Trim::TrailingEmpty)
        while (!_rows._ends.empty() && !_rows.HasCells(_rows._ends.size() - 1)) _rows._ends.pop_back();
    // Cuts off the source text left behind the packed bytes.
    _rows._bytes.resize(_used);
    return std::move(_rows);
}

PackedRows Pack(const SheetRows& rows) {
    // No buffer is passed, so Put grows the bytes as cells come; without trimming, trailing empty
    // cells and rows are kept.
    PackedRowsBuilder builder(PackedRowsBuilder::Trim::None);
    for (const auto& row : rows) {
        for (const auto& cell : row) builder.AddCell(cell ? SheetCellView(*cell) : std::nullopt);
        builder.EndRow();
    }
    return std::move(builder).Finish();
}

} // namespace VeskoLibrary::GoogleSheets
