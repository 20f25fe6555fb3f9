#pragma once

#include "tools/SheetInput.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Sheet2Json {

// A command line that cannot be understood; the message says why.
class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Sheet2JsonOptions {
    bool help = false;                                   // --help
    std::string input;                                   // the file to convert; "-" is standard input
    std::optional<std::string> output;                   // -o/--output FILE; standard output when absent
    VeskoLibrary::GoogleSheets::SheetInputOptions sheet; // --sheet, --format, --delimiter

    // Reads the arguments after the program name; throws UsageError.
    static Sheet2JsonOptions Parse(const std::vector<std::string>& arguments);
    // The help text.
    static std::string Usage();
};

} // namespace Sheet2Json
