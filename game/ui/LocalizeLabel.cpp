/*
 * Keeps a label's text in the player's language while remembering the source text it came from.
 * Explicit calls, enabling and the late frame check all end in the member SetText, which
 * translates, adjusts font and spacing, and records the result in shown_. A label text that
 * differs from shown_ therefore means that other code wrote to the label directly, and that text
 * becomes the new source.
 */
#include "game/ui/LocalizeLabel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "game/core/KUtil.h"
#include "game/ui/GuiManager.h"

namespace {

bool IsCjk(Country_Use_Lang lang)
{
    return lang == Country_Use_Lang::CNS || lang == Country_Use_Lang::CNT || lang == Country_Use_Lang::JP ||
           lang == Country_Use_Lang::KR;
}

} // namespace

engine::UILabel* LocalizeLabel::label() const
{
    return gameObject()->GetComponent<engine::UILabel>();
}

// Finds the label's companion component or adds one, so repeated calls give the same one; null
// only passes through.
LocalizeLabel* LocalizeLabel::Of(engine::UILabel* label)
{
    if (!label)
        return nullptr;
    engine::GameObject* go = label->gameObject();
    if (auto* existing = go->GetComponent<LocalizeLabel>())
        return existing;
    return go->AddComponent<LocalizeLabel>();
}

void LocalizeLabel::SetText(engine::UILabel* label, std::string value)
{
    if (LocalizeLabel* localize = Of(label))
        localize->SetText(std::move(value));
    else if (label)
        label->text(std::move(value));
}

std::string LocalizeLabel::GetLocalizeText(const std::string& curText)
{
    // The static-localisation table is loaded on first use; a table that cannot be loaded
    // answers no entry, so the text stays as given.
    return KUtil::GetString(curText, false);
}

// Both must match: the same source text under another language needs a new lookup.
bool LocalizeLabel::AlreadyShown(const std::string& value) const
{
    return value == strCheck && curLang == KUtil::CurrentLanguage();
}

void LocalizeLabel::ApplyFontAndSpacing(engine::UILabel& target) const
{
    const Country_Use_Lang lang = KUtil::CurrentLanguage();
    // Thai switches the font even when isCanChangeFont is off; the ignoreFont tag overrules both.
    if ((isCanChangeFont || lang == Country_Use_Lang::TH) && !gameObject()->CompareTag("ignoreFont")) {
        // A screen manager without fonts set in the scene leaves the label's own font.
        std::string font = KUtil::GetCurFontByLang();
        if (!font.empty())
            target.trueTypeFont(std::move(font));
    }
    switch (lang) {
    case Country_Use_Lang::CNS:
    case Country_Use_Lang::CNT:
    case Country_Use_Lang::JP:
        target.spacingX(3);
        target.spacingY(1);
        break;
    case Country_Use_Lang::KR: target.spacingX(3); break;
    default: target.spacingX(0); break;
    }
    // Bold and italic small glyphs of these scripts are unreadable.
    if (IsCjk(lang) && target.fontSize() < 31 && target.fontStyle() != engine::UILabel::FontStyle::Normal) {
        // Size 30 in bold becomes normal here, while size 31 keeps its style.
        target.fontStyle(engine::UILabel::FontStyle::Normal);
        target.ProcessText();
    }
}

void LocalizeLabel::SetText(std::string value)
{
    engine::UILabel* target = label();
    if (!target)
        return;
    if (AlreadyShown(value)) {
        target->text(shown_); // a direct assignment may have put the English text there
        return;
    }
    // Both keep the text from before translation: strCheck to recognise a repeated call,
    // orginalText to translate again after a language change.
    strCheck = value;
    orginalText = value;
    if (!gameObject()->CompareTag("ignoreTranslate"))
        value = GetLocalizeText(value);
    ApplyFontAndSpacing(*target);
    target->text(value);
    if (target->autoResizeBoxCollider)
        target->ResizeCollider();
    // Read back from the label rather than copied from value, so that LateFrameUpdate compares
    // with what the label really holds and does not translate again every frame.
    shown_ = target->text();
}

void LocalizeLabel::RefreshLocalize()
{
    if (orginalText.empty())
        return;
    // This and the placeholder below make AlreadyShown fail, so SetText does the full work even
    // for an unchanged source.
    curLang = Country_Use_Lang::None;
    strCheck = "strCheck";
    SetText(orginalText);
}

void LocalizeLabel::AttachAll(engine::GameObject* root)
{
    if (!root)
        return;
    for (engine::UILabel* l : root->GetComponentsInChildren<engine::UILabel>(true))
        Of(l);
}

void LocalizeLabel::RefreshAll(engine::GameObject* root)
{
    if (!root)
        return;
    for (engine::UILabel* l : root->GetComponentsInChildren<engine::UILabel>(true)) {
        // Only labels that already have the component are refreshed; unlike AttachAll, none is
        // added.
        if (LocalizeLabel* localize = l->gameObject()->GetComponent<LocalizeLabel>())
            localize->RefreshLocalize();
    }
}

void LocalizeLabel::OnCreated()
{
    engine::UILabel* target = label();
    if (target) {
        if (orginalText.empty())
            orginalText = target->text(); // the text typed into the template
        // Taking the template text as shown keeps the first LateFrameUpdate from treating it as a
        // direct assignment.
        shown_ = target->text();
    }
}

void LocalizeLabel::OnEnabled()
{
    const Country_Use_Lang lang = KUtil::CurrentLanguage();
    // Already handled in this language; a text assigned meanwhile is left to LateFrameUpdate.
    if (curLang != Country_Use_Lang::None && curLang == lang)
        return;
    engine::UILabel* target = label();
    if (target && target->text() != shown_) {
        // A text assigned directly while the label was off: it is the newest English source.
        orginalText = target->text();
        strCheck = "strCheck";
    }
    // A label that is empty now stays empty, even when a source text is remembered.
    if (target && !target->text().empty() && !orginalText.empty())
        SetText(orginalText);
    // Until IsClickPlay holds, curLang is not brought up to date, so a later enable goes through
    // the translation again.
    if (KUtil::IsClickPlay())
        curLang = lang;
}

void LocalizeLabel::LateFrameUpdate()
{
    engine::UILabel* target = label();
    // If other code writes "Play" straight to the label, it differs from shown_ and is translated
    // here; SetText then updates shown_, so the next frame finds them equal.
    if (target && target->text() != shown_)
        SetText(target->text());
}

SP_REGISTER_COMPONENT(LocalizeLabel, "LocalizeLabel", engine::Field("isCanChangeFont", &LocalizeLabel::isCanChangeFont));
