#pragma once
// Walks every template and scene of content/, for the tests that check what they all hold.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace contenttest {

// Calls `visit` with each template's path under content/ and its parsed text; a file that does
// not parse fails the test.
inline void ForEachTemplate(const std::function<void(const std::string&, const nlohmann::json&)>& visit)
{
    namespace fs = std::filesystem;
    const fs::path content = engine::Resources::ContentRoot();
    for (const char* folder : {"Prefab", "Scenes"})
        for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream in(entry.path());
            const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
            if (data.is_discarded()) {
                ADD_FAILURE() << entry.path() << " does not parse";
                continue;
            }
            visit(fs::relative(entry.path(), content).string(), data);
        }
}

} // namespace contenttest
