#include "game/core/Hook.h"

#include <algorithm>
#include <array>
#include <utility>

namespace hooks {

namespace {

bool counting = false;

std::map<std::string, int64_t, std::less<>>& Calls()
{
    static std::map<std::string, int64_t, std::less<>> calls;
    return calls;
}

// The hooks whose owners are not built yet, by owner. An owner that comes fills its hooks and
// takes its line out of this list.
struct Pending
{
    std::string_view owner;
    std::string_view hook;
};
// Every owner of a hook is built at present.
constexpr std::array<Pending, 0> kStillToCome{};

} // namespace

void Counting(bool on)
{
    counting = on;
}

bool Counting()
{
    return counting;
}

void NoteEmpty(const char* name)
{
    if (!counting || !name)
        return;
    auto& calls = Calls();
    if (auto it = calls.find(std::string_view(name)); it != calls.end())
        ++it->second;
    else
        calls.emplace(name, 1);
}

const std::map<std::string, int64_t, std::less<>>& EmptyCalls()
{
    return Calls();
}

void ClearEmptyCalls()
{
    Calls().clear();
}

std::string_view OwnerStillToCome(std::string_view name)
{
    const auto* it =
        std::find_if(kStillToCome.begin(), kStillToCome.end(), [name](const Pending& p) { return p.hook == name; });
    return it != kStillToCome.end() ? it->owner : std::string_view{};
}

} // namespace hooks
