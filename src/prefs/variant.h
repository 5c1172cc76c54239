#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

// Raised when a Variant is read as a kind of value it does not hold.
class VariantTypeMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A dynamically typed value as the preferences store takes and returns it:
// nothing, an integer, another number, a boolean, a text, or a JSON array or
// object.
class Variant {
public:
    using Json = nlohmann::ordered_json;
    enum class Kind { Nothing, Integer, Double, Boolean, Text, JsonItem };

    Variant() = default;
    Variant(std::int64_t value) : mValue(value) {}
    Variant(int value) : mValue(static_cast<std::int64_t>(value)) {}
    Variant(double value) : mValue(value) {}
    Variant(bool value) : mValue(value) {}
    Variant(std::string value) : mValue(std::move(value)) {}
    Variant(const char* value) : mValue(std::string(value)) {}
    Variant(const std::vector<std::int64_t>& values) : mValue(Json(values)) {}
    Variant(const std::vector<std::string>& values) : mValue(Json(values)) {}

    // Makes the Variant that stands for a JSON value: scalars become their own
    // kind, null becomes nothing, arrays and objects stay JSON items.
    static Variant FromJson(const Json& json);
    // Returns the JSON form of the value (nothing becomes null).
    Json ToJson() const;

    // Returns which kind of value is held.
    Kind kind() const { return static_cast<Kind>(mValue.index()); }
    // Returns whether nothing is held.
    bool isNothing() const { return kind() == Kind::Nothing; }

    // Return the held value; each throws VariantTypeMismatch for another kind.
    std::int64_t integerValue() const;
    double doubleValue() const;
    bool booleanValue() const;
    const std::string& textValue() const;
    const Json& jsonValue() const;

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    std::variant<std::monostate, std::int64_t, double, bool, std::string, Json> mValue;
};
