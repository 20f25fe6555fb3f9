// idle-sheet2json: converts one spreadsheet sheet (a JSON export or a CSV file) into data JSON.
#include "tools/SheetError.h"
#include "tools/SheetInput.h"
#include "tools/sheet2json/Sheet2JsonOptions.h"
#include "tools/sheet2json/SheetFiles.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Converts one sheet from the command line and reports the outcome as an exit status: 0 for
// success or help, 1 for a sheet that cannot be converted, 2 for a bad command line and 3 for a
// file failure. main deals with usage errors and help, then Run reads the whole input, converts it
// into a spool and sends that on. Failures are explained on standard error.
constexpr int Converted = 0;
constexpr int NotConvertible = 1;
constexpr int BadCommandLine = 2;
constexpr int FileFailure = 3;

void Complain(const std::string& message) {
    std::cerr << "idle-sheet2json: " << message << '\n';
}

// The text goes through a temporary file whatever the output, so nothing is written unless the
// whole sheet converted.
int Run(const Sheet2Json::Sheet2JsonOptions& options) {
    std::string text;
    try {
        text = Sheet2Json::ReadInput(options.input);
    } catch (const Sheet2Json::FileError& e) {
        Complain(e.what());
        return FileFailure;
    }
    try {
        Sheet2Json::OutputSpool spool;
        // A SheetError thrown here skips both sends below, and the spool is destroyed with its
        // text unsent.
        VeskoLibrary::GoogleSheets::ConvertSheetInput(std::move(text), options.sheet, spool);
        if (options.output) spool.SendToFile(*options.output);
        else spool.SendToStandardOutput();
        return Converted;
    } catch (const VeskoLibrary::GoogleSheets::SheetError& e) {
        // FileError messages already say which file failed; a sheet's error gets the input's name
        // put in front here.
        Complain((options.input == "-" ? std::string("standard input") : options.input) + ": " + e.what());
        return NotConvertible;
    } catch (const Sheet2Json::FileError& e) {
        Complain(e.what());
        return FileFailure;
    }
}

} // namespace

int main(int argc, char** argv) {
    Sheet2Json::Sheet2JsonOptions options;
    try {
        options = Sheet2Json::Sheet2JsonOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const Sheet2Json::UsageError& e) {
        Complain(std::string(e.what()) + " (see --help)");
        return BadCommandLine;
    }
    if (options.help) {
        std::cout << Sheet2Json::Sheet2JsonOptions::Usage();
        return Converted;
    }
    return Run(options);
}
