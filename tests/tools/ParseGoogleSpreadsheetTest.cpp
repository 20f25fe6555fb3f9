/*
 * Builds small sheets, converts them with ParseGoogleSpreadsheet::Parse and checks the resulting
 * text, the JSON it parses to, or the error. Tags in the first column open and close blocks: a
 * class takes its field names from the header row and its values from the row below, and a list
 * makes an element of each filled row below its header. Two tests compare the exact text, so line
 * breaks and commas count there; the others compare parsed JSON, where key order still counts.
 * Parse also writes into the rows it is given, so the helpers take their sheet by value.
 */
#include "tools/ParseGoogleSpreadsheet.h"
#include "tests/tools/SheetRowsBuilder.h"
#include "tools/SheetError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;
using SheetTests::Rows;
using VeskoLibrary::GoogleSheets::ParseGoogleSpreadsheet;
using VeskoLibrary::GoogleSheets::SheetError;
using VeskoLibrary::GoogleSheets::SheetRows;

// Parse gets the address of this function's own copy, so the marks it writes never reach the
// caller's rows. Its result is empty only for a null sheet in these tests, so value() has
// something to return here.
std::string Convert(SheetRows rows) {
    return ParseGoogleSpreadsheet::Parse(&rows).value();
}

// The output read back with its key order, so that order is compared too.
ordered_json ConvertToJson(SheetRows rows) {
    return ordered_json::parse(Convert(std::move(rows)));
}

// A sheet and the JSON it converts to.
struct ConversionCase {
    const char* name;
    SheetRows rows;
    const char* json;
};

// Takes the array by reference so that its length is deduced. A mismatch is reported under the
// case's name and the loop goes on, but a SheetError from a conversion would leave the loop and
// end the test.
template <std::size_t N>
void ExpectConversions(const ConversionCase (&cases)[N]) {
    for (const auto& c : cases) EXPECT_EQ(ConvertToJson(c.rows), ordered_json::parse(c.json)) << c.name;
}

// Only SheetError becomes text; an exception of another type escapes and fails the test. A sheet
// that converts gives "no error", which matches none of the expected messages.
std::string ErrorOf(SheetRows rows) {
    try {
        Convert(std::move(rows));
    } catch (const SheetError& e) {
        return e.what();
    }
    return "no error";
}

SheetRows WorkedExample() {
    return Rows({
        {"{Class_Config}", "Max_Level", "Name"},
        {"", "100", "Test"},
        {"{List_Items}", "Id", "Price"},
        {"", "1", "10"},
        {"", "2", "20"},
        {"{END}", "", ""},
    });
}

TEST(ParseGoogleSpreadsheet, WorkedExampleGivesExactlyItsText) {
    // The list comes after a class that is still open, so it is written inside "Config" behind the
    // fields. Values stay quoted strings even when they look like numbers.
    EXPECT_EQ(Convert(WorkedExample()), "{\n"
                                        "\"Config\":\n"
                                        "{\n"
                                        "\"MaxLevel\":\"100\",\n"
                                        "\"Name\":\"Test\",\n"
                                        "\"ListItems\":[\n"
                                        "{\n"
                                        "\"Id\":\"1\",\n"
                                        "\"Price\":\"10\"\n"
                                        "},\n"
                                        "{\n"
                                        "\"Id\":\"2\",\n"
                                        "\"Price\":\"20\"\n"
                                        "}]\n"
                                        "}\n"
                                        "}\n");
}

// Classes gathered from far apart, nested arrays and empty blocks, to the byte.
TEST(ParseGoogleSpreadsheet, GroupedAndEmptyBlocksGiveExactlyTheirText) {
    // {List_Empty} follows the End of the second Drop, so it belongs to the first E, as
    // {List_NoColumns} belongs to the second. The two Drop blocks become "ListDrop", written after
    // "ListEmpty" although they come first in the sheet. Both E blocks stand in "ListE" ahead of
    // "Bare", which lies between them in the sheet.
    EXPECT_EQ(Convert(Rows({
                  {"{List_Top}", "k"},     {"", "1"},      {"{Class_E}", "n"}, {"", "r"},
                  {"{ClassIn_Drop}", "w"}, {"", "1"},      {"{END}"},          {"{ClassIn_Drop}", "w"},
                  {"", "2"},               {"{END}"},      {"{List_Empty}", "k"}, {"{Class_Bare}"},
                  {"{Class_E}", "n"},      {"", "s"},      {"{List_NoColumns}"}, {"", "x"},
              })),
              "{\n\"ListTop\":[\n{\n\"k\":\"1\"\n}],\n"
              "\"ListE\":[\n{\n\"n\":\"r\",\n\"ListEmpty\":[\n],\n"
              "\"ListDrop\":[\n{\n\"w\":\"1\"\n},\n{\n\"w\":\"2\"\n}\n]\n},\n"
              "{\n\"n\":\"s\",\n\"ListNoColumns\":[\n{\n}]\n}\n],\n"
              "\"Bare\":\n{\n}\n}\n");
}

TEST(ParseGoogleSpreadsheet, MarksTheHeadersAndEndRowsItConsumes) {
    SheetRows rows = WorkedExample();
    // The returned text is ignored; what counts is the change to the rows. The class header, list
    // header and End row (indexes 0, 2 and 5) get {NULL} in their first cell, and the value rows
    // keep their empty one.
    ParseGoogleSpreadsheet::Parse(&rows);
    const std::vector<std::string> expected{"{NULL}", "", "{NULL}", "", "", "{NULL}"};
    for (std::size_t row = 0; row < rows.size(); ++row) EXPECT_EQ(rows[row][0], expected[row]) << row;
    // Only the first cell is overwritten, and the underscore is dropped in the output, not in the
    // sheet.
    EXPECT_EQ(rows[0][1], "Max_Level");
}

TEST(ParseGoogleSpreadsheet, AbsentDataGivesNothing) {
    // A null sheet gives no text at all, while a sheet with no rows converts to an empty object.
    EXPECT_EQ(ParseGoogleSpreadsheet::Parse(nullptr), std::nullopt);
}

TEST(ParseGoogleSpreadsheet, SheetWithOnlyAListLosesTheListsTrailingComma) {
    // The row without cells between the two elements neither ends the list nor adds an element.
    EXPECT_EQ(Convert(Rows({{"{List_Drops}", "Id"}, {"", "1"}, {}, {"", "2"}})),
              "{\n\"ListDrops\":[\n{\n\"Id\":\"1\"\n},\n{\n\"Id\":\"2\"\n}]\n}\n");
}

TEST(ParseGoogleSpreadsheet, ClassesOfOneNameBecomeOneArrayAfterTheTopLevelLists) {
    // A name used twice gets the "List" prefix and an array, at the place of its first block; Boss
    // occurs once and stays a plain object.
    const auto json = ConvertToJson(Rows({
        {"{Class_Enemy}", "Name"},
        {"", "Rock"},
        {"{Class_Boss}", "Name"},
        {"", "King"},
        {"{Class_Enemy}", "Name"},
        {"", "Ice"},
        {"{List_Drops}", "Id"},
        {"", "1"},
    }));
    // The list follows the last Enemy, so it belongs to it.
    EXPECT_EQ(json,
              ordered_json::parse(R"({"ListEnemy":[{"Name":"Rock"},{"Name":"Ice","ListDrops":[{"Id":"1"}]}],
                                            "Boss":{"Name":"King"}})"));
}

TEST(ParseGoogleSpreadsheet, BlocksAndTheirEdges) {
    // A single End row can end a list and close the class around it. In the {List_M} case it
    // closes A, so ListM is a top-level list and is written before A, although it comes later in
    // the sheet. In the {End}{List_X} case the row closes A and opens no list, so the "2" below it
    // belongs to no block and is dropped.
    const ConversionCase cases[] = {
        {"a short or absent value is empty text", Rows({{"{Class_A}", "x", "y", "z"}, {"", nullptr, "2"}}),
         R"({"A":{"x":"","y":"2","z":""}})"},
        {"a list's columns end at its first empty header cell",
         Rows({{"{List_L}", "a", "b", "", "d"}, {"", "1", "2", "3", "4"}, {"", "5"}}),
         R"({"ListL":[{"a":"1","b":"2"},{"a":"5","b":""}]})"},
        {"an End row ends the list and is consumed by the class around it",
         Rows({{"{Class_A}", "f"},
               {"", "v"},
               {"{List_L}", "k"},
               {"", "1"},
               {"{END}"},
               {"{List_M}", "k"},
               {"", "2"}}),
         R"({"ListM":[{"k":"2"}],"A":{"f":"v","ListL":[{"k":"1"}]}})"},
        {"a lower-case class tag keeps its text but for the closing brace",
         Rows({{"{class_X}", "f"}, {"", "1"}}), R"({"{class_X":{"f":"1"}})"},
        {"a nested class takes the blocks after it until an End",
         Rows({{"{Class_Enemy}", "Name"},
               {"", "Rock"},
               {"{ClassIn_Drop}", "Weight"},
               {"", "5"},
               {"{List_Items}", "Id"},
               {"", "1"},
               {"{END}"},
               {"{END}"}}),
         R"({"Enemy":{"Name":"Rock","Drop":{"Weight":"5","ListItems":[{"Id":"1"}]}}})"},
        {"nested classes of one name become an array",
         Rows({{"{Class_E}", "n"},
               {"", "r"},
               {"{ClassIn_Drop}", "w"},
               {"", "1"},
               {"{END}"},
               {"{ClassIn_Drop}", "w"},
               {"", "2"},
               {"{END}"}}),
         R"({"E":{"n":"r","ListDrop":[{"w":"1"},{"w":"2"}]}})"},
        {"End is tested before List, and tags ignore letter case",
         Rows({{"{Class_A}", "f"}, {"", "v"}, {"{list_L}", "k"}, {"", "1"}, {"{End}{List_X}", "k"}, {"", "2"}}),
         R"({"A":{"f":"v","listL":[{"k":"1"}]}})"},
        {"rows marked {NULL} are list elements", Rows({{"{List_L}", "k"}, {"{NULL}", "1"}}),
         R"({"ListL":[{"k":"1"}]})"},
        {"a field name loses its underscores", Rows({{"{Class_A}", "Max_Coin_Level"}, {"", "3"}}),
         R"({"A":{"MaxCoinLevel":"3"}})"},
    };
    ExpectConversions(cases);
}

// The fixed-length deletions would eat an opening bracket here; the output stays JSON instead.
TEST(ParseGoogleSpreadsheet, EmptyBlocksGiveEmptyObjectsAndArrays) {
    // A class header with no field names is accepted even on the last row. A list without columns
    // still counts its rows, so one row gives one empty object.
    const ConversionCase cases[] = {
        {"an empty sheet", Rows({}), "{}"},
        {"a sheet without blocks", Rows({{"note"}, {"", "1"}}), "{}"},
        {"a class without fields", Rows({{"{Class_A}"}}), R"({"A":{}})"},
        {"a list without elements", Rows({{"{List_L}", "k"}}), R"({"ListL":[]})"},
        {"a list ended at once", Rows({{"{List_L}", "k"}, {"{Class_A}", "f"}, {"", "1"}}),
         R"({"ListL":[],"A":{"f":"1"}})"},
        {"a list without columns", Rows({{"{List_L}"}, {"", "1"}}), R"({"ListL":[{}]})"},
    };
    ExpectConversions(cases);
}

TEST(ParseGoogleSpreadsheet, QuotesBackslashesAndControlCharactersAreEscaped) {
    const auto json = ConvertToJson(Rows({
        {"{Class_Q\"}", "a\"b", "c\\d"},
        {"", "line1\nline2", "tab\there\x01"},
        {"{List_K\\}", "x\ny"},
        {"", "\""},
    }));
    // Built from raw strings, so the comparison holds only if the output's escapes decode to the
    // very characters of the cells. Keys are added in the order the converter writes them, since
    // ordered_json compares that too.
    ordered_json expected;
    expected["Q\""]["a\"b"] = "line1\nline2";
    expected["Q\""]["c\\d"] = "tab\there\x01";
    // The inner braces are one key and value, the middle ones the object holding that pair, and
    // the outer ones the array's element list.
    expected["Q\""]["ListK\\"] = ordered_json::array({{{"x\ny", "\""}}});
    EXPECT_EQ(json, expected);
}

TEST(ParseGoogleSpreadsheet, UnconvertibleSheetsAreErrorsNamingTheRow) {
    SheetRows tooDeep = Rows({{"{Class_A}"}});
    // The loop runs MaxNesting + 1 times. With a limit of 100 that puts 101 nested headers on rows
    // 2 to 102, so the fault falls on the last of them.
    for (std::size_t i = 0; i <= ParseGoogleSpreadsheet::MaxNesting; ++i) tooDeep.push_back({"{ClassIn_B}"});
    const struct {
        const char* name;
        SheetRows rows;
        const char* message;
    } cases[] = {
        {"a class header on the last row", Rows({{"{List_L}", "k"}, {"", "1"}, {"{Class_A}", "f"}}),
         "row 3: the class header is on the last row"},
        {"an absent header cell", Rows({{"{Class_A}", "f", nullptr}, {"", "1", "2"}}), "row 1, column 3: "},
        {"an absent first cell", Rows({{"{Class_A}", "f"}, {nullptr, "1"}}), "row 2, column 1: "},
        {"a cell that is not UTF-8", Rows({{"{Class_A}", "f"}, {"", "\xC3\x28"}}), "row 2, column 2: "},
        {"classes nested too deep", tooDeep, "row 102: classes nest more than 100 deep"},
        {"an End with no class open", Rows({{"{Class_A}", "f"}, {"", "1"}, {"{END}"}, {"{END}"}}),
         "row 4: {END} closes no class"},
        {"an End after a list outside any class", Rows({{"{List_L}", "k"}, {"", "1"}, {"{END}"}}),
         "row 3: {END} closes no class"},
    };
    // Some messages stop after the row and column, so those cases fix only where the fault is
    // reported, not its wording.
    for (const auto& c : cases) EXPECT_THAT(ErrorOf(c.rows), testing::HasSubstr(c.message)) << c.name;
}

} // namespace
