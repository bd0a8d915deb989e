#pragma once

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"

// The central object in a world of its own, reading and writing an in-memory store.
class KSystemFixture : public ::testing::Test
{
protected:
    void SetUp() override { system = world.CreateObject("KSystem")->AddComponent<KSystem>(); }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
};
