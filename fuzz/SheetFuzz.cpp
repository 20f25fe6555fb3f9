// The spreadsheet converter and the CSV reader on arbitrary input: the result is JSON text, or a
// SheetError, and the same to the byte as the reference conversion gives (which holds whole
// documents in memory); any other outcome stops the run.
#include "fuzz/SheetReference.h"
#include "tools/SheetError.h"
#include "tools/SheetInput.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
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

// The JSON text, or the error's message after "error: ".
template <typename Conversion>
std::string OutcomeOf(Conversion convert) {
    try {
        return convert();
    } catch (const SheetError& e) {
        return std::string("error: ") + e.what();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const SheetInputOptions options = OptionsOf(data[0]);
    const std::string outcome = OutcomeOf([&] { return ConvertSheetInput(text, options); });
    if (!outcome.starts_with("error: ") && (!outcome.ends_with("}\n") || !nlohmann::json::accept(outcome)))
        __builtin_trap();
    if (outcome != OutcomeOf([&] { return SheetReference::Convert(text, options); })) __builtin_trap();
    return 0;
}
