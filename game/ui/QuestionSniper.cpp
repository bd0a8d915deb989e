/*
 * Binds the messages OnStar1 to OnStar5 to one click handler, which turns the star sprites off and
 * then enables the first ones up to the score.
 */
#include "game/ui/QuestionSniper.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

QuestionSniper::QuestionSniper()
{
    // i is captured by value, so each handler keeps its own number.
    for (int i = 1; i <= 5; ++i) {
        RegisterMessage("OnStar" + std::to_string(i),
                        [this, i](const engine::MessageArg&) { OnBtnUncheckClick(std::to_string(i)); });
    }
}

void QuestionSniper::EnableBtn(bool on)
{
    for (const auto& star : btnUncheck) {
        if (engine::UISprite* s = star.Get())
            s->enabled(on);
    }
}

void QuestionSniper::OnBtnUncheckClick(const std::string& value)
{
    EnableBtn(false);
    // "3" gives 3 and lights entries 0 to 2; "0" or "10" gives 0.
    score = (value.size() == 1 && value[0] >= '1' && value[0] <= '5') ? value[0] - '0' : 0;
    for (int32_t i = 0; i < score && i < static_cast<int32_t>(btnUncheck.size()); ++i) {
        if (engine::UISprite* s = btnUncheck[static_cast<size_t>(i)].Get())
            s->enabled(true);
    }
}

SP_REGISTER_COMPONENT(QuestionSniper, "QuestionSniper", engine::Field("txtQuest", &QuestionSniper::txtQuest),
                      engine::Field("btnUncheck", &QuestionSniper::btnUncheck));
