#pragma once

#include "state/JsonSavedData.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Idle::Game::Data {

// A document that cannot be written as JSON that reads back (a number that is not finite).
class UnwritableDocumentError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// The JSON text of the document: keys in record order, no whitespace, lists always present.
// Throws UnwritableDocumentError naming the key of a non-finite number.
std::string ToJsonText(const JsonSavedData& document);

// The record read from a JSON text, or none when the text is not a JSON object of it. Missing keys
// stay zero or empty and unknown keys are ignored; a key of the wrong type (null included), a
// number out of its field's range or a non-finite number makes the text unreadable.
template <class T>
std::optional<T> FromJsonText(std::string_view text);

template <>
std::optional<JsonSavedData> FromJsonText<JsonSavedData>(std::string_view text);

} // namespace Idle::Game::Data
