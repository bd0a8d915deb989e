#pragma once

// One zombie's animation variables and where it stands in its state machine.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class AnimationVarsLoader;

class AnimationVars
{
public:
    AnimationVars() = default;
    // A copy of the declared variables with their start values.
    explicit AnimationVars(const AnimationVarsLoader& declared);

    // Reading a variable nobody declared or set gives false / 0 / 0.0.
    bool GetBool(std::string_view name) const;
    int32_t GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { Store(boolVar, name, value); }
    void SetInteger(std::string_view name, int32_t value) { Store(intVar, name, value); }
    void SetFloat(std::string_view name, float value) { Store(floatVar, name, value); }
    bool ContainsVariable(std::string_view name) const;
    size_t count() const { return boolVar.size() + intVar.size() + floatVar.size(); }

    std::map<std::string, bool, std::less<>> boolVar;
    std::map<std::string, int32_t, std::less<>> intVar;
    std::map<std::string, float, std::less<>> floatVar;
    int32_t prevStateID = -1;
    int32_t curStateID = -1;
    // Length of the current state's clip, and the animation time spent in it.
    float curStateTime = 0.0f;
    float curDeltaTime = 0.0f;

private:
    template <class T> static void Store(std::map<std::string, T, std::less<>>& map, std::string_view name, T value)
    {
        auto it = map.find(name);
        if (it == map.end())
            map.emplace(std::string(name), value);
        else
            it->second = value;
    }
};
