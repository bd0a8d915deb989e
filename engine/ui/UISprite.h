#pragma once

#include "engine/resources/Atlas.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIWidget.h"

#include <memory>
#include <string>

namespace engine {

// A picture made at run time (engine::Sprite over a runtime texture) that a sprite widget shows
// in place of its atlas sprite: the texture's resource path and size, and the part shown in
// pixels from the texture's top left.
struct UISpritePicture
{
    std::string texture;
    int textureWidth = 0;
    int textureHeight = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::shared_ptr<const void> owner; // keeps the texture alive while a widget shows it
};

// A picture from an atlas (a manifest of sprite names and sizes, see engine::Atlas), by name.
// A Filled sprite shows `fillAmount` of itself (radial timers, health bars).
class UISprite : public UIWidget
{
public:
    enum class Type
    {
        Simple,
        Sliced,
        Tiled,
        Filled,
        Advanced,
    };
    enum class FillDirection
    {
        Horizontal,
        Vertical,
        Radial90,
        Radial180,
        Radial360,
    };
    enum class Flip
    {
        Nothing,
        Horizontally,
        Vertically,
        Both,
    };

    UISprite() = default;
    UISprite(const UISprite&) = default;

    // The atlas, loaded (and cached) by resource path on first use; nullptr when it is missing.
    std::shared_ptr<const Atlas> atlas() const;
    void atlas(std::shared_ptr<const Atlas> value);
    // Sets the atlas by resource path ("Atlas/Common").
    void atlas(std::string_view path);
    const std::string& atlasPath() const { return atlasRef_.path; }

    const std::string& spriteName() const { return spriteName_; }
    // Naming an atlas sprite takes a runtime picture away.
    void spriteName(std::string value)
    {
        spriteName_ = std::move(value);
        picture_.reset();
    }
    // The runtime picture shown in place of the atlas sprite, or nullptr.
    const UISpritePicture* picture() const { return picture_.get(); }
    void picture(std::shared_ptr<const UISpritePicture> value) { picture_ = std::move(value); }
    // The sprite's entry in the atlas, or nullptr (no atlas, or no such name).
    const AtlasSprite* GetAtlasSprite() const;
    // Whether the atlas holds the sprite the widget names.
    bool isValid() const { return GetAtlasSprite() != nullptr; }
    // Whether the atlas holds a sprite of that name.
    bool HasSprite(std::string_view name) const;

    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    bool invert = false;
    Flip flip = Flip::Nothing;
    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void fillAmount(float value);

    // Simple and filled sprites take the sprite's size (with its padding), or the runtime
    // picture's; every sprite snaps
    // its position to whole pixels.
    void MakePixelPerfect() override;

private:
    friend void RegisterUIComponents();

    AssetRef atlasRef_;
    mutable std::shared_ptr<const Atlas> atlas_;
    mutable std::string loadedPath_;
    std::string spriteName_;
    std::shared_ptr<const UISpritePicture> picture_;
    float fillAmount_ = 1.0f;
};

// A picture of its own (not from an atlas), by resource path.
class UITexture : public UIWidget
{
public:
    UITexture() = default;
    UITexture(const UITexture&) = default;

    AssetRef mainTexture;
    // Part of the texture shown: x, y, width, height as fractions.
    Vector4 uvRect = Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    UISprite::FillDirection fillDirection = UISprite::FillDirection::Radial360;
    bool invert = false;
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float value) { fillAmount_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

    // The natural size when the game knows it (textures have no manifest headless); 0 keeps
    // the current size.
    int textureWidth = 0;
    int textureHeight = 0;
    void MakePixelPerfect() override;

private:
    friend void RegisterUIComponents();
    float fillAmount_ = 1.0f;
};

} // namespace engine
