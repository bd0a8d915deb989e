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

// A collider over the whole screen: the dialog keeps every tap beside it.
bool IsTapBlocker(const nlohmann::json& node)
{
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array())
        return false;
    for (const nlohmann::json& c : *components) {
        if (!c.is_object() || c.value("type", "") != "UIBoxCollider" || !c.contains("fields"))
            continue;
        const nlohmann::json size = c["fields"].value("size", nlohmann::json::array());
        if (size.size() >= 2 && size[0].is_number() && size[1].is_number() && size[0].get<double>() >= 2000 &&
            size[1].get<double>() >= 2000)
            return true;
    }
    return false;
}

struct DialogScan {
    bool blocksTaps = false;
    int buttons = 0;
    int backKeys = 0;
};

void Scan(const nlohmann::json& node, DialogScan& scan)
{
    if (!node.is_object())
        return;
    scan.blocksTaps = scan.blocksTaps || IsTapBlocker(node);
    scan.buttons += HasComponent(node, "UIButton") ? 1 : 0;
    scan.backKeys += HasComponent(node, "BackHWMine") ? 1 : 0;
    const auto children = node.find("children");
    if (children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            Scan(child, scan);
}

// A dialog that keeps every tap and has buttons of its own is left by one of them: the back key
// presses it too, or the key falls through to the screen under the dialog (the boss challenge's
// screen closed under its glove info, the map's question whether to quit under its video offer).
TEST(BackKeyContent, EveryDialogThatKeepsTheTapsTakesTheBackKey)
{
    std::vector<std::string> dialogs;
    contenttest::ForEachTemplate([&](const std::string& where, const nlohmann::json& data) {
        DialogScan scan;
        Scan(data, scan);
        if (!scan.blocksTaps || scan.buttons == 0)
            return;
        dialogs.push_back(where);
        if (scan.backKeys == 0)
            ADD_FAILURE() << where << " keeps every tap, yet none of its " << scan.buttons
                          << " buttons takes the back key (BackHWMine)";
    });
    for (const char* known : {"Prefab/UI/GuiManager/_UICamera/GuiHandSkinInfo.json",
                              "Prefab/UI/GuiManager/_UICamera/WatchVideo2.json",
                              "Prefab/UI/GuiManager/_UICamera/FreeGoldFB.json"})
        EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), known), dialogs.end()) << known;
}

} // namespace
