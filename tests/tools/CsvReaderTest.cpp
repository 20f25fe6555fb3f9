/*
 * Feeds short texts to ReadCsv and compares the rows it returns, or the SheetError it throws, with
 * what is written beside them. Accepted text is covered first, with the default and then with a
 * given delimiter, and refused text last. The cases share no state.
 */
#include "tools/CsvReader.h"
#include "tools/SheetError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using VeskoLibrary::GoogleSheets::ReadCsv;
using VeskoLibrary::GoogleSheets::SheetError;
using Cells = std::vector<std::vector<std::string>>;

// Rows need not be equally wide, and an empty line is a row of one empty cell, not a row without
// cells: ",a,\n\n," gives rows of 3, 1 and 2 cells.
TEST(CsvReader, ReadsWhatSpreadsheetProgramsSave) {
    const struct {
        const char* name;
        const char* text;
        Cells rows;
    } cases[] = {
        {"plain cells", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"no line break at the end", "a,b\nc", {{"a", "b"}, {"c"}}},
        {"CRLF rows and an old CR row", "a\r\nb\rc", {{"a"}, {"b"}, {"c"}}},
        {"empty cells and an empty line", ",a,\n\n,", {{"", "a", ""}, {""}, {"", ""}}},
        {"quoted commas, quotes and line breaks",
         "\"a,b\",\"say \"\"hi\"\"\",\"1\n2\"\n",
         {{"a,b", "say \"hi\"", "1\n2"}}},
        {"CRLF inside quotes becomes LF", "\"1\r\n2\"\r\nx", {{"1\n2"}, {"x"}}},
        {"an empty quoted cell", "\"\",x", {{"", "x"}}},
        {"a quote inside a plain cell is kept", "5\" pipe,x", {{"5\" pipe", "x"}}},
        {"the byte-order mark is skipped", "\xEF\xBB\xBF\"{Class_A}\",f", {{"{Class_A}", "f"}}},
        {"UTF-8 text is kept", "Имя,\"Камень, большой\"", {{"Имя", "Камень, большой"}}},
        {"nothing at all", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadCsv(c.text), c.rows) << c.name;
}

TEST(CsvReader, ReadsAnotherDelimiter) {
    // The quoted ';' stays text, so the row has three cells, not four.
    EXPECT_EQ(ReadCsv("a;\"b;c\";d\n", ';'), (Cells{{"a", "b;c", "d"}}));
    EXPECT_EQ(ReadCsv("a\tb", '\t'), (Cells{{"a", "b"}}));
}

TEST(CsvReader, MalformedQuotesAreErrorsNamingTheCell) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"a,b\nc,\"never closed\nd", "row 2, column 2: the quoted cell is never closed"},
        {"\"a\nb\",\"c\"x", "row 1, column 2: text follows the closing quote"},
    };
    for (const auto& c : cases) {
        try {
            ReadCsv(c.text);
            // Reached only when ReadCsv returns; the failure is recorded and the remaining cases
            // still run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const SheetError& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message)) << c.text;
        }
    }
    // The quote character is refused as a delimiter even for text that holds no quote.
    EXPECT_THROW(ReadCsv("a", '"'), SheetError);
}

} // namespace
