/*
 * Packs sheets from CSV text and from ready rows, unpacks them again and compares the cells. CSV
 * packing is held against ReadCsv, once the empty cells and rows at the ends are trimmed from what
 * ReadCsv gives. Packing itself does not throw for a bad cell: the fault is kept with the rows
 * until ThrowFirstFault is called.
 */
#include "tools/CsvReader.h"
#include "tools/PackedRows.h"
#include "tests/tools/SheetRowsBuilder.h"
#include "tools/SheetError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace VeskoLibrary::GoogleSheets;

// Copies each view into a string of its own and keeps absent cells apart from empty ones. One
// vector serves all rows, so CellsOf has to replace its contents, not append to them.
SheetRows Unpacked(const PackedRows& rows) {
    SheetRows result;
    std::vector<SheetCellView> cells;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows.CellsOf(row, cells);
        auto& out = result.emplace_back();
        for (const auto& cell : cells) out.push_back(cell ? SheetCell(std::string(*cell)) : std::nullopt);
    }
    return result;
}

// What a spreadsheet export keeps of the cells ReadCsv reads.
SheetRows Trimmed(std::vector<std::vector<std::string>> cells) {
    // Only trailing cells and rows go; an empty row between others stays, so row numbers hold.
    // "a,,\n,,\n\nb,\n\n\n" leaves four rows: {"a"}, {}, {} and {"b"}.
    SheetRows rows;
    for (auto& row : cells) {
        while (!row.empty() && row.back().empty()) row.pop_back();
        rows.emplace_back(row.begin(), row.end());
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

std::string FaultOf(const PackedRows& rows) {
    try {
        rows.ThrowFirstFault();
    } catch (const SheetError& e) {
        return e.what();
    }
    return "no fault";
}

// Packing over the text itself must read every cell before its bytes are overwritten, most of all
// where nothing shrinks: plain cells, no byte-order mark, no line break at the end.
TEST(PackedRows, CsvPackedOverItsTextReadsAsTheCellsDo) {
    const std::string longCell(300, 'x');
    const char* texts[] = {
        "a,b\nc",
        "x",
        ",,x\nlast",
        "a,,\n,,\n\nb,\n\n\n",
        "\"q\"\"x\",y\r\n\"1\r\n2\",z",
        "\xEF\xBB\xBF\"{Class_A}\",f\n,1",
        "Имя,\"Камень, большой\"\rеще",
        "",
    };
    for (const char* text : texts)
        EXPECT_EQ(Unpacked(PackCsv(text)), Trimmed(ReadCsv(text))) << text;
    const std::string wide = longCell + "," + longCell + "\n" + longCell;
    EXPECT_EQ(Unpacked(PackCsv(wide)), Trimmed(ReadCsv(wide)));
    EXPECT_EQ(Unpacked(PackCsv("a;\"b;c\"", ';')), (SheetRows{{"a", "b;c"}}));
}

TEST(PackedRows, KeepAbsentAndEmptyCellsAndRowsWithoutCells) {
    // Unlike PackCsv, Pack keeps trailing empty cells: row 0 comes back with all three. Row 1 has
    // no cells, while row 2 has one empty cell and so counts as having cells.
    const SheetRows rows = SheetTests::Rows({{"a", nullptr, ""}, {}, {""}, {nullptr}, {"", ""}});
    const PackedRows packed = Pack(rows);
    EXPECT_EQ(Unpacked(packed), rows);
    EXPECT_FALSE(packed.HasCells(1));
    EXPECT_TRUE(packed.HasCells(2));
    EXPECT_EQ(packed.FirstCell(0), "a");
}

TEST(PackedRows, FirstFaultIsTheFirstInRowAndColumnOrder) {
    const struct {
        const char* name;
        SheetRows rows;
        const char* fault;
    } cases[] = {
        {"none", SheetTests::Rows({{"a", nullptr}}), "no fault"},
        {"an absent first cell before bad text in its row", SheetTests::Rows({{"a"}, {nullptr, "\xC3\x28"}}),
         "row 2, column 1: the first cell of a row cannot be absent"},
        {"bad text before a later absent first cell", SheetTests::Rows({{"a", "\xFF"}, {nullptr}}),
         "row 1, column 2: the cell is not UTF-8 text"},
    };
    for (const auto& c : cases) EXPECT_THAT(FaultOf(Pack(c.rows)), testing::HasSubstr(c.fault)) << c.name;
    // Bytes that are the packing's own marks stay out of it: the row keeps its cells.
    const PackedRows marked = Pack(SheetTests::Rows({{"a\xFE\xFF", "b"}}));
    // The bad cell reads as empty but still holds its column, so "b" stays second.
    EXPECT_EQ(Unpacked(marked), (SheetRows{{"", "b"}}));
    EXPECT_THAT(FaultOf(PackCsv("ok\n\xFF,x")), testing::HasSubstr("row 2, column 1"));
}

} // namespace
