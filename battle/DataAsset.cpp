/*
 * Reads JSON data assets strictly and turns each problem into a DataAssetError naming the file
 * and, where known, the field. ParseDataAsset checks the syntax and that the root is an object; a
 * DataAssetFields then reads typed values by name. Every getter goes through Require, which notes
 * the name as read, and Finish compares those notes with the keys present. Finish therefore has to
 * come after the last getter.
 */
#include "battle/DataAsset.h"

#include "engine/Resources.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Idle::Game::Data {

namespace {

// An empty field marks a problem with the file as a whole, so the field part is left out.
std::string MessageOf(const std::string& file, const std::string& field, const std::string& reason) {
    if (field.empty()) return file + ": " + reason;
    return file + ": field '" + field + "': " + reason;
}

// nlohmann's texts begin with "[json.exception.parse_error.101] "; the rest is what a designer needs.
std::string WithoutLibraryTag(const std::string& text) {
    // The tag ends at the first "] ", and the text resumes two characters later. A text without
    // the tag is returned unchanged.
    const auto end = text.find("] ");
    return text.starts_with("[json.exception.") && end != std::string::npos ? text.substr(end + 2) : text;
}

} // namespace

DataAssetError::DataAssetError(const std::string& file, const std::string& field, const std::string& reason)
    : std::runtime_error(MessageOf(file, field, reason)), _file(file), _field(field) {}

nlohmann::json ParseDataAsset(const std::string& text, const std::string& file) {
    nlohmann::json asset;
    try {
        asset = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Besides syntax errors, a number too large for a double (1e400) arrives as out_of_range.
        throw DataAssetError(file, "", "not valid JSON: " + WithoutLibraryTag(error.what()));
    }
    if (!asset.is_object()) throw DataAssetError(file, "", "a data asset must be a JSON object");
    return asset;
}

DataAssetFields::DataAssetFields(const nlohmann::json& object, std::string file, std::string prefix)
    : _object(object), _file(std::move(file)), _prefix(std::move(prefix)) {}

int DataAssetFields::Int(std::string_view name) const {
    const nlohmann::json& value = Require(name);
    // The test is on the stored type, so 5.0 is refused although its value is whole.
    if (!value.is_number_integer()) Fail(name, "expected a whole number, found " + KindOf(value));
    // The parser stores non-negative whole numbers as unsigned. Comparing at 64 bits before the
    // cast keeps 3000000000 from wrapping into a wrong int.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            Fail(name, "the number " + value.dump() + " is too large");
        return static_cast<int>(value.get<std::uint64_t>());
    }
    // Negative numbers from the parser arrive here, and the lower limit is checked before
    // narrowing.
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Fail(name, "the number " + value.dump() + " is out of range");
    return static_cast<int>(number);
}

double DataAssetFields::Double(std::string_view name) const {
    const nlohmann::json& value = Require(name);
    // Whole numbers pass too, so 3 is read as 3.0.
    if (!value.is_number()) Fail(name, "expected a number, found " + KindOf(value));
    return value.get<double>();
}

std::string DataAssetFields::String(std::string_view name) const {
    const nlohmann::json& value = Require(name);
    if (!value.is_string()) Fail(name, "expected a text, found " + KindOf(value));
    return value.get<std::string>();
}

ScientificNotation DataAssetFields::BigNumber(std::string_view name) const {
    const nlohmann::json& value = Require(name);
    if (!value.is_object())
        Fail(name, "expected a big number {\"_mantissa\", \"_order\"}, found " + KindOf(value));
    // The nested reader carries the outer path, so a bad mantissa in a field "price" is reported
    // as "price._mantissa".
    const DataAssetFields parts(value, _file, PathOf(name));
    const double mantissa = parts.Double("_mantissa");
    const int order = parts.Int("_order");
    // Refuses any key in the big number besides the two just read.
    parts.Finish();
    return ScientificNotation::FromFields(mantissa, order);
}

Engine::Sprite DataAssetFields::Sprite(std::string_view name) const {
    const std::string file = String(name);
    try {
        // A name that SpritePath rejects with invalid_argument is reported again as an error of
        // this field, so the file and field are not lost.
        return {Engine::Resources::SpritePath(file)};
    } catch (const std::invalid_argument& error) {
        Fail(name, error.what());
    }
}

void DataAssetFields::Finish() const {
    for (const auto& [key, value] : _object.items()) {
        // Names that no getter asked for are refused, so a misspelt key is reported instead of
        // being ignored.
        if (std::find(_read.begin(), _read.end(), key) == _read.end()) FailAt(PathOf(key), "unknown field");
    }
}

void DataAssetFields::Fail(std::string_view name, const std::string& reason) const {
    FailAt(PathOf(name), reason);
}

const nlohmann::json& DataAssetFields::Require(std::string_view name) const {
    const auto found = _object.find(name);
    if (found == _object.end()) Fail(name, "missing");
    // Noted only once the key is found; Finish relies on this list.
    _read.emplace_back(name);
    return *found;
}

std::string DataAssetFields::PathOf(std::string_view name) const {
    return _prefix.empty() ? std::string(name) : _prefix + "." + std::string(name);
}

void DataAssetFields::FailAt(const std::string& path, const std::string& reason) const {
    // Always throws, and so does Fail, which is why the getters go on after a failed check without
    // returning.
    throw DataAssetError(_file, path, reason);
}

std::string DataAssetFields::KindOf(const nlohmann::json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "true or false";
    // Must come before the is_number test, which is true for whole numbers as well.
    if (value.is_number_integer()) return "a whole number";
    if (value.is_number()) return "a number with decimals";
    if (value.is_string()) return "a text";
    if (value.is_array()) return "a list";
    return "an object";
}

std::string DataAssetFields::JoinNames(const std::vector<std::string_view>& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name is joined with "or" and the earlier ones with commas: a, b and c give "a,
        // b or c". One name stands alone, and an empty list gives an empty text.
        if (i > 0) joined += i + 1 == names.size() ? " or " : ", ";
        joined += names[i];
    }
    return joined;
}

} // namespace Idle::Game::Data
