#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/DialogNotEnough.h"
#include "game/ui/GuiController.h"

// The not-enough dialog's screen controller (GuiManager.dialogNotEnoughController). The profile
// operations open it with Open when a spend is larger than the balance; it counts as showing from
// the request until it is hidden, so a second failed spend meanwhile opens nothing. Every request
// is also recorded (the program prints them; a run without the screen still sees them).
class DialogNotEnoughController : public GuiController
{
public:
    using eTypeMoney = DialogNotEnough::eTypeMoney;
    using ePopupNotEnoughResourceOpenFrom = DialogNotEnough::ePopupNotEnoughResourceOpenFrom;

    struct Request
    {
        eTypeMoney type = eTypeMoney::PayMoney;
        int32_t amount = 0;    // what the spend asked for, as a positive number
        int32_t openFrom = -1; // cash only: an ePopupNotEnoughResourceOpenFrom value
    };

    DialogNotEnoughController() = default;
    DialogNotEnoughController(const DialogNotEnoughController&) = delete;
    ~DialogNotEnoughController() override;

    // Records the request and shows the dialog through the screen manager when the controller
    // and the manager exist.
    static void Open(const Request& request);
    // Hides the dialog (through the manager when it is up) and clears the showing flag.
    static void Close();
    // The controller set up beside the screen manager, or nullptr.
    static DialogNotEnoughController* Current();

    static inline bool isShowing = false;
    static inline std::vector<Request> requests;

    engine::Ref<DialogNotEnough> dialog;

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    void OnCreated() override;
    // The dialog goes with its controller (a new game's screens come without it): nothing shows.
    void OnDestroyed() override;
};
