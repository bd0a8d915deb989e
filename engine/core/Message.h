#pragma once

#include <any>
#include <string>

namespace engine {

// The argument of a message sent by name (SendMessage, BroadcastMessage, Invoke): any value, or
// nothing. A handler reads it with MessageValue<T>(arg), which answers nullptr for another type.
using MessageArg = std::any;

template <typename T> const T* MessageValue(const MessageArg& arg)
{
    return std::any_cast<T>(&arg);
}

} // namespace engine
