#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"

// A service companion's subscriptions to its network's call-backs. A copied component (a cloned
// template) starts with none of its own: it subscribes when it starts.
struct ServiceSubscriptions
{
    ServiceSubscriptions() = default;
    ServiceSubscriptions(const ServiceSubscriptions&) {}
    ServiceSubscriptions& operator=(const ServiceSubscriptions&) { return *this; }

    void push_back(engine::Subscription subscription) { list.push_back(std::move(subscription)); }
    void clear() { list.clear(); }
    bool empty() const { return list.empty(); }

    std::vector<engine::Subscription> list;
};
