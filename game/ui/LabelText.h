#pragma once
// Small label helpers the screens share: a text in capitals, a label's text set when the label
// is there, and a label's own English text put into the player's language.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

namespace label_text {

std::string Upper(std::string text);
void Set(const engine::Ref<engine::UILabel>& label, const std::string& text);
void Translate(const engine::Ref<engine::UILabel>& label);

} // namespace label_text
