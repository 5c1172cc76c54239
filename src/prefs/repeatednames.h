#pragma once

#include <nlohmann/json.hpp>

// An object's members in text order, as the reader collects them without
// looking each name up: a name the text repeats is merged afterwards.
namespace RepeatedNames {

// Keeps each name once, at its first place and with its last value, as
// reading the members one after the other into a map would. Takes time
// linear in the number of members.
void Merge(nlohmann::ordered_json::object_t& members);

}  // namespace RepeatedNames
