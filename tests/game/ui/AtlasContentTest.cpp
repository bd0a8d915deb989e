// The interface's atlases as shipped: every sprite of content/'s templates and scenes names an
// atlas that loads, holding its picture, and the screen manager names the atlases the sprite
// search walks. (tools/gen_atlases.py draws the atlases and names them on the sprites.)
#include <gtest/gtest.h>

#include "engine/resources/Atlas.h"
#include "engine/resources/Resources.h"
#include "platform/screen/Png.h"
#include "tests/game/ui/ContentTemplates.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {


void SpritesOf(const nlohmann::json& node, std::vector<const nlohmann::json*>& out)
{
    if (node.is_object()) {
        const auto type = node.find("type");
        if (type != node.end() && type->is_string() && *type == "UISprite" && node.contains("fields") &&
            node["fields"].is_object())
            out.push_back(&node["fields"]);
        for (const auto& item : node.items())
            SpritesOf(item.value(), out);
    } else if (node.is_array()) {
        for (const auto& item : node)
            SpritesOf(item, out);
    }
}

TEST(AtlasContent, EverySpriteOfTheContentNamesAnAtlasHoldingItsPicture)
{
    static constexpr std::string_view kPng[] = {".png"};
    int sprites = 0;
    contenttest::ForEachTemplate([&](const std::string& where, const nlohmann::json& data) {
        std::vector<const nlohmann::json*> found;
        SpritesOf(data, found);
        for (const nlohmann::json* fields : found) {
            ++sprites;
            const std::string name = fields->value("spriteName", "");
            const std::string atlasPath = fields->value("atlas", "");
            ASSERT_FALSE(atlasPath.empty())
                << where << ": the sprite \"" << name << "\" names no atlas (run tools/gen_atlases.py)";
            const auto atlas = engine::Atlas::Load(atlasPath);
            ASSERT_TRUE(atlas) << where << ": " << atlasPath;
            if (!name.empty()) {
                EXPECT_TRUE(atlas->HasSprite(name))
                    << where << ": " << atlasPath << " has no \"" << name << "\" (run tools/gen_atlases.py)";
            }
            EXPECT_TRUE(engine::Resources::Exists(atlas->texture(), kPng))
                << atlasPath << "'s picture " << atlas->texture();
        }
    });
    EXPECT_GT(sprites, 400);
}

TEST(AtlasContent, TheScreenManagerNamesTheAtlasesTheSpriteSearchWalks)
{
    std::ifstream in(engine::Resources::ContentRoot() / "Scenes" / "Splash.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    const nlohmann::json* fields = nullptr;
    std::vector<const nlohmann::json*> stack;
    for (const auto& o : scene["objects"])
        stack.push_back(&o);
    while (!stack.empty() && !fields) {
        const nlohmann::json* o = stack.back();
        stack.pop_back();
        if (o->contains("components"))
            for (const auto& c : o->at("components"))
                if (c.value("type", "") == "GuiManager")
                    fields = &c.at("fields");
        if (o->contains("children"))
            for (const auto& child : o->at("children"))
                stack.push_back(&child);
    }
    ASSERT_NE(fields, nullptr);
    for (const char* field : {"uiAtlas1", "uiAtlas5", "uiAtlasGun1", "uiAtlasLoading1", "uiAtlasGloveDefault"}) {
        SCOPED_TRACE(field);
        ASSERT_TRUE(fields->contains(field));
        EXPECT_TRUE(engine::Atlas::Load((*fields)[field].get<std::string>()));
    }
    // The shop's and the results' pictures: a currency, a gun of the tables and a boost.
    EXPECT_TRUE(engine::Atlas::Load((*fields)["uiAtlas1"].get<std::string>())->HasSprite("icon_cash"));
    EXPECT_TRUE(engine::Atlas::Load((*fields)["uiAtlasGun1"].get<std::string>())->HasSprite("AK47"));
    EXPECT_TRUE(engine::Atlas::Load((*fields)["uiAtlas5"].get<std::string>())->HasSprite("icon_boost_1"));
}

// Pictures the screens name in code, looked for as the sprite search looks (in every shipped atlas):
// the weapon shop's glow of each gun skin ("<gun>_effect_<skin>") and the equip screen's greyed
// consumables and boosts ("<picture>_disable") shown while the player holds none.
TEST(AtlasContent, ThePicturesTheScreensNameInCodeAreShipped)
{
    std::vector<std::shared_ptr<const engine::Atlas>> atlases;
    for (const char* path : {"Atlas/UI1", "Atlas/UI5", "Atlas/Gun1", "Atlas/Loading1"})
        atlases.push_back(engine::Atlas::Load(path));
    const auto shipped = [&](const std::string& name) {
        return std::any_of(atlases.begin(), atlases.end(), [&](const auto& a) { return a && a->HasSprite(name); });
    };
    std::istringstream skins(engine::Resources::LoadText("DataEvents/ConfigWeaponSkin").value_or(""));
    std::string line;
    std::getline(skins, line);
    int glows = 0;
    while (std::getline(skins, line)) {
        const size_t tab = line.find('\t'), next = line.find('\t', tab + 1);
        if (tab == std::string::npos || next == std::string::npos)
            continue;
        const std::string gun = line.substr(0, tab), index = line.substr(tab + 1, next - tab - 1);
        if (index.empty() || index == "0")
            continue;
        EXPECT_TRUE(shipped(gun + "_effect_" + index)) << gun << " skin " << index;
        ++glows;
    }
    EXPECT_GT(glows, 10);

    std::ifstream in(engine::Resources::ContentRoot() / "Prefab" / "Equip" / "BattleEquip.json");
    const nlohmann::json equip = nlohmann::json::parse(in);
    std::vector<const nlohmann::json*> sprites;
    SpritesOf(equip, sprites);
    int boosts = 0;
    for (const nlohmann::json* fields : sprites) {
        const std::string name = fields->value("spriteName", "");
        if (name.rfind("Boost_", 0) == 0) {
            EXPECT_TRUE(shipped(name + "_disable")) << name;
            ++boosts;
        }
    }
    EXPECT_EQ(boosts, 8);
    for (const char* consumable : {"ItemGra", "ItemAID"})
        EXPECT_TRUE(shipped(std::string(consumable) + "_disable")) << consumable;
}

// The pack tables' card backgrounds: every card not of the event look (whose picture comes with
// the event's download) names its background in the card's atlas, or the card is drawn as a
// plain coloured box (the piggy bank's cards once were).
TEST(AtlasContent, EveryPackTablesCardBackgroundIsShipped)
{
    namespace fs = std::filesystem;
    const std::shared_ptr<const engine::Atlas> cards = engine::Atlas::Load("Atlas/UI1");
    ASSERT_TRUE(cards);
    int named = 0;
    for (const auto& entry : fs::recursive_directory_iterator(engine::Resources::ContentRoot())) {
        if (entry.path().extension() != ".txt")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        std::getline(in, line);
        std::vector<std::string> header;
        for (std::istringstream columns(line); std::getline(columns, line, '\t');)
            header.push_back(line);
        const auto column = std::find(header.begin(), header.end(), "bgExt");
        if (column == header.end())
            continue;
        const size_t at = static_cast<size_t>(column - header.begin());
        while (std::getline(in, line)) {
            std::vector<std::string> cells;
            for (std::istringstream row(line); std::getline(row, line, '\t');)
                cells.push_back(line);
            if (cells.size() <= at || cells[at].empty() || cells[at].rfind("event_bg", 0) == 0)
                continue;
            EXPECT_TRUE(cards->HasSprite(cells[at])) << entry.path().filename() << ": " << cells[at];
            ++named;
        }
    }
    EXPECT_GT(named, 50);
}

// The colour that leads in a sprite's painted body (its outlines and the clear background left
// out): 0 red, 1 green, 2 blue.
int LeadingColour(const std::string& atlasPath, const std::string& name)
{
    const std::shared_ptr<const engine::Atlas> atlas = engine::Atlas::Load(atlasPath);
    platform::Image picture;
    const engine::AtlasSprite* sprite = atlas ? atlas->GetSprite(name) : nullptr;
    if (!sprite ||
        !platform::ReadPng((engine::Resources::ContentRoot() / (atlas->texture() + ".png")).string(), picture)) {
        ADD_FAILURE() << name << " in " << atlasPath;
        return -1;
    }
    double sums[3] = {};
    for (int y = sprite->y; y < sprite->y + sprite->height; ++y)
        for (int x = sprite->x; x < sprite->x + sprite->width; ++x) {
            const uint8_t* p = picture.at(x, y);
            const bool opaque = picture.channels == 3 || p[3] > 200;
            if (opaque && p[0] + p[1] + p[2] > 180)
                for (int c = 0; c < 3; ++c)
                    sums[c] += p[c];
        }
    return static_cast<int>(std::max_element(sums, sums + 3) - sums);
}

struct ColourCase
{
    const char* sprite;
    const char* what;
    int colour; // 0 red, 1 green, 2 blue
};

// A gun skin's picture takes the colour its name calls for: the ice skins are blue, the fire skins
// red (every skin of a gun's first number was once painted the same red, "Arctic" with it).
TEST(AtlasContent, AGunSkinsPictureTakesTheColourOfItsName)
{
    for (const ColourCase& c : {ColourCase{"MGL_1", "Arctic", 2}, ColourCase{"XM1014_1", "Glacier", 2},
                                ColourCase{"FlameThrower_1", "Cryo", 2}, ColourCase{"P90_3", "Frostbite", 2},
                                ColourCase{"P90_2", "Inferno", 0}, ColourCase{"Minigun_1", "Hellfire", 0},
                                ColourCase{"Magnum_1", "Dragon", 0}, ColourCase{"AK47_2", "Blood Moon", 0}})
        EXPECT_EQ(LeadingColour("Atlas/Gun1", c.sprite), c.colour) << c.sprite << " (" << c.what << ")";
}

// A boost's picture, by the boost's number as the tables, the bank and the equip screen name it:
// the double cash is green as the cash is, the damage red, the infinite bullets blue (the double
// cash once showed the damage's bolt and the damage a grey shield).
TEST(AtlasContent, ABoostsPictureIsTheOneOfItsNumber)
{
    for (const char* atlas : {"Atlas/UI1", "Atlas/UI5"}) {
        const std::string prefix = std::string(atlas) == "Atlas/UI1" ? "Boost_" : "icon_boost_";
        for (const ColourCase& c : {ColourCase{"0", "infinite bullets", 2}, ColourCase{"2", "damage +50 %", 0},
                                    ColourCase{"4", "double cash", 1}})
            EXPECT_EQ(LeadingColour(atlas, prefix + c.sprite), c.colour) << prefix << c.sprite << " (" << c.what << ")";
    }
}

} // namespace
