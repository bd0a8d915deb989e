// The phone's back key on the shipped screens: every close, cancel, exit or back button of every
// template carries the back-key component, so the key closes the dialog on top instead of falling
// through to the screen under it (on the map, the question whether to quit the game).
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "tests/game/ui/ContentTemplates.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::regex kCloseWord("close|cancel|exit|back", std::regex::icase);

bool HasComponent(const nlohmann::json& node, const char* type)
{
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array())
        return false;
    for (const nlohmann::json& c : *components)
        if (c.is_object() && c.value("type", "") == type)
            return true;
    return false;
}

// A button whose name or click handler says it closes what it sits on.
bool IsCloseButton(const nlohmann::json& node)
{
    if (!HasComponent(node, "UIButton"))
        return false;
    if (std::regex_search(node.value("name", ""), kCloseWord))
        return true;
    for (const nlohmann::json& c : node["components"]) {
        if (!c.is_object() || c.value("type", "") != "UIButton" || !c.contains("fields"))
            continue;
        const nlohmann::json& clicks = c["fields"].value("onClick", nlohmann::json::array());
        for (const nlohmann::json& click : clicks)
            if (click.is_object() && std::regex_search(click.value("method", ""), kCloseWord))
                return true;
    }
    return false;
}

void CloseButtonsOf(const nlohmann::json& node, const std::string& path, std::vector<std::string>& with,
                    std::vector<std::string>& without)
{
    if (!node.is_object())
        return;
    const std::string here = path + "/" + node.value("name", "?");
    if (IsCloseButton(node))
        (HasComponent(node, "BackHWMine") ? with : without).push_back(here);
    const auto children = node.find("children");
    if (children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            CloseButtonsOf(child, here, with, without);
}

TEST(BackKeyContent, TheScanFindsACloseButtonWithoutTheComponent)
{
    const nlohmann::json dialog = nlohmann::json::parse(R"({"name": "Dialog", "children": [
        {"name": "BtnOK", "components": [{"type": "UIButton", "fields": {"onClick": [{"method": "OnOk"}]}}]},
        {"name": "BtnCancel", "components": [{"type": "UIButton"}]},
        {"name": "X", "components": [{"type": "UIButton", "fields": {"onClick": [{"method": "OnCloseClick"}]}}]},
        {"name": "BtnBack", "components": [{"type": "UIButton"}, {"type": "BackHWMine"}]},
        {"name": "CloseLabel", "components": [{"type": "UILabel"}]}]})");
    std::vector<std::string> with, without;
    CloseButtonsOf(dialog, "", with, without);
    EXPECT_EQ(with, std::vector<std::string>{"/Dialog/BtnBack"});
    EXPECT_EQ(without, (std::vector<std::string>{"/Dialog/BtnCancel", "/Dialog/X"}));
}

TEST(BackKeyContent, EveryCloseButtonOfEveryTemplateTakesTheBackKey)
{
    std::vector<std::string> with, without;
    contenttest::ForEachTemplate([&](const std::string& where, const nlohmann::json& data) {
        CloseButtonsOf(data, where, with, without);
    });
    for (const std::string& button : without)
        ADD_FAILURE() << button << " closes without the back-key component (BackHWMine)";
    // The gift-code dialog's cancel among them, and far more than a handful found at all.
    EXPECT_NE(std::find(with.begin(), with.end(), "Prefab/UI/GiftCode.json/GiftCode/BtnCancel"), with.end());
    EXPECT_GT(with.size(), 50u);
}

} // namespace
