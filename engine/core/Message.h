#pragma once

#include <any>
#include <functional>
#include <string>

namespace engine {

// The argument of a message sent by name (SendMessage, BroadcastMessage, Invoke): any value, or
// nothing. A handler reads it with MessageValue<T>(arg), which answers nullptr for another type.
using MessageArg = std::any;

// A value lent to the handlers for the span of one send, without copying it (MessageValue<T>
// reads it as a T). Only for sends that return before the value goes.
template <typename T> MessageArg MessageRef(const T& value)
{
    return MessageArg(std::cref(value));
}

template <typename T> const T* MessageValue(const MessageArg& arg)
{
    if (const T* value = std::any_cast<T>(&arg))
        return value;
    if (const auto* lent = std::any_cast<std::reference_wrapper<const T>>(&arg))
        return &lent->get();
    return nullptr;
}

} // namespace engine
