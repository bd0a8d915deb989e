#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/Country_Use_Lang.h"

namespace engine {
class UILabel;
}

// What the game adds to the toolkit's text label: every text given to a label is English (or
// already taken from the text tables) and is shown in the player's language, in the language's
// font, with the spacing and style the East-Asian languages need. The label remembers the
// English text so that it can translate it again when the language changes.
//
// The component sits beside a UILabel (the screen manager puts one on every label of a screen
// it builds). Give texts through SetText; a text assigned to the label directly is picked up
// at the end of the frame and goes through the same steps. Tags on the label's object exempt
// it: "ignoreTranslate" (shown as given) and "ignoreFont" (keeps its font).
class LocalizeLabel : public engine::Component
{
public:
    LocalizeLabel() = default;
    LocalizeLabel(const LocalizeLabel&) = default;

    // Takes the language's font on every text; when false only for Thai.
    bool isCanChangeFont = true;
    // The English text last assigned.
    std::string strCheck = "strCheck";
    // The language the label was last translated into when it was enabled after Play.
    Country_Use_Lang curLang = Country_Use_Lang::None;
    // The English source of the shown text.
    std::string orginalText;

    // Assigns a text to the label: translated, font and spacing of the language, then shown.
    void SetText(std::string value);
    // The label's component, added when missing; nullptr without a label.
    static LocalizeLabel* Of(engine::UILabel* label);
    // SetText on the label's component.
    static void SetText(engine::UILabel* label, std::string value);

    // An English text in the current language (unchanged before Play, without an entry, or in
    // English).
    static std::string GetLocalizeText(const std::string& curText);
    // Translates orginalText again in the current language.
    void RefreshLocalize();
    // Puts the component on every label under root (inactive ones too).
    static void AttachAll(engine::GameObject* root);
    // RefreshLocalize of every label under root (the language changed).
    static void RefreshAll(engine::GameObject* root);

    void OnCreated() override;
    void OnEnabled() override;
    void LateFrameUpdate() override;

private:
    engine::UILabel* label() const;
    // Whether an assignment can stop at once: the label already shows that text in that language.
    bool AlreadyShown(const std::string& value) const;
    void ApplyFontAndSpacing(engine::UILabel& label) const;

    // The text this component last put on the label: anything else there was assigned
    // directly and is taken as a new English text.
    std::string shown_;
};
