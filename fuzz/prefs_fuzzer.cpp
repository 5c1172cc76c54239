// The preferences file's text: the store's own reader agrees with
// nlohmann's strict parser, the members kept as text read as the parsed
// ones, whatever loads can be saved, and what is saved loads again
// unchanged; the textual readers take any member.

#include "fuzzsupport.h"
#include "prefs/filemembers.h"
#include "prefs/prefsclass.h"
#include "prefs/prefsjson.h"

#include <vector>

using FuzzSupport::require;
using Json = PrefsJson::Json;

namespace {

// The deepest nesting of arrays and objects in value, without recursion.
int depthOf(const Json& value)
{
    int deepest = 0;
    std::vector<std::pair<const Json*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [item, depth] = pending.back();
        pending.pop_back();
        if (!item->is_structured())
            continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *item)
            pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::silenceMessageBoxes();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = PrefsJson::ParseObject(text);

    // nlohmann's parser takes a NUL for the end of its input, so only
    // texts without one are compared in both directions.
    const std::string_view core = PrefsJson::WithoutSurroundingBlanks(text);
    if (!core.empty()) {
        const Json reference = Json::parse(core, nullptr, /*allow_exceptions=*/false);
        const bool referenceTakes = !reference.is_discarded() && reference.is_object()
            && depthOf(reference) <= PrefsJson::kMaximumDepth;
        if (parsed)
            require(referenceTakes && *parsed == reference, "what loads, nlohmann reads alike");
        else if (core.find('\0') == std::string_view::npos)
            require(!referenceTakes, "what nlohmann reads as a store, loads");
    }
    // The store keeps a loaded file as its text and reads members on demand:
    // that must agree with reading it whole.
    const auto kept = FileMembers::FromText(text);
    require(kept.has_value() == parsed.has_value(), "keeping and reading agree on what is valid");
    if (!parsed)
        return 0;
    require(kept->ToObject() == *parsed, "the kept members build the parsed object");
    int looked = 0;
    for (const auto& [key, value] : parsed->items()) {
        require(kept->Has(key) && kept->Find(key) == value, "a kept member reads as the parsed one");
        if (++looked == 32)
            break;  // each look is a pass over the members
    }

    const auto written = PrefsJson::ExpandedText(*parsed);
    require(written.has_value(), "whatever loads can be saved");
    require(PrefsJson::ParseObject(*written) == parsed, "what is saved loads again unchanged");

    PrefsClass prefs("Velmora");
    int readers = 0;
    for (const auto& [key, value] : parsed->items()) {
        if (!value.is_array() && !value.is_object())
            continue;
        prefs.Set(key, Variant::FromJson(value));
        prefs.GetArrayInteger(key);
        prefs.GetArrayString(key);
        prefs.GetArrayVariant(key);
        prefs.GetDictionary(key);
        if (++readers == 4)
            break;
    }
    return 0;
}
