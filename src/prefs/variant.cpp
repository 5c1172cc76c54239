/*
 * Converts Variants to and from JSON and reads their held value. FromJson maps each JSON type onto
 * the matching alternative, and ToJson goes back, writing the empty state as null. Each typed
 * getter goes through heldAs, which throws VariantTypeMismatch naming the kind asked for when
 * another alternative is held.
 */
#include "prefs/variant.h"

#include <limits>

namespace {

// get_if yields null for any other alternative, so a wrong read ends in the exception below, whose
// message names the kind the caller expected.
template <typename T, typename Held>
const T& heldAs(const Held& value, const char* kindName)
{
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw VariantTypeMismatch(std::string("Variant does not hold ") + kindName + ".");
}

}  // namespace

Variant Variant::FromJson(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::number_integer:
        return Variant(json.get<std::int64_t>());
    // For example, 5 stays the integer 5, while 2^63 is one past the int64 maximum and becomes the
    // double 9223372036854775808.0.
    case Json::value_t::number_unsigned: {
        const auto value = json.get<std::uint64_t>();
        // Beyond the signed range the value is kept as a number, not wrapped.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return Variant(static_cast<double>(value));
        return Variant(static_cast<std::int64_t>(value));
    }
    case Json::value_t::number_float:
        return Variant(json.get<double>());
    case Json::value_t::boolean:
        return Variant(json.get<bool>());
    case Json::value_t::string:
        return Variant(json.get<std::string>());
    case Json::value_t::array:
    case Json::value_t::object: {
        Variant item;
        item.mValue = json;
        return item;
    }
    // Null and every other JSON type not listed above give the empty Variant.
    default:
        return Variant();
    }
}

Variant::Json Variant::ToJson() const
{
    return std::visit(
        [](const auto& value) -> Json {
            // The empty state has no JSON conversion of its own, so it is mapped to null
            // explicitly, while every other alternative converts directly.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
                return Json(nullptr);
            else
                return Json(value);
        },
        mValue);
}

std::int64_t Variant::integerValue() const { return heldAs<std::int64_t>(mValue, "an integer"); }
double Variant::doubleValue() const { return heldAs<double>(mValue, "a number"); }
bool Variant::booleanValue() const { return heldAs<bool>(mValue, "a boolean"); }
const std::string& Variant::textValue() const { return heldAs<std::string>(mValue, "a text"); }

const Variant::Json& Variant::jsonValue() const
{
    return heldAs<Json>(mValue, "a JSON array or object");
}
