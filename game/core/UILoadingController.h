#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/core/IProgressable.h"

class LoadingTipCotroller;

// The progress panel of the loading screen: a bar, a translated "Loading" caption with the
// percentage in red, and the step caption the loaders write into. The loading manager attaches
// itself as the source for the length of a load.
class UILoadingController : public engine::Component
{
public:
    void SetObject(IProgressable* source);
    void UpdateProgress();
    void UpdateAll() { UpdateProgress(); }

    engine::Ref<engine::UIProgressBar> progress;
    engine::Ref<engine::UILabel> percent;
    engine::Ref<engine::UILabel> caption;
    engine::Ref<engine::UILabel> curLoadText;
    engine::Ref<LoadingTipCotroller> loadingTipController;

    IProgressable* progressableObject = nullptr;
    ProgressableStatus curStatus = ProgressableStatus::Pending;
};
