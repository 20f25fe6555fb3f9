#pragma once

#include "tools/SheetInput.h"

#include <string>
#include <string_view>

namespace SheetReference {

// The JSON text of the sheet that text holds, converted the first way; throws SheetError.
std::string Convert(std::string_view text, const VeskoLibrary::GoogleSheets::SheetInputOptions& options);

} // namespace SheetReference
