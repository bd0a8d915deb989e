// The fades of content/'s screens reach what they are meant to fade: an alpha tween on an object
// that draws nothing itself changes nothing unless it fades the pictures and texts under it. The
// endless wave bonus, shown once, stayed over the battle for the rest of the run that way.
#include <gtest/gtest.h>

#include "tests/game/ui/ContentTemplates.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace {

// The components that draw, or whose alpha the widgets under them take.
const std::set<std::string> kFadeable = {"UIWidget", "UISprite", "UILabel", "UITexture", "UIPanel"};

void FindDeafFades(const nlohmann::json& node, const std::string& path, std::vector<std::string>& out)
{
    if (!node.is_object())
        return;
    const std::string here = path + "/" + node.value("name", "");
    bool fadeable = false;
    std::vector<const nlohmann::json*> fades;
    if (const auto components = node.find("components"); components != node.end() && components->is_array())
        for (const nlohmann::json& c : *components) {
            const std::string type = c.value("type", "");
            fadeable = fadeable || kFadeable.count(type) > 0;
            if (type == "TweenAlpha")
                fades.push_back(&c);
        }
    for (const nlohmann::json* fade : fades) {
        const nlohmann::json fields = fade->value("fields", nlohmann::json::object());
        if (!fadeable && !fields.value("includeChildren", false))
            out.push_back(here);
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            FindDeafFades(child, here, out);
}

} // namespace

TEST(FadesContent, EveryAlphaTweenStandsOnWhatItFadesOrFadesTheChildren)
{
    std::vector<std::string> deaf;
    int files = 0;
    contenttest::ForEachTemplate([&](const std::string& where, const nlohmann::json& data) {
        ++files;
        FindDeafFades(data, where, deaf);
    });
    EXPECT_GT(files, 100);
    for (const std::string& where : deaf)
        ADD_FAILURE() << where << ": its alpha tween fades nothing (no widget or panel there, includeChildren off)";
}
