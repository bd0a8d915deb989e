/*
 * Lookups search the block's maps by string_view without building a key, and a miss returns a
 * fixed fallback and adds no entry.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

namespace {
// Lives as long as the program, because GetTexture returns a reference even on a miss.
const std::string kNone;
} // namespace

void MaterialPropertyBlock::Clear()
{
    colors_.clear();
    floats_.clear();
    textures_.clear();
}

Color MaterialPropertyBlock::GetColor(std::string_view property) const
{
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

float MaterialPropertyBlock::GetFloat(std::string_view property) const
{
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

const std::string& MaterialPropertyBlock::GetTexture(std::string_view property) const
{
    auto it = textures_.find(property);
    return it == textures_.end() ? kNone : it->second;
}

} // namespace engine
