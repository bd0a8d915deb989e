/*
 * Remembers the label's text on the first frame and rewrites it with a growing tail of dots.
 */
#include "game/ui/TextAnim.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"

void TextAnim::OnFirstFrame()
{
    if (!label)
        label = GetComponent<engine::UILabel>();
    if (engine::UILabel* l = label.Get())
        originalText = l->text();
}

void TextAnim::PhysicsUpdate()
{
    if (engine::UILabel* l = label.Get()) {
        // counter stays within 0 to 39, so the index stays within 0 to 3.
        static const char* const kDots[] = {" .", " ..", " ...", " ...."};
        l->text(originalText + kDots[counter / 10]);
    }
    counter = counter >= 39 ? 0 : counter + 1;
}

SP_REGISTER_COMPONENT(TextAnim, "TextAnim", engine::Field("label", &TextAnim::label));
