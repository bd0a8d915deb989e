#pragma once

// Base of the plain (non-scene) managers: one instance per T, made with T's parameterless
// constructor on first use and kept for the rest of the run.
template <typename T> class Singleton
{
public:
    static T& instance()
    {
        static T singleton;
        return singleton;
    }

protected:
    Singleton() = default;
};
