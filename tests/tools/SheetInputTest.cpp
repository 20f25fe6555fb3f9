/*
 * Runs ConvertSheetInput on the kinds of text it accepts: CSV, a JSON export of one sheet, and a
 * JSON table of several sheets. The options name the format, or leave it to be guessed, and may
 * name the sheet wanted. Results are compared as JSON or as part of the SheetError's message, so
 * the tests also cover how faults from the CSV reader, the JSON parser and the converter reach the
 * caller. One test reads and writes the JSON records directly, without any conversion.
 */
#include "tools/SheetInput.h"
#include "tools/SheetError.h"
#include "tools/SheetRecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using namespace VeskoLibrary::GoogleSheets;

// JSON parser failures are expected here as well, so they have to arrive as SheetError; an
// exception of another type would escape and fail the test.
std::string ErrorOf(std::string_view text, const SheetInputOptions& options) {
    try {
        ConvertSheetInput(text, options);
    } catch (const SheetError& e) {
        return e.what();
    }
    return "no error";
}

// The format stays a guess unless given, so a case can ask for a sheet by name without saying what
// kind of text it passes.
SheetInputOptions WithSheet(const char* name, SheetFormat format = SheetFormat::Guess) {
    SheetInputOptions options;
    options.format = format;
    options.sheet = name;
    return options;
}

SheetInputOptions As(SheetFormat format) {
    SheetInputOptions options;
    options.format = format;
    return options;
}

// As a spreadsheet program saves it: every row as wide as the widest, CRLF, a byte-order mark.
constexpr const char* SavedCsv = "\xEF\xBB\xBF{Class_Enemy},Name,Description,\r\n"
                                 ",Астероид,\"Большой, медленный \"\"камень\"\"\",\r\n"
                                 "{List_Drops},Type,Weight,Text\r\n"
                                 ",Coin,10,\"две\nстроки\"\r\n"
                                 ",Grol,1,\r\n"
                                 "{END},,,\r\n"
                                 ",,,\r\n";

// The same sheet as an export gives it: rows end at their last filled cell.
constexpr const char* EquivalentExport = R"({"sheet":"Enemies","values":[
    ["{Class_Enemy}","Name","Description"],
    ["","Астероид","Большой, медленный \"камень\""],
    ["{List_Drops}","Type","Weight","Text"],
    ["","Coin","10","две\nстроки"],
    ["","Grol","1"],
    ["{END}"]]})";

// The CSV has a fourth, empty column in its first rows and a last row of empty cells, which the
// export lacks. The two texts can only be equal if that padding leaves no trace, such as a field
// with an empty name.
TEST(SheetInput, SavedCsvConvertsLikeTheEquivalentExport) {
    const std::string fromCsv = ConvertSheetInput(SavedCsv, As(SheetFormat::Csv));
    EXPECT_EQ(fromCsv, ConvertSheetInput(EquivalentExport, As(SheetFormat::Json)));
    // With default options the format is guessed. The text begins with a byte-order mark and a
    // brace, yet it must be taken for CSV, not JSON.
    EXPECT_EQ(fromCsv, ConvertSheetInput(SavedCsv, {}));
    EXPECT_EQ(json::parse(fromCsv)["Enemy"]["Description"], "Большой, медленный \"камень\"");
    EXPECT_EQ(json::parse(fromCsv)["Enemy"]["ListDrops"][0]["Text"], "две\nстроки");
}

constexpr const char* Table = R"({"sheets":[
    {"properties":{"title":"Enemies"},"values":[["{Class_Enemy}","Name"],["","Rock"]]},
    {"properties":{"title":"Config"},"values":[["{Class_Config}","Level"],["","7"]]}]})";

TEST(SheetInput, TableOfSheetsGivesTheChosenSheet) {
    EXPECT_EQ(json::parse(ConvertSheetInput(Table, WithSheet("Config"))),
              json::parse(R"({"Config":{"Level":"7"}})"));
    // A table with just one sheet needs no name; the Table above, with two, does.
    const char* single = R"({"sheets":[{"properties":{"title":"A"},"values":[["{List_L}","k"],["","1"]]}]})";
    EXPECT_EQ(json::parse(ConvertSheetInput(single, {})), json::parse(R"({"ListL":[{"k":"1"}]})"));
    // An export of one sheet may also be asked for by name, provided the name matches its own
    // "sheet" value. The size of 1 is the single top-level key, "Enemy".
    EXPECT_EQ(json::parse(ConvertSheetInput(EquivalentExport, WithSheet("Enemies"))).size(), 1U);
}

TEST(SheetInput, InputWithoutTheSheetIsAClearError) {
    // Messages about the choice of sheet list the titles there are, so the user can pick one. In
    // the last case the row ",," holds only empty cells and is trimmed away, which leaves the
    // class header on the last row although the text has a line after it.
    const struct {
        const char* name;
        const char* text;
        SheetInputOptions options;
        const char* message;
    } cases[] = {
        {"several sheets, none chosen",
         Table,
         {},
         "several sheets (\"Enemies\", \"Config\"); choose one with --sheet"},
        {"an unknown sheet", Table, WithSheet("Bosses"),
         "no sheet \"Bosses\"; it holds \"Enemies\", \"Config\""},
        {"another sheet's export", EquivalentExport, WithSheet("Config"),
         "holds the sheet \"Enemies\", not \"Config\""},
        {"a sheet without rows", R"({"sheets":[{"properties":{"title":"A"}}]})", {}, "carries no \"values\""},
        {"no sheets", R"({"sheets":[]})", {}, "\"sheets\" list is empty"},
        {"neither values nor sheets", R"({"rows":[]})", As(SheetFormat::Json), "needs \"values\""},
        {"broken JSON", R"({"values":[)", As(SheetFormat::Json), "not valid JSON: "},
        {"a number out of range", R"({"values":1e999})", As(SheetFormat::Json),
         "not valid JSON: number overflow"},
        {"a JSON array", R"([["a"]])", As(SheetFormat::Json), "must be an object, not array"},
        {"a number cell",
         R"({"values":[["{Class_A}","f"],[1]]})",
         {},
         "row 2, column 1: a cell must be text or null"},
        {"a row that is no array",
         R"({"values":[["{Class_A}","f"],"x"]})",
         {},
         "row 2: a row must be an array"},
        {"a title that is no text", R"({"sheets":[{"properties":{"title":5}}]})", {}, "expected shape: "},
        {"a sheet asked of a CSV file", "a,b", WithSheet("A", SheetFormat::Csv),
         "a CSV file holds one sheet"},
        {"a broken CSV file", "{Class_A},\"f", {}, "row 1, column 2: the quoted cell is never closed"},
        {"a CSV class on its last row",
         "{Class_A},f\n,,\n",
         {},
         "row 1: the class header is on the last row"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(ErrorOf(c.text, c.options), testing::HasSubstr(c.message)) << c.name;
}

TEST(SheetRecords, ReadAndWriteUnderTheirFieldNames) {
    const auto table = json::parse(Table).get<JsonDataTable>();
    // Stops the test on a wrong count, because the next line indexes the second sheet.
    ASSERT_EQ(table.sheets.size(), 2U);
    EXPECT_EQ(table.sheets[1].properties.title, "Config");
    // The table record keeps only the titles: the "values" in the text it was read from are not
    // written back.
    EXPECT_EQ(json(table), json::parse(R"({"sheets":[{"properties":{"title":"Enemies"}},
                                                     {"properties":{"title":"Config"}}]})"));

    const auto sheet =
        json::parse(R"({"sheet":"S","values":[["a",null],null,[]]})").get<JsonDataSpreadSheet>();
    EXPECT_EQ(sheet.sheet, "S");
    // A null row is read as a row without cells, while a null cell stays an absent cell in its
    // place.
    EXPECT_EQ(sheet.values, (SheetRows{{"a", std::nullopt}, {}, {}}));
    // Writing does not restore the null row: it comes out as [], like the row that was empty from
    // the start.
    EXPECT_EQ(json(sheet), json::parse(R"({"sheet":"S","values":[["a",null],[],[]]})"));
}

} // namespace

namespace {

// The export is read without its document: each sheet's rows are packed as they come and the rest is
// dropped, which must not change what is read.
TEST(SheetInput, ExportsReadAsTheirWholeDocumentWouldBe) {
    // Cases with a repeated "values" key expect the rows of the last one, so rows already packed
    // have to be given up when the key comes again, even if the new value is null. "values" found
    // deeper down, as under "id" or "data", must not be taken for a sheet's rows. A bad cell in
    // sheet B is no error while A is chosen, but when B itself is chosen the fault is on row 3,
    // counted without A's row.
    const struct {
        const char* name;
        const char* text;
        SheetInputOptions options;
        const char* json; // or the error
    } cases[] = {
        {"a key given twice keeps its last value",
         R"({"values":[["{List_A}","k"],["","1"]],"sheet":"S","values":[["{List_B}","k"],["","2"]]})",
         {}, R"({"ListB":[{"k":"2"}]})"},
        {"a later values that is null has no rows", R"({"values":[["{List_A}","k"]],"values":null})", {}, "{}"},
        {"metadata beside the rows is dropped",
         R"({"id":{"values":[[1]]},"sheets":[{"data":[{"values":[1]}],"properties":{"index":0,"title":"A"},
             "values":[["{Class_C}","f"],["","x"]]}]})",
         {}, R"({"C":{"f":"x"}})"},
        {"a fault in another sheet is not the chosen sheet's",
         R"({"sheets":[{"properties":{"title":"B"},"values":[["a"],[null]]},
                       {"properties":{"title":"A"},"values":[null,["{Class_C}","f"],["","y"]]}]})",
         WithSheet("A"), R"({"C":{"f":"y"}})"},
        {"the chosen sheet's fault counts its rows from its own first",
         R"({"sheets":[{"properties":{"title":"A"},"values":[["x"]]},
                       {"properties":{"title":"B"},"values":[[],["ok"],[null]]}]})",
         WithSheet("B"), "row 3, column 1: the first cell of a row cannot be absent"},
        {"a row of the wrong type after good rows", R"({"values":[["{Class_C}","f"],["","1"],{"x":["y"]}]})", {},
         "row 3: a row must be an array of cells, not object"},
        {"a cell of the wrong type", R"({"values":[["{Class_C}",["f"]]]})", {},
         "row 1, column 2: a cell must be text or null, not array"},
        {"a sheet title that is no text, among dropped content",
         R"({"sheets":[{"properties":{"title":{"a":[1]}},"values":[]}]})", {}, "type must be string, but is object"},
        {"a guessed JSON array is read as CSV", R"([1,2])", {}, "{}"},
    };
    for (const auto& c : cases) {
        // The first character of the expectation decides the path: '{' means the conversion must
        // succeed, anything else is part of an error message. An expected message must therefore
        // not begin with a brace. A SheetError on the success path is not caught here and ends the
        // test.
        const std::string outcome = c.json[0] == '{' ? ConvertSheetInput(c.text, c.options) : ErrorOf(c.text, c.options);
        // Both sides are parsed, so spacing and key order do not matter here.
        if (c.json[0] == '{') EXPECT_EQ(json::parse(outcome), json::parse(c.json)) << c.name;
        else EXPECT_THAT(outcome, testing::HasSubstr(c.json)) << c.name;
    }
}

} // namespace
