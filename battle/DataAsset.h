#pragma once

#include "core/Enums.h"
#include "core/ScientificNotation.h"
#include "engine/Graphic.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Idle::Game::Data {

// A data asset that cannot be read. what() reads "FILE: field 'PATH': REASON" (or "FILE: REASON" when
// the text itself is broken), so that the start can stop with a message a designer can act on.
class DataAssetError : public std::runtime_error {
public:
    DataAssetError(const std::string& file, const std::string& field, const std::string& reason);

    // The asset's resource path.
    [[nodiscard]] const std::string& File() const { return _file; }
    // The field's path inside the asset ("ListDrop[1].RewardType"); empty for broken text.
    [[nodiscard]] const std::string& Field() const { return _field; }

private:
    std::string _file;
    std::string _field;
};

// Parses the text of a data asset; bad JSON or a top level that is not an object throws DataAssetError.
[[nodiscard]] nlohmann::json ParseDataAsset(const std::string& text, const std::string& file);

// Reads the fields of one JSON object of a data asset. Every field must be present with the right type;
// enums are stored by member name and big numbers as {"_mantissa", "_order"}, used as stored. Nothing is
// guessed: each problem throws DataAssetError naming the file and the field.
class DataAssetFields {
public:
    // The fields of object, found in file; prefix is the object's own path inside the asset.
    DataAssetFields(const nlohmann::json& object, std::string file, std::string prefix = {});

    // A whole number within the range of int.
    [[nodiscard]] int Int(std::string_view name) const;
    // Any JSON number.
    [[nodiscard]] double Double(std::string_view name) const;
    // A text.
    [[nodiscard]] std::string String(std::string_view name) const;
    // A big number, exactly as stored.
    [[nodiscard]] ScientificNotation BigNumber(std::string_view name) const;
    // A sprite named by its path inside content/Sprites/ ("Turret1.svg"); the file must exist.
    [[nodiscard]] Engine::Sprite Sprite(std::string_view name) const;

    // An enum member by its exact stored name.
    template <NamedEnum T>
    [[nodiscard]] T Enum(std::string_view name) const {
        const nlohmann::json& value = Require(name);
        if (!value.is_string()) Fail(name, "expected a member name, found " + KindOf(value));
        const auto& text = value.get_ref<const std::string&>();
        for (const auto& member : EnumMembers<T>::All) {
            if (member.name == text) return member.value;
        }
        std::vector<std::string_view> names;
        for (const auto& member : EnumMembers<T>::All) names.push_back(member.name);
        Fail(name, "unknown member name '" + text + "' (expected " + JoinNames(names) + ")");
    }

    // A list of objects, each read by read(const DataAssetFields&).
    template <class Read>
    [[nodiscard]] auto List(std::string_view name, Read read) const {
        const nlohmann::json& value = Require(name);
        if (!value.is_array()) Fail(name, "expected a list, found " + KindOf(value));
        std::vector<decltype(read(std::declval<const DataAssetFields&>()))> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string path = PathOf(name) + "[" + std::to_string(i) + "]";
            if (!value[i].is_object()) FailAt(path, "expected an object, found " + KindOf(value[i]));
            const DataAssetFields item(value[i], _file, path);
            items.push_back(read(item));
            item.Finish();
        }
        return items;
    }

    // Refuses any field that none of the readers above asked for (a misspelt or stray field).
    void Finish() const;
    // Throws DataAssetError for a field with a reason (for checks of values, such as ranges).
    [[noreturn]] void Fail(std::string_view name, const std::string& reason) const;

private:
    [[nodiscard]] const nlohmann::json& Require(std::string_view name) const;
    [[nodiscard]] std::string PathOf(std::string_view name) const;
    [[noreturn]] void FailAt(const std::string& path, const std::string& reason) const;
    [[nodiscard]] static std::string KindOf(const nlohmann::json& value);
    [[nodiscard]] static std::string JoinNames(const std::vector<std::string_view>& names);

    const nlohmann::json& _object;
    std::string _file;
    std::string _prefix;
    mutable std::vector<std::string> _read;
};

} // namespace Idle::Game::Data
