/*
 * Types by appending one character of orgString to the label's own text whenever the next one is
 * due, so StartTyper has to clear the label first and nothing else may write to it meanwhile.
 */
#include "game/ui/TextTyper.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"

void TextTyper::StartTyper(const std::string& value, int32_t charactersPerSecond)
{
    if (!text)
        text = GetComponent<engine::UILabel>();
    engine::UILabel* l = text.Get();
    if (!l || value.empty())
        return;
    l->text("");
    orgString = value;
    curIndex = 0;
    isTyping = true;
    // 10 per second gives 0.1 seconds between characters; zero or less gives no wait, which still
    // means at most one character per frame.
    deltaUpdateTime = charactersPerSecond > 0 ? 1.0f / static_cast<float>(charactersPerSecond) : 0.0f;
}

void TextTyper::FrameUpdate()
{
    if (!isTyping)
        return;
    engine::UILabel* l = text.Get();
    if (!l) {
        isTyping = false;
        return;
    }
    const float now = engine::Time::time();
    if (now > lastTimeUpdate) {
        lastTimeUpdate = now + deltaUpdateTime;
        l->text(l->text() + orgString[static_cast<size_t>(curIndex)]);
        ++curIndex;
        if (curIndex >= static_cast<int32_t>(orgString.size()))
            isTyping = false;
    }
}

SP_REGISTER_COMPONENT(TextTyper, "TextTyper", engine::Field("charPerSec", &TextTyper::charPerSec),
                      engine::Field("text", &TextTyper::text));
