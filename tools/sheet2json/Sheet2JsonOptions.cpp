/*
 * Turns command-line arguments into Sheet2JsonOptions, or throws UsageError at the first one that
 * does not fit. Parse goes from left to right through an ArgumentReader, whose position moves past
 * a flag and then past its value. The input format is settled after the loop, since --format may
 * stand before or after the input path. The arguments must come without the program's name, which
 * would be taken for the input.
 */
#include "tools/sheet2json/Sheet2JsonOptions.h"

#include <cstddef>

namespace Sheet2Json {

namespace {

using VeskoLibrary::GoogleSheets::SheetFormat;

// A file without a known extension, or standard input, is guessed from its text.
SheetFormat FormatOfPath(const std::string& path) {
    // An extension counts in all lower or all upper case: "a.Csv" goes to Guess.
    if (path.ends_with(".csv") || path.ends_with(".CSV")) return SheetFormat::Csv;
    if (path.ends_with(".json") || path.ends_with(".JSON")) return SheetFormat::Json;
    return SheetFormat::Guess;
}

SheetFormat FormatNamed(const std::string& name) {
    if (name == "csv") return SheetFormat::Csv;
    if (name == "json") return SheetFormat::Json;
    throw UsageError("--format must be csv or json, not \"" + name + "\"");
}

char DelimiterNamed(const std::string& name) {
    // Checked before the length, as "tab" has three characters; the second form is a backslash and
    // a t as typed.
    if (name == "tab" || name == "\\t") return '\t';
    // The length is in bytes, so a character that takes two or more in UTF-8 is refused.
    if (name.size() != 1 || name == "\"" || name == "\n" || name == "\r")
        throw UsageError(
            "--delimiter must be one character (or tab), other than a double quote or a line break");
    return name.front();
}

class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : _arguments(arguments) {}

    bool Done() const { return _next >= _arguments.size(); }
    const std::string& Next() { return _arguments[_next++]; }

    // The value after a flag; an empty one, or none, is a usage error.
    const std::string& ValueOf(const std::string& flag) {
        // A value may begin with a dash: "--delimiter -" makes the dash the delimiter.
        if (Done() || _arguments[_next].empty()) throw UsageError(flag + " needs a value");
        return Next();
    }

private:
    const std::vector<std::string>& _arguments;
    std::size_t _next = 0;
};

} // namespace

Sheet2JsonOptions Sheet2JsonOptions::Parse(const std::vector<std::string>& arguments) {
    Sheet2JsonOptions options;
    // Stays empty unless --format is given, so that an explicit choice can be told from none.
    std::optional<SheetFormat> format;
    ArgumentReader reader(arguments);
    while (!reader.Done()) {
        const std::string& argument = reader.Next();
        if (argument == "--help" || argument == "-h") {
            // Reading goes on, so a bad argument after --help still throws.
            options.help = true;
        } else if (argument == "-o" || argument == "--output") {
            options.output = reader.ValueOf(argument);
        } else if (argument == "--sheet") {
            options.sheet.sheet = reader.ValueOf(argument);
        } else if (argument == "--format") {
            format = FormatNamed(reader.ValueOf(argument));
        } else if (argument == "--delimiter") {
            options.sheet.delimiter = DelimiterNamed(reader.ValueOf(argument));
        } else if (argument.size() > 1 && argument.starts_with("-")) {
            // A lone "-" does not come here but is stored as the input below, where it means
            // standard input.
            throw UsageError("unknown flag " + argument);
        } else if (!options.input.empty()) {
            throw UsageError("one input file only (" + options.input + " and " + argument + " given)");
        } else {
            options.input = argument;
        }
    }
    // Returns before the input check, as help needs no input file.
    if (options.help) return options;
    if (options.input.empty()) throw UsageError("no input file given (use - for standard input)");
    // "--format csv data.json" is read as CSV despite the extension.
    options.sheet.format = format.value_or(FormatOfPath(options.input));
    return options;
}

std::string Sheet2JsonOptions::Usage() {
    // The text is not built from Parse, so a new flag has to be added in both.
    return "usage: idle-sheet2json [options] INPUT\n"
           "Converts one spreadsheet sheet into data JSON.\n"
           "\n"
           "INPUT is a JSON export (an object with \"values\", the sheet's rows, or with \"sheets\",\n"
           "each sheet with its \"properties\" and \"values\") or a CSV file; - reads standard input.\n"
           "INPUT must be a regular file (or standard input) of at most 256 MiB.\n"
           "\n"
           "  -o, --output FILE    write the JSON to FILE (replaced atomically; a device, FIFO or link\n"
           "                       is written in place) instead of standard output\n"
           "  --sheet NAME         the sheet to convert from an export with several sheets\n"
           "  --format csv|json    the input's format (default: by the .csv or .json extension, else "
           "guessed)\n"
           "  --delimiter C        the CSV cell delimiter: one character or \"tab\" (default ,)\n"
           "  -h, --help           print this help\n"
           "\n"
           "Exit codes: 0 converted, 1 the input cannot be converted (the message names the row),\n"
           "2 a bad command line, 3 a file that cannot be read or written.\n";
}

} // namespace Sheet2Json
