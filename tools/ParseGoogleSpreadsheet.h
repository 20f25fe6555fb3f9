#pragma once

#include "tools/PackedRows.h"
#include "tools/SheetRows.h"
#include "tools/TextSink.h"

#include <cstddef>
#include <optional>
#include <string>

namespace VeskoLibrary::GoogleSheets {

// Converts the rows of one sheet into JSON text. Tags in the first cell of a row cut the sheet into
// blocks: {Class_Name} starts an object (several with one name become the array ListName),
// {ClassIn_Name} an object nested in the class above, {List_Name} an array of objects, {END} closes
// the innermost open class. Every value is written as a JSON string.
class ParseGoogleSpreadsheet final {
public:
    ParseGoogleSpreadsheet() = delete;

    // The kind of a row's first cell.
    enum class TypeTitle { Null = 0, Class = 1, ClassIn = 2, List = 3, End = 4, NullValue = 5 };

    // The JSON text of the sheet, or nothing when data is absent. Marks every header and End row it
    // consumes with "{NULL}" in data. Throws SheetError, naming the row, for a sheet it cannot convert.
    static std::optional<std::string> Parse(SheetRows* data);

    // Writes the JSON text of the sheet to out, piece by piece, once the whole sheet is known to
    // convert: a SheetError comes before any text.
    static void Write(const PackedRows& rows, TextSink& out);

    // What a consumed header or End row's first cell becomes.
    static constexpr const char* _nullValue = "{NULL}";

    // How deep {ClassIn_} blocks may nest; deeper sheets are refused rather than overflow the stack.
    static constexpr std::size_t MaxNesting = 100;
};

} // namespace VeskoLibrary::GoogleSheets
