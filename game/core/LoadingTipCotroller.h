#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"



// The loading tips under the loading screen: one object per tip, in tip-ID order from 1.
class LoadingTipCotroller : public engine::Component
{
public:
    // Shows the tip whose ID is given (position i shows ID i + 1).
    void MyEnable(int tipId)
    {
        gameObject()->SetActive(true);
        for (size_t i = 0; i < tip.size(); ++i) {
            if (tip[i])
                tip[i]->SetActive(static_cast<int>(i) + 1 == tipId);
        }
    }
    void MyDisable()
    {
        gameObject()->SetActive(false);
        for (auto& t : tip) {
            if (t)
                t->SetActive(false);
        }
    }

    std::vector<engine::Ref<engine::GameObject>> tip;
    std::vector<engine::Ref<engine::GameObject>> tip_CNS;
};
