/*
 * Fills one cell from a skin record and keeps its picture, labels and marks in step with the
 * player's profile. SetData stores the record first, because the sprite name, piece count and gun
 * lookup are all derived from it, and raises a request flag when the picture is missing.
 * FrameUpdate then waits until the cell's sprite name heads the queue shared through
 * GuiChallengeEvent, starts the download, and takes the name off the queue when it ends.
 * UpdateInfo fetches directly, outside that queue. Clicks and finished downloads are passed to the
 * screen by index.
 */
#include "game/event_modes/GuiChallengeSkinItem.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/dev/GuiChallengeCheatPiecePopup.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/map/Challenge.h"
#include "game/profile/Unlocks.h"

SP_REGISTER_COMPONENT(GuiChallengeSkinItem, "GuiChallengeSkinItem", engine::Field("Skin", &GuiChallengeSkinItem::Skin),
                      engine::Field("Waiting", &GuiChallengeSkinItem::Waiting),
                      engine::Field("ErrorObj", &GuiChallengeSkinItem::ErrorObj),
                      engine::Field("SkinName", &GuiChallengeSkinItem::SkinName),
                      engine::Field("SkinMission", &GuiChallengeSkinItem::SkinMission),
                      engine::Field("SkinInfo", &GuiChallengeSkinItem::SkinInfo),
                      engine::Field("Check", &GuiChallengeSkinItem::Check),
                      engine::Field("SelectedBorder", &GuiChallengeSkinItem::SelectedBorder),
                      engine::Field("goLocked", &GuiChallengeSkinItem::goLocked),
                      engine::Field("lbLockedInfo", &GuiChallengeSkinItem::lbLockedInfo),
                      engine::Field("lbLockedInfoTween", &GuiChallengeSkinItem::lbLockedInfoTween),
                      engine::Field("btnCheatPiece", &GuiChallengeSkinItem::btnCheatPiece));

namespace {

// An unassigned reference is skipped, so a cell laid out without some of these objects still
// works.
void Show(engine::Ref<engine::GameObject>& ref, bool on)
{
    if (engine::GameObject* go = ref.Get())
        go->SetActive(on);
}

void SetText(engine::Ref<engine::UILabel>& ref, std::string text)
{
    if (engine::UILabel* label = ref.Get())
        label->text(std::move(text));
}

// Without a KSystem instance this is false, which hides the cheat button and stops its handler.
bool Cheating()
{
    KSystem* system = KSystem::instance();
    return system && system->isUseCheat;
}

} // namespace

GuiChallengeSkinItem::GuiChallengeSkinItem()
{
    // The handlers are registered under string names, so renaming a method here does not change
    // the message that reaches it.
    RegisterMessage<GuiChallengeSkinItem>("OnSkinItemClick", &GuiChallengeSkinItem::OnSkinItemClick);
    RegisterMessage<GuiChallengeSkinItem>("OnBtnCheatClick", &GuiChallengeSkinItem::OnBtnCheatClick);
}

// Pieces are stored per picName and then per index. A missing profile or an unknown picName counts
// as 0 pieces.
int32_t GuiChallengeSkinItem::PiecesCollected() const
{
    KSystem* system = KSystem::instance();
    if (!system)
        return 0;
    auto it = system->userData.gunSkinData.find(SkinRecord.picName);
    return it == system->userData.gunSkinData.end() ? 0 : it->second.GetPart(SkinRecord.index);
}

// With no saved entry for the picName, index 0 counts as owned and other indices do not. Once an
// entry exists, its own enabled state decides, for index 0 too.
bool GuiChallengeSkinItem::IsOwner() const
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    auto it = system->userData.gunSkinData.find(SkinRecord.picName);
    if (it == system->userData.gunSkinData.end())
        return SkinRecord.index == 0;
    return it->second.IsEnable(SkinRecord.index);
}

int32_t GuiChallengeSkinItem::GetGunID() const
{
    if (SkinRecord.picName.empty())
        return -1;
    return GuiChallengeEvent::GetGunID(SkinRecord.picName);
}

// Checks the atlas before touching the size, so a missing picture leaves the sprite's scale as it
// was.
bool GuiChallengeSkinItem::ShowPicture()
{
    engine::UISprite* sprite = Skin.Get();
    if (!sprite || !KUtil::CheckAtlatHaveSprite(*sprite, false))
        return false;
    sprite->MakePixelPerfect();
    // The picture at the card's width, whatever size the atlas keeps it at: a large one is
    // shrunk, a small one (an atlas's icon) grown to be seen.
    constexpr float kPictureWidth = 240.0f, kPictureHeight = 120.0f;
    // The smaller ratio wins, so the picture fits both limits undistorted: 480x120 gives min(0.5,
    // 1) = 0.5 and shows as 240x60, while 60x60 gives min(4, 2) = 2 and shows as 120x120. The
    // floor of 1 avoids dividing by zero.
    const float scale = std::min(kPictureWidth / static_cast<float>(std::max(sprite->width(), 1)),
                                 kPictureHeight / static_cast<float>(std::max(sprite->height(), 1)));
    sprite->transform()->localScale(engine::Vector3(scale, scale, 1.0f));
    return true;
}

// Shared by SetData and UpdateInfo, and reads SkinRecord, so the record must be in place before
// the call. The mission text and the locked mark are shown in turn, never together.
void GuiChallengeSkinItem::FillLabels(bool selected, bool unlocked)
{
    SetText(SkinName, KUtil::GetString(SkinRecord.nameID));
    SetText(SkinInfo, std::to_string(PiecesCollected()) + "/" + std::to_string(SkinRecord.numOfPart));
    KSystem* system = KSystem::instance();
    SetText(SkinMission, system ? GetChallengeMissionDes(*system, GetGunID()) : std::string());
    Show(Check, IsOwner());
    Show(SelectedBorder, selected);
    if (engine::UILabel* mission = SkinMission.Get())
        mission->gameObject()->SetActive(unlocked);
    Show(goLocked, !unlocked);
    // Kept for OnSkinItemClick and DownloadDataDone, which run later and have no unlocked
    // argument.
    isUnlocked = unlocked;
    // The hint's fade stays off until a locked cell is clicked.
    if (engine::TweenAlpha* tween = lbLockedInfoTween.Get())
        tween->enabled(false);
}

bool GuiChallengeSkinItem::SetData(int32_t index, const WeaponSkinRecord& skin, int32_t levelUnlock, bool selected,
                                   bool unlocked, engine::GameObject* cheatPopup)
{
    Show(Waiting, false);
    Show(ErrorObj, false);
    Index = index;
    SkinRecord = skin;
    LevelUnlocked = levelUnlock;
    Show(btnCheatPiece, Cheating());
    // The name must be set before ShowPicture, which tests the sprite as it stands.
    if (engine::UISprite* sprite = Skin.Get())
        sprite->spriteName(SpriteName());
    bool present = ShowPicture();
    isdownloaded = present;
    if (!present) {
        KSystem* system = KSystem::instance();
        const std::string bundle = KUtil::AntiSpace(SpriteName()) + ".kxobj";
        // A cached bundle is enough to make the request while offline. Otherwise the error mark is
        // shown and no request is raised.
        if ((system && system->isNetworkAvailable()) || DownloadManager::Instance().IsBundleCached(bundle)) {
            Show(Waiting, true);
            // Only a flag is raised here. FrameUpdate starts the download when the cell's turn
            // comes, and drops the request if the queue is empty.
            requestDownloadSkin = true;
        } else {
            Show(ErrorObj, true);
            Show(Waiting, false);
        }
    }
    FillLabels(selected, unlocked);
    cheatskinpopup = engine::Ref<engine::GameObject>(cheatPopup);
    return present;
}

void GuiChallengeSkinItem::UpdateInfo(bool selected, bool unlocked)
{
    Show(Waiting, false);
    Show(ErrorObj, false);
    Show(btnCheatPiece, Cheating());
    if (!isdownloaded)
        if (KSystem* system = KSystem::instance()) {
            Show(Waiting, true);
            // The download can outlast the cell, so the callback holds a Ref and checks it instead
            // of capturing this.
            engine::Ref<GuiChallengeSkinItem> self(this);
            RequestDownloadSkinFromCDN(
                *system, SpriteName(),
                [self] {
                    GuiChallengeSkinItem* cell = self.Get();
                    if (!cell)
                        return;
                    // Set before DownloadDataDone, so the screen already finds the cell marked as
                    // downloaded when it is selected again.
                    cell->isdownloaded = true;
                    cell->DownloadDataDone();
                    Show(cell->Waiting, false);
                    cell->ShowPicture();
                },
                nullptr);
        }
    FillLabels(selected, unlocked);
}

// Changes the border only; the cell's own Index and the screen's selection stay as they are.
void GuiChallengeSkinItem::SetIndex(bool selected)
{
    Show(SelectedBorder, selected);
}

void GuiChallengeSkinItem::OnSkinItemClick()
{
    if (isUnlocked) {
        // With no screen present the choice is stored in CurrentIndex instead.
        if (GuiChallengeEvent* screen = GuiChallengeEvent::Existing())
            screen->SetIndex(Index);
        else
            GuiChallengeEvent::CurrentIndex = Index;
        return;
    }
    if (engine::UILabel* hint = lbLockedInfo.Get())
        hint->alpha(1.0f);
    // Rewinding before playing makes each click on a locked cell restart the hint from its
    // beginning.
    if (engine::TweenAlpha* tween = lbLockedInfoTween.Get()) {
        tween->enabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Selects the cell again only if it is still the current one, so a late download cannot take the
// selection from another cell.
void GuiChallengeSkinItem::DownloadDataDone()
{
    if (Index == GuiChallengeEvent::CurrentIndex && isUnlocked)
        if (GuiChallengeEvent* screen = GuiChallengeEvent::Existing())
            screen->SetIndex(Index);
}

void GuiChallengeSkinItem::OnBtnCheatClick()
{
    // The developer popup of the screen, shown for this cell's skin (nothing in a release build).
    if (!Cheating())
        return;
    if (GuiChallengeEvent* screen = GuiChallengeEvent::Existing())
        GuiChallengeCheatPiecePopup::OpenFor(*screen, SkinRecord.picName, SkinRecord.index,
                                             static_cast<int32_t>(SkinRecord.numOfPart));
}

void GuiChallengeSkinItem::FrameUpdate()
{
    if (!requestDownloadSkin || onDownloadingSkin)
        return;
    std::vector<std::string>& queue = GuiChallengeEvent::listSkinDownloadQueue;
    if (queue.empty()) {
        requestDownloadSkin = false;
        return;
    }
    // Another picture is ahead in the queue; the flag stays up and the test is repeated next
    // frame.
    if (queue.front() != SpriteName())
        return;
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Set before the request, so later frames cannot start a second one and a callback that runs
    // at once can still clear it.
    onDownloadingSkin = true;
    // Copied by value, so the queue entry can still be matched if the cell is given another skin
    // or destroyed meanwhile.
    const std::string name = SpriteName();
    // The queue's head leaves once this picture's download has ended, either way, so the next cell
    // starts; a cell destroyed meanwhile still frees its turn.
    auto next = [name] {
        std::vector<std::string>& q = GuiChallengeEvent::listSkinDownloadQueue;
        // Comparing the name keeps a queue that was cleared or refilled meanwhile from losing
        // another cell's entry.
        if (!q.empty() && q.front() == name)
            q.erase(q.begin());
    };
    engine::Ref<GuiChallengeSkinItem> self(this);
    RequestDownloadSkinFromCDN(
        *system, name,
        [self, next] {
            next();
            GuiChallengeSkinItem* cell = self.Get();
            if (!cell)
                return;
            // Both flags are cleared before the picture is tested, so a picture that no atlas
            // holds is not requested again every frame.
            cell->onDownloadingSkin = false;
            cell->requestDownloadSkin = false;
            if (!cell->ShowPicture()) {
                // Reported as arrived, but no atlas holds it: the cell keeps waiting.
                return;
            }
            cell->isdownloaded = true;
            cell->DownloadDataDone();
            Show(cell->Waiting, false);
            Show(cell->ErrorObj, false);
        },
        [self, next](int32_t) {
            next();
            GuiChallengeSkinItem* cell = self.Get();
            if (!cell)
                return;
            // isdownloaded is not set on failure, so a later UpdateInfo can try the fetch again.
            cell->onDownloadingSkin = false;
            cell->requestDownloadSkin = false;
            Show(cell->ErrorObj, true);
            Show(cell->Waiting, false);
        });
}
