/*
 * Shows the progress of an attached source on a bar and in a translated caption. SetObject resets
 * the display and attaches the source; UpdateProgress then has to be called repeatedly, since it
 * polls the source and redraws on a change of value or status.
 */
#include "game/core/UILoadingController.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingTipCotroller.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "game/ui/LocalizeLabel.h"

SP_REGISTER_COMPONENT(UILoadingController, "UILoadingController",
                      engine::Field("progress", &UILoadingController::progress),
                      engine::Field("percent", &UILoadingController::percent),
                      engine::Field("caption", &UILoadingController::caption),
                      engine::Field("curLoadText", &UILoadingController::curLoadText),
                      engine::Field("loadingTipController", &UILoadingController::loadingTipController));

// The source is not owned, so it must be detached with null before it is destroyed. Null leaves
// the bar at zero and the plain caption showing.
void UILoadingController::SetObject(IProgressable* source)
{
    if (engine::UIProgressBar* bar = progress.Get())
        bar->value(0.0f);
    LocalizeLabel::SetText(caption.Get(), "Loading . . .");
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
    // The bar itself holds the last value shown, so an unchanged poll costs no text formatting. A
    // source still at 0 and Pending therefore keeps the untranslated caption.
    if (p == bar->value() && s == curStatus)
        return;
    bar->value(p);
    curStatus = s;
    LocalizeLabel::SetText(percent.Get(), " ");
    ConfigManager& config = ConfigManager::instance();
    if (!config.configLocalizeStatic())
        config.Init();
    // Seven significant digits, like the general number format of the original labels.
    LocalizeLabel::SetText(caption.Get(),
                           fmt::format("{} . . . [FF0000]{:.7g}%", KUtil::GetString(std::string("Loading"), false),
                                       static_cast<double>(bar->value() * 100.0f)));
    // A progress of 0.5 reads 50%, and a third reads 33.33333%.
    if (s == ProgressableStatus::Finished) {
        LocalizeLabel::SetText(curLoadText.Get(), "");
    }
}
