// The item-collection event's own pictures, fetched from the addresses its data gives from the
// content server (the local peer serving content/CDN), shown on the world map's icon and the
// event screen; bytes that are no picture leave the shipped pictures in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EventItemsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UISprite.h"
#include "game/events/items/EventController.h"
#include "game/events/items/EventIconOnMapController.h"
#include "game/events/items/EventItemController.h"
#include "game/server/NetworkInfos.h"
#include "platform/screen/Png.h"
#include "tests/game/map/PeerMapBoot.h"

namespace {

constexpr const char* kMapIcon = "StaticCDN/ItemEvent/MapIcon.png";
constexpr const char* kItemIcon = "StaticCDN/ItemEvent/ItemIcon.png";

class EventPictures : public PeerMapBoot
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartPeer());
        ASSERT_NO_FATAL_FAILURE(BootToMap());
        ASSERT_NO_FATAL_FAILURE(PutOffTheFirstPopups());
        icon = EventIconOnMapController::eventIconOnMapController.Get();
        ASSERT_NE(icon, nullptr);
    }
    void TearDown() override
    {
        EventController::iconEventTex = kShippedTexture;
        EventController::iconItemTexture.reset();
        EventController::iconItemSprite.reset();
        EventController::eventMapIconPicture.reset();
        EventController::iconItemPicture.reset();
        PeerMapBoot::TearDown();
    }
    // The definition of the fixtures with the two picture addresses of the peer.
    static std::string Definition(const std::string& mapIcon, const std::string& itemIcon)
    {
        std::string definition = ItemEventDefinition();
        const auto swap = [&definition](const std::string& from, const std::string& to) {
            definition.replace(definition.find(from), from.size(), to);
        };
        swap("https://standpoint.games/ev/map.png", NetworkInfos::CdnRoot() + mapIcon);
        swap("https://standpoint.games/ev/item.png", NetworkInfos::CdnRoot() + itemIcon);
        return definition;
    }
    // The picture file as the content server holds it, read by the platform's own PNG reader.
    static platform::Image Served(const char* file)
    {
        platform::Image image;
        EXPECT_TRUE(platform::ReadPng((engine::Resources::ContentRoot() / "CDN" / file).string(), image)) << file;
        return image;
    }

    // Whether the peer has answered `route` at all.
    bool Asked(const std::string& route) const
    {
        for (const peer::LocalServerPeer::Seen& seen : peer_.requests())
            if (seen.route == route)
                return true;
        return false;
    }

    // The event screen opened, and whether its item places (the header's and every row's) show.
    static std::vector<bool> ItemPlacesShown(EventController& screen)
    {
        screen.ShowEvent();
        EXPECT_TRUE(screen.gameObject()->activeInHierarchy());
        std::vector<bool> shown{screen.iconItem->gameObject()->activeSelf()};
        for (EventItemController* row : screen.gameObject()->GetComponentsInChildren<EventItemController>(false))
            shown.push_back(row->iconEventItem->gameObject()->activeSelf());
        return shown;
    }

    static inline const std::string kShippedTexture = "DataEvents/EventToken";
    EventIconOnMapController* icon = nullptr;
};

} // namespace

TEST_F(EventPictures, TheMapIconAndTheItemIconShowThePicturesTheEventNames)
{
    icon->SetData(Definition(kMapIcon, kItemIcon));
    engine::UISprite* mapIcon = icon->spriteRenderer.Get();
    ASSERT_TRUE(RunUntil([&] { return mapIcon->picture() && EventController::iconItemTexture; }));
    EXPECT_TRUE(Answered(std::string("/") + kMapIcon));
    EXPECT_TRUE(Answered(std::string("/") + kItemIcon));

    // The map's icon draws the downloaded picture at its own size, pixel for pixel.
    const platform::Image served = Served(kMapIcon);
    ASSERT_EQ(served.channels, 4);
    EXPECT_EQ(mapIcon->width(), served.width);
    EXPECT_EQ(mapIcon->height(), served.height);
    const engine::UIDrawList list = engine::UIDrawList::BuildAll();
    const engine::UIDrawCommand* drawn = nullptr;
    for (const engine::UIDrawCommand& command : list.commands)
        if (command.texture == mapIcon->picture()->texture)
            drawn = &command;
    ASSERT_NE(drawn, nullptr) << "the icon is drawn from the downloaded texture";
    engine::SceneRenderer renderer; // no picture source: the texture is no content
    const engine::Image* picture = renderer.Texture(drawn->texture);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, served.width);
    ASSERT_EQ(picture->height, served.height);
    for (const auto& [x, y] : {std::pair{36, 40}, std::pair{2, 2}, std::pair{36, 3}})
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(picture->at(x, y)[c], served.at(x, y)[c]) << x << "," << y << " channel " << c;

    // The event screen's item icon and every later reader of the item's texture.
    const std::string path = EventController::iconItemTexture->path();
    EXPECT_EQ(EventController::iconEventTex, path);
    EXPECT_EQ(EventController::iconItemTexture->width(), Served(kItemIcon).width);
    EventController* screen = EventController::Existing();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->iconItem.Get(), nullptr);
    EXPECT_EQ(screen->iconItem.Get()->mainTexture.path, path);
    EXPECT_NE(engine::Texture2D::Find(path), nullptr);
    const std::vector<bool> shown = ItemPlacesShown(*screen);
    EXPECT_GT(shown.size(), 1u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), false), 0);
}

TEST_F(EventPictures, BytesThatAreNoPictureOrNoFileKeepTheShippedIcons)
{
    engine::UISprite* mapIcon = icon->spriteRenderer.Get();
    const std::string shippedSprite = mapIcon->spriteName();
    // The bundle index is served but is no picture; the item's address has no file.
    icon->SetData(Definition("StaticCDN/EventData_v07/BM.data", "StaticCDN/ItemEvent/Nothing.png"));
    ASSERT_TRUE(RunUntil([&] { return Asked("/StaticCDN/EventData_v07/BM.data") && Asked("/StaticCDN/ItemEvent/Nothing.png"); }));
    RunUntil([] { return false; }, 20); // the answers reach the game
    EXPECT_TRUE(EventController::eventMapIconPicture.has_value()) << "the bytes came";
    EXPECT_EQ(mapIcon->picture(), nullptr);
    EXPECT_EQ(mapIcon->spriteName(), shippedSprite);
    EXPECT_EQ(EventController::iconEventTex, kShippedTexture);
    EXPECT_EQ(EventController::iconItemTexture, nullptr);
    // The shipped game holds no picture of the item: the screen leaves its places empty rather
    // than drawing blank squares.
    EventController* screen = EventController::Existing();
    ASSERT_NE(screen, nullptr);
    const std::vector<bool> shown = ItemPlacesShown(*screen);
    EXPECT_GT(shown.size(), 1u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), true), 0);
}
