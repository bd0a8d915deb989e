/*
 * Sets label texts through references that may be empty, in which case nothing is written, and
 * upper-cases strings byte by byte.
 */
#include "game/ui/LabelText.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/UILabel.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"

namespace label_text {

std::string Upper(std::string text)
{
    // The lambda takes unsigned char because std::toupper is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void Set(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

// The label's current text is the lookup key, so a second call looks up what the first one wrote.
void Translate(const engine::Ref<engine::UILabel>& label)
{
    engine::UILabel* l = label.Get();
    ConfigLocalizeStatic* table = ConfigManager::instance().configLocalizeStatic();
    if (l && table)
        l->text(table->GetCurLocalizeText(l->text(), false, Country_Use_Lang::None));
}

} // namespace label_text
