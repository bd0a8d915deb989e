#include "game/core/UILoadingController.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingTipCotroller.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"

SP_REGISTER_COMPONENT(UILoadingController, "UILoadingController",
                      engine::Field("progress", &UILoadingController::progress),
                      engine::Field("percent", &UILoadingController::percent),
                      engine::Field("caption", &UILoadingController::caption),
                      engine::Field("curLoadText", &UILoadingController::curLoadText),
                      engine::Field("loadingTipController", &UILoadingController::loadingTipController));

void UILoadingController::SetObject(IProgressable* source)
{
    if (engine::UIProgressBar* bar = progress.Get())
        bar->value(0.0f);
    if (engine::UILabel* label = caption.Get())
        label->text("Loading . . .");
    progressableObject = source;
    curStatus = ProgressableStatus::Pending;
    UpdateProgress();
}

void UILoadingController::UpdateProgress()
{
    engine::UIProgressBar* bar = progress.Get();
    if (!bar || !progressableObject)
        return;
    const float p = progressableObject->GetProgress();
    const ProgressableStatus s = progressableObject->GetProgressStatus();
    if (p == bar->value() && s == curStatus)
        return;
    bar->value(p);
    curStatus = s;
    if (engine::UILabel* label = percent.Get())
        label->text(" ");
    ConfigManager& config = ConfigManager::instance();
    if (!config.configLocalizeStatic())
        config.Init();
    if (engine::UILabel* label = caption.Get()) {
        // Seven significant digits, like the general number format of the original labels.
        label->text(fmt::format("{} . . . [FF0000]{:.7g}%", KUtil::GetString(std::string("Loading"), false),
                                static_cast<double>(bar->value() * 100.0f)));
    }
    if (s == ProgressableStatus::Finished) {
        if (engine::UILabel* label = curLoadText.Get())
            label->text("");
    }
}
