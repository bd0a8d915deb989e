/*
 * Finds the picture data behind sprite widgets and sizes widgets to it. An atlas is either handed
 * in as an object or named by a path and loaded when first asked for; each setter clears the
 * other's state, so atlas() can tell which applies.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const Atlas> UISprite::atlas() const
{
    if (atlasRef_.path.empty())
        return atlas_;
    // One load per path: a missing atlas is reported once, not on every look-up.
    if (loadedPath_ != atlasRef_.path) {
        atlas_ = Atlas::Load(atlasRef_.path);
        loadedPath_ = atlasRef_.path;
    }
    return atlas_;
}

void UISprite::atlas(std::shared_ptr<const Atlas> value)
{
    atlas_ = std::move(value);
    // A path left here would make atlas() load it over the object just given.
    atlasRef_.path.clear();
    loadedPath_.clear();
}

void UISprite::atlas(std::string_view path)
{
    atlasRef_.path = std::string(path);
    atlas_.reset();
    loadedPath_.clear();
}

const AtlasSprite* UISprite::GetAtlasSprite() const
{
    const std::shared_ptr<const Atlas> a = atlas();
    return a ? a->GetSprite(spriteName_) : nullptr;
}

bool UISprite::HasSprite(std::string_view name) const
{
    const std::shared_ptr<const Atlas> a = atlas();
    return a && a->HasSprite(name);
}

void UISprite::fillAmount(float value)
{
    fillAmount_ = std::clamp(value, 0.0f, 1.0f);
}

void UISprite::MakePixelPerfect()
{
    if (type == Type::Simple || type == Type::Filled || type == Type::Advanced) {
        // A runtime picture takes precedence over the atlas; with neither, the size stays as it
        // is.
        if (picture_) {
            SetDimensions(picture_->width, picture_->height);
        } else if (const AtlasSprite* sprite = GetAtlasSprite()) {
            const int w = sprite->width + sprite->paddingLeft + sprite->paddingRight;
            const int h = sprite->height + sprite->paddingTop + sprite->paddingBottom;
            SetDimensions(w, h);
        }
    }
    UIWidget::MakePixelPerfect();
}

void UITexture::MakePixelPerfect()
{
    if (textureWidth > 0 && textureHeight > 0) {
        // Adding a half before the cast rounds: half of a 101 pixel texture is 50.5 and becomes
        // 51.
        const int w = static_cast<int>(static_cast<float>(textureWidth) * uvRect.z + 0.5f);
        const int h = static_cast<int>(static_cast<float>(textureHeight) * uvRect.w + 0.5f);
        SetDimensions(w, h);
    }
    UIWidget::MakePixelPerfect();
}

} // namespace engine
