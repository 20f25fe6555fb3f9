// The spreadsheet converter and the CSV reader on arbitrary input: the result is JSON text, or a
// SheetError; any other outcome stops the run.
#include "tools/SheetError.h"
#include "tools/SheetInput.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace {

using namespace VeskoLibrary::GoogleSheets;

// The first byte chooses the format (guessed, JSON, CSV), whether a sheet named "A" is asked for,
// and the CSV delimiter (comma or semicolon).
SheetInputOptions OptionsOf(std::uint8_t choice) {
    constexpr SheetFormat formats[] = {SheetFormat::Guess, SheetFormat::Json, SheetFormat::Csv};
    SheetInputOptions options;
    options.format = formats[choice % 3];
    if ((choice / 3) % 2 == 1 && options.format != SheetFormat::Csv) options.sheet = "A";
    options.delimiter = (choice / 6) % 2 == 1 ? ';' : ',';
    return options;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const std::string json = ConvertSheetInput(text, OptionsOf(data[0]));
        if (!json.ends_with("}\n") || !nlohmann::json::accept(json)) __builtin_trap();
    } catch (const SheetError&) {
        // A clear refusal is a valid outcome.
    }
    return 0;
}
