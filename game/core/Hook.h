#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// Empty hooks are counted by name: while the count is on (the program turns it on once the game
// is up, so the tables' own fill-in checks at start-up are not counted), every test of an empty
// hook before a call (`if (hook)`, `hook ? hook() : neutral`) adds one to the hook's name. A
// session lists what nothing answered that way, and its test fails on a hook whose owner is not
// one still to come.
namespace hooks {

void Counting(bool on);
bool Counting();
void NoteEmpty(const char* name);
// Hook name -> how many times it was asked for while empty, since the last clear.
const std::map<std::string, int64_t, std::less<>>& EmptyCalls();
void ClearEmptyCalls();
// The subsystem still to come that fills the hook ("shop", "ads", ...), or an empty view for a
// hook whose owner is built: such a hook asked for while empty is a fault.
std::string_view OwnerStillToCome(std::string_view name);

} // namespace hooks

template <typename F> class Hook;

// A call-back of a neighbour table: a std::function that knows its name. The name stays with the
// member: assigning another hook or a function copies only the target.
template <typename R, typename... A> class Hook<std::function<R(A...)>> : public std::function<R(A...)>
{
    using Base = std::function<R(A...)>;

public:
    explicit Hook(const char* name) noexcept : name_(name) {}
    Hook(const Hook&) = default;
    Hook(Hook&&) noexcept = default;
    ~Hook() = default;
    Hook& operator=(const Hook& other)
    {
        Base::operator=(static_cast<const Base&>(other));
        return *this;
    }
    Hook& operator=(Hook&& other) noexcept
    {
        Base::operator=(static_cast<Base&&>(other));
        return *this;
    }
    using Base::operator=;

    // Whether something fills the hook; an empty one is counted when the count is on.
    explicit operator bool() const noexcept
    {
        const bool set = filled();
        if (!set)
            hooks::NoteEmpty(name_);
        return set;
    }
    // Whether something fills the hook, not counted (for the code that fills it).
    bool filled() const noexcept { return static_cast<bool>(static_cast<const Base&>(*this)); }
    const char* name() const noexcept { return name_; }

private:
    const char* name_;
};
