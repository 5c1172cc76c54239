#include "prefs/repeatednames.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace RepeatedNames {
namespace {

using Members = nlohmann::ordered_json::object_t;

// Reports whether two members of an object share a name, in one pass with a
// table sized once for all members.
bool hasRepeatedNames(const Members& members)
{
    const std::size_t count = members.size();
    if (count < 2)
        return false;
    if (count <= 8) {
        for (auto a = members.begin(); a != members.end(); ++a) {
            for (auto b = std::next(a); b != members.end(); ++b) {
                if (a->first == b->first)
                    return true;
            }
        }
        return false;
    }
    if (count >= std::numeric_limits<std::uint32_t>::max())
        return true;  // beyond the table's indices: the merge decides

    // Open addressing with linear probing; a slot holds a member's number
    // plus one (0 is empty) and 32 bits of its name's hash, so that names
    // are compared only when their hashes agree.
    struct Slot {
        std::uint32_t member = 0;
        std::uint32_t hash = 0;
    };
    const std::size_t capacity = count + count / 2 + 1;
    std::vector<Slot> slots(capacity);
    const std::hash<std::string_view> hasher;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = (members.begin() + static_cast<std::ptrdiff_t>(i))->first;
        const auto hash = static_cast<std::uint32_t>(hasher(name));
        auto at = static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * capacity) >> 32);
        while (slots[at].member != 0) {
            if (slots[at].hash == hash && (members.begin() + (slots[at].member - 1))->first == name)
                return true;
            at = at + 1 == capacity ? 0 : at + 1;
        }
        slots[at] = {static_cast<std::uint32_t>(i + 1), hash};
    }
    return false;
}

void mergeRepeatedNames(Members& members)
{
    Members merged;
    std::unordered_map<std::string_view, std::size_t> placeOf;
    for (auto& member : members) {
        const auto [entry, added] = placeOf.try_emplace(member.first, merged.size());
        if (added)
            merged.emplace_back(member.first, std::move(member.second));
        else
            (merged.begin() + static_cast<std::ptrdiff_t>(entry->second))->second = std::move(member.second);
    }
    members.swap(merged);
}

}  // namespace

void Merge(Members& members)
{
    if (hasRepeatedNames(members))
        mergeRepeatedNames(members);
}

}  // namespace RepeatedNames
