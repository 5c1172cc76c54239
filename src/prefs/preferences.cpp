#include "prefs/preferences.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/keyboard.h"
#include "prefs/leadingnumber.h"

namespace Preferences {
namespace {

using Json = nlohmann::ordered_json;
using Limits = std::numeric_limits<std::int64_t>;

constexpr const char* kWindowLTWH = "WindowLTWH";
constexpr const char* kShowInvisibles = "ShowInvisibles";

std::unique_ptr<PrefsClass>& store()
{
    static std::unique_ptr<PrefsClass> prefs;
    return prefs;
}

// A number, or a text that starts with one, that fits in 64 bits.
bool holdsUsableNumber(const Json& element)
{
    constexpr double kTwoTo63 = 9223372036854775808.0;
    switch (element.type()) {
    case Json::value_t::number_integer:
        return true;
    case Json::value_t::number_unsigned:
        return element.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    case Json::value_t::number_float: {
        const double value = element.get<double>();
        return std::isfinite(value) && std::fabs(value) < kTwoTo63;
    }
    case Json::value_t::string: {
        const LeadingNumber number = ReadLeadingNumber(element.get_ref<const std::string&>());
        return number.found && !number.saturated;
    }
    default:
        return false;
    }
}

// Returns the stored geometry as the textual reader gives it, or nothing
// when it is unusable: the window indexes four elements and cannot take
// sizes below zero or places beyond any screen arithmetic.
std::optional<std::vector<std::int64_t>> usableGeometry(const PrefsClass& prefs)
{
    const Variant member = prefs.Get(kWindowLTWH);
    if (member.kind() != Variant::Kind::JsonItem || !member.jsonValue().is_array())
        return std::nullopt;
    const Json& elements = member.jsonValue();
    if (elements.size() < 4)
        return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!holdsUsableNumber(elements[i]))
            return std::nullopt;
    }
    // The textual reader can still split a text at an inner comma.
    std::vector<std::int64_t> values = prefs.GetArrayInteger(kWindowLTWH);
    if (values.size() < 4)
        return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) {
        if (values[i] == Limits::min() || values[i] == Limits::max())
            return std::nullopt;
    }
    if (values[2] < 0 || values[3] < 0)
        return std::nullopt;
    return values;
}

// A member that is not a boolean is left as it is until the next save
// replaces it; the setting stays off.
bool storedShowInvisibles(const PrefsClass& prefs)
{
    if (!prefs.Has(kShowInvisibles))
        return false;
    const Variant member = prefs.Get(kShowInvisibles);
    return member.kind() == Variant::Kind::Boolean && member.booleanValue();
}

void takeGeometry(PrefsClass& prefs)
{
    if (!prefs.Has(kWindowLTWH))
        return;
    if (auto geometry = usableGeometry(prefs)) {
        pWindowLTWH() = std::move(*geometry);
        return;
    }
    // Unusable geometry is treated like an unreadable file: the window keeps
    // its designed place, and the next save writes a sound member.
    prefs.Unset(kWindowLTWH);
    SetDefault();
}

}  // namespace

PrefsClass* Prefs()
{
    return store().get();
}

std::vector<std::int64_t>& pWindowLTWH()
{
    static std::vector<std::int64_t> windowLTWH;
    return windowLTWH;
}

bool& pShowInvisibles()
{
    static bool showInvisibles = false;
    return showInvisibles;
}

void Initialize(const std::string& name)
{
    store() = std::make_unique<PrefsClass>(name);
}

void SetDefault()
{
    pWindowLTWH() = {10, 50, 700, 295};
}

void Raed()
{
    Initialize(Platform::kApplicationName);
    PrefsClass& prefs = *Prefs();
    // Option is read first and Command only while Option is down.
    if (Platform::AsyncOptionKey() && Platform::AsyncCommandKey()) {
        prefs.Remove();
        SetDefault();
    }
    if (!prefs.Load())
        SetDefault();
    pShowInvisibles() = storedShowInvisibles(prefs);
    takeGeometry(prefs);
}

void Save()
{
    PrefsClass* prefs = Prefs();
    if (!prefs)
        return;
    prefs->Set(kWindowLTWH, pWindowLTWH());
    // A file that never had the setting on keeps its old shape.
    if (pShowInvisibles() || prefs->Has(kShowInvisibles))
        prefs->Set(kShowInvisibles, pShowInvisibles());
    prefs->Save();
}

}  // namespace Preferences
