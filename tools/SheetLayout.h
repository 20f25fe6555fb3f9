#pragma once

#include "tools/PackedRows.h"
#include "tools/ParseGoogleSpreadsheet.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace VeskoLibrary::GoogleSheets {

// Where a sheet's blocks are, found before any text is written, since classes of one name are
// written together after the lists, however far apart they stand in the sheet.

// A {List_} block: its header row and the row that ends it (a tag, or the end of the sheet); every
// row with cells between the two is one element.
struct ListBlock {
    std::size_t header;
    std::size_t end;
};

struct ClassGroup;

// A class block (or, with no header row, the whole sheet): its fields are the header row's cells
// after the first, their values in the row below; then its lists in order, then its nested classes.
struct ClassBlock {
    static constexpr std::size_t NoHeader = static_cast<std::size_t>(-1);
    std::size_t header = NoHeader;
    std::vector<ListBlock> lists;
    std::vector<ClassGroup> classes;
};

// Classes of one name, in the order in which they stand: one is written under its name, several
// as the array "List<name>".
struct ClassGroup {
    std::string name;
    std::vector<ClassBlock> blocks;
};

struct SheetLayout {
    ClassBlock sheet;
    std::vector<std::size_t> consumed; // the header and End rows the blocks took, in the order taken
};

// The blocks of rows that ThrowFirstFault found sound; throws SheetError, naming the row, for a
// sheet whose blocks cannot be converted.
SheetLayout LayOut(const PackedRows& rows);

// The tag of a row's first cell: anywhere in it, in any letter case; the first found of {Class_,
// ClassIn_, {END}, {List_, {NULL} wins.
ParseGoogleSpreadsheet::TypeTitle KindOfCell(std::string_view cell);

// A header cell as a JSON key: field names and list tags lose their underscores (and a list tag its
// braces).
std::string FieldName(std::string_view cell);
std::string ListKey(std::string_view cell);

} // namespace VeskoLibrary::GoogleSheets
