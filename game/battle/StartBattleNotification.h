#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

// The one hand-over from the world map to battle loading: it notes whether the selected battle is
// a bonus mission and asks for the scene loading; when the battle scene has loaded, a bonus
// mission is marked played on the map, so leaving or losing it does not leave the bonus on offer.
class StartBattleNotification : public engine::Component
{
public:
    void OnFirstFrame() override;
    void ShowMe();
    void LoadingSceneEnd();

    bool isBonusMission = false;

private:
    struct Subscriptions
    {
        Subscriptions() = default;
        Subscriptions(const Subscriptions&) {}
        Subscriptions& operator=(const Subscriptions&) { return *this; }
        engine::Subscription loadingEnd;
    };
    Subscriptions subs_;
};

// The equip screen's warning before a battle: the guns are too weak, or the event bundle is still
// downloading.
class EnterBattleWarning : public engine::Component
{
public:
    EnterBattleWarning();
    enum class WarningType : int32_t
    {
        Power = 0,
        Download = 1,
    };

    void Show(int32_t gunid);
    void ShowWarningDownload();
    void Hide();
    void OnBtnYes();
    void OnBtnNo();
    void OnBtnBack() { Hide(); }
    void OnBtnBackOnly() { Hide(); }

    engine::Ref<engine::UILabel> lbTitle, lbCaption, lbYes, lbNo;
    int32_t _gunid = 0;
    WarningType warningtype = WarningType::Power;
};
