#include "app/SessionScreens.h"

#include "engine/ui/UIButton.h"
#include "game/core/KSystem.h"
#include "game/ui/KMessageBox.h"

#include <fmt/format.h>

namespace app {

KMessageBox* ShownBox()
{
    KMessageBox* box = KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
    return box && box->isShowing ? box : nullptr;
}

bool Showing(const engine::Ref<engine::UIButton>& button)
{
    const engine::UIButton* b = button.Get();
    return b && b->gameObject()->activeInHierarchy() && b->isEnabled();
}

std::string Wallet()
{
    const KSystem* system = KSystem::instance();
    return system ? fmt::format("cash {} gold {} diamonds {}", system->userData.gameMoney, system->userData.payMoney,
                                system->userData.diamond)
                  : std::string();
}

} // namespace app
