/*
 * Presents a list of zombies one at a time as turnable 3D models with a name and a description,
 * until the player confirms. UiZombie3D::Show makes one hidden ZombiePreviewer per list entry, and
 * ShowModel brings up the one at indexShow. A previewer builds its model on its first showing and
 * keeps it while the player pages back and forth. The text effect and then a short countdown in
 * FrameUpdate must run out before a tap closes the screen. Hide destroys the previewers and resets
 * the index, the logo and the open flag, so each way out has to go through it.
 */
#include "game/enemies/preview/UiZombie3D.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/LoadingManager.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigInfoZB.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigZombie.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/map/Missions.h"
#include "game/server/ServerProfileCopy.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ManualScale.h"
#include "game/ui/TweenTextMatrix.h"

// --- ZombiePreviewer

const char* ZombiePreviewer::PreviewName(ZombieModel model)
{
    // The case of these names does not reach the screen, as ShowModel upper-cases them. A kind
    // without a case here gives an empty name label.
    switch (model) {
    case ZombieModel::Homeless:
        return "Homeless zombie";
    case ZombieModel::CrawlCeiling:
        return "Spider zombie";
    case ZombieModel::Rocky:
        return "ROCKY zombie";
    case ZombieModel::Dog:
        return "Dog zombie";
    case ZombieModel::Machinist:
        return "Machinist zombie";
    case ZombieModel::Desmodus:
        return "Bat Zombie";
    case ZombieModel::Venom:
        return "Venom zombie";
    case ZombieModel::Policeman:
        return "Police zombie";
    case ZombieModel::Boomer:
        return "Bomber";
    case ZombieModel::Troll:
        return "Armster";
    case ZombieModel::Toad:
        return "Toad";
    case ZombieModel::Butcher:
        return "Butcher";
    case ZombieModel::Scientist:
        return "Professor";
    case ZombieModel::Chief:
        return "Chief zombie";
    default:
        return "";
    }
}

// Builds the key for the description row: the type number, then one digit for the hat and one for
// the shield. Type 7 with a hat and no shield gives "710".
std::string ZombiePreviewer::KeyFind(int32_t model, bool hat, bool shield)
{
    return std::to_string(model) + (hat ? "1" : "0") + (shield ? "1" : "0");
}

// Only stores the entry and hangs the previewer under the holder, switched off. The costly model
// is left to the first ShowModel.
void ZombiePreviewer::Setup(const PreviewZBInfo& value, engine::GameObject* parentObject, engine::GameObject* show)
{
    info = value;
    posShow = show;
    parent = parentObject;
    transform()->SetParent(parentObject ? parentObject->transform() : nullptr, false);
    transform()->localPosition(engine::Vector3{});
    gameObject()->SetActive(false);
}

// The model stays built, so coming back to this entry needs no second load.
void ZombiePreviewer::HideModel()
{
    gameObject()->SetActive(false);
}

void ZombiePreviewer::Rot(float dx, float /*dy*/)
{
    // The angle is kept here and not read back from the model, so drags add up. Moving right
    // lowers the yaw; the vertical part is ignored, so the model cannot be tipped over.
    curRot.y -= dx;
    if (engine::GameObject* m = model.Get())
        m->transform()->localRotation(engine::Quaternion::Euler(curRot.x, curRot.y, curRot.z));
}

bool ZombiePreviewer::BuildModel(const std::vector<engine::AssetRef>& clips,
                                 const std::vector<engine::AssetRef>& attackClips)
{
    // Returns false without a config record, a prefab path or a loadable template. The model
    // reference is still unset then, so the next showing tries again.
    const KSystem* system = KSystem::instance();
    const ConfigZombie* zombies = system ? GetConfigZombie(*system) : nullptr;
    const ZombieRecord* record = zombies ? zombies->GetZombieRecord(info.idZB) : nullptr;
    if (!record)
        return false;
    zrConfig = *record;
    const auto kind = static_cast<ZombieModel>(zrConfig.zombieType);
    nameZB = PreviewName(kind);
    const char* path = ZombiePoolManager::PrefabPath(kind);
    std::shared_ptr<const engine::Template> source = path ? engine::Template::Load(path) : nullptr;
    engine::GameObject* copy = source ? engine::Instantiate(source, transform()) : nullptr;
    if (!copy)
        return false;
    // From here on ShowModel takes the model as built and skips this method.
    model = copy;
    ZombieBase* zombie = copy->GetComponent<ZombieBase>();
    zbBase = zombie;
    if (zombie)
        zombie->InitMeshes();
    // The ceiling crawler's body stands up from its feet as a walker's does (the ceiling's routes
    // turn it over in a battle): it stands where the walkers do. Raised to the screen's middle, as
    // for a body hanging from its origin, its head was cut off by the screen's top.
    engine::Vector3 at = posShow ? posShow->transform()->localPosition() : engine::Vector3{};
    // This kind has a fixed place of its own, used instead of the posShow marker.
    if (kind == ZombieModel::Desmodus)
        at = engine::Vector3{0.0f, -95.76416f, 0.0f};
    copy->transform()->localPosition(at);
    if (zombie) {
        // The copy is the battle prefab, so its zombie component is switched off: here it only
        // serves to set up the body.
        zombie->enabled(false);
        ZombieModelData::ActivateModel(kind, ModelStatus::Full, zombie);
    }
    for (auto* renderer : copy->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        renderer->useLightProbes = false;

    auto* player = copy->GetComponent<engine::Animation>();
    if (!player)
        player = copy->AddComponent<engine::Animation>();
    // One index serves both clip lists. A shield bearer uses the shared shield slot, with a
    // negative setting raised to 0; others use their type number, so type 5 reads entry 5 of each
    // list. An index past the end or an empty entry leaves that clip out.
    const size_t index = info.idShield != 0 ? static_cast<size_t>(std::max(indexAniShield, 0))
                                            : static_cast<size_t>(zrConfig.zombieType);
    if (index < clips.size() && !clips[index].empty()) {
        if (auto clip = engine::AnimationClip::Load(clips[index].path))
            player->AddClip(clip, "Idle");
    }
    // Stays 0 when there is no attack clip, which makes the idle clip start without a wait.
    float attackLength = 0.0f;
    if (index < attackClips.size() && !attackClips[index].empty()) {
        if (auto clip = engine::AnimationClip::Load(attackClips[index].path)) {
            attackLength = clip->length;
            player->AddClip(clip, "Attack");
        }
    }
    if (auto* equipment = copy->GetComponent<ZombieEquipment>(); equipment && (info.idHat != 0 || info.idShield != 0))
        equipment->InitEquipment(static_cast<uint16_t>(info.idHat), static_cast<uint16_t>(info.idShield), 0);

    // Replaces the position set earlier, so this must come after it. The Troll also gets a smaller
    // scale than the others, 120 against 200.
    if (kind == ZombieModel::Troll) {
        copy->transform()->localPosition(engine::Vector3{0.0f, 101.2573f, -500.0f});
        copy->transform()->localScale(engine::Vector3{120.0f, 120.0f, 120.0f});
    } else {
        copy->transform()->localScale(engine::Vector3{200.0f, 200.0f, 200.0f});
    }
    // Taken from the scale just set: 200 * 0.9 = 180.
    if (kind == ZombieModel::Scientist)
        copy->transform()->localScale(copy->transform()->localScale() * 0.9f);
    // Puts the whole model on the previewer's own layer, so that a camera picking by layer draws
    // both alike.
    KUtil::SetLayerTree(*copy->transform(), gameObject()->layer());
    keyFind = KeyFind(zrConfig.zombieType, info.idHat != 0, info.idShield != 0);
    for (auto* box : copy->GetComponentsInChildren<engine::BoxCollider>(true))
        box->enabled(false);
    // Relies on ShowModel having activated the previewer before the build. Under an inactive
    // parent activeInHierarchy is false for each part, and the entire body would lose its
    // renderers.
    for (auto* renderer : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        if (!renderer->gameObject()->activeInHierarchy())
            renderer->enabled(false);
    }
    // The idle fade starts a little before the attack ends: a 2 second attack gives a wait of 1.8
    // seconds.
    idleWait = attackLength * 0.9f;
    return true;
}

void ZombiePreviewer::ShowModel(const std::vector<engine::AssetRef>& clips,
                                const std::vector<engine::AssetRef>& attackClips, engine::UILabel* description,
                                engine::UILabel* name)
{
    // Clips and waits that run on scaled time would stand still if the game were paused here.
    engine::Time::timeScale(1.0f);
    gameObject()->SetActive(true);
    float wait = 0.0f;
    // The wait is non-zero only on the showing that builds the model. On later showings it stays
    // 0, and the fade to idle follows the attack's start at once.
    if (!model) {
        if (!BuildModel(clips, attackClips))
            return;
        wait = idleWait;
    }
    if (name) {
        std::string upper = nameZB;
        // The lambda takes unsigned char because toupper is undefined for negative values, which a
        // plain char may hold for bytes above 127.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        name->text(upper);
    }
    if (description) {
        const ConfigInfoZB* table = ConfigManager::instance().configInfoZB();
        const InfoZBConfig* row = table ? table->GetConfigByKeyFind(keyFind) : nullptr;
        // A missing table or row clears the label, so the previous zombie's description does not
        // remain.
        description->text(row ? KUtil::GetString(row->IdString) : std::string());
    }
    // Each showing starts from the same half turn and drops what the player turned before.
    curRot.y = 180.0f;
    engine::GameObject* m = model.Get();
    if (!m)
        return;
    m->transform()->localRotation(engine::Quaternion::Euler(curRot.x, curRot.y, curRot.z));
    if (auto* player = m->GetComponent<engine::Animation>())
        player->CrossFade("Attack");
    StartRoutine(WaitForPlayAnim(wait));
}

engine::Routine ZombiePreviewer::WaitForPlayAnim(float wait)
{
    if (wait > 0.0f)
        co_await engine::WaitSeconds(wait);
    // Looked up after the wait, since the model may have been destroyed in the meantime.
    engine::GameObject* m = model.Get();
    if (!m)
        co_return;
    if (auto* player = m->GetComponent<engine::Animation>()) {
        player->wrapMode = engine::WrapMode::Loop;
        // PlayNow fades over 0.2 seconds straight away instead of queueing behind the attack clip.
        player->CrossFadeQueued("Idle", 0.2f, engine::QueueMode::PlayNow);
    }
    ZombieEquipment* equipment = m->GetComponent<ZombieEquipment>();
    // The shield has an animation of its own, started together with the body's idle.
    if (equipment && equipment->ShieldEquip())
        equipment->PlayShieldAnimation(ShieldAnimation::AnimIdle, 1.0f);
}

// --- UiZombie3D

UiZombie3D::UiZombie3D()
{
    // The names must match the messages sent by the scene's buttons, as handlers are found by
    // string. A drag whose argument is not a Vector2 is ignored.
    RegisterMessage<UiZombie3D>("NextZB", &UiZombie3D::NextZB);
    RegisterMessage<UiZombie3D>("BackZB", &UiZombie3D::BackZB);
    RegisterMessage<UiZombie3D>("OnClick", &UiZombie3D::OnClick);
    RegisterMessage<UiZombie3D>("OnBtnOKClick", &UiZombie3D::OnBtnOKClick);
    RegisterMessage("OnDrag", [this](const engine::MessageArg& arg) {
        if (const engine::Vector2* d = engine::MessageValue<engine::Vector2>(arg))
            OnDrag(d->x, d->y);
    });
}

void UiZombie3D::LetLoadingFinish()
{
    // Called on both ways out: when Show declines to open and when the player confirms.
    if (LoadingManager* loading = LoadingManager::instance())
        loading->IsReadyPlay2();
}

void UiZombie3D::Show(const std::vector<PreviewZBInfo>& list)
{
    KSystem* system = KSystem::instance();
    if (system) {
        // Set before the checks below; when they refuse, Hide takes both the flag and the logo
        // change back.
        system->isOpenIntroNewZombie = true;
        if (engine::GameObject* logo = system->goGameLogo.Get())
            logo->SetActive(false);
    }
    gameObject()->SetActive(true);
    listIFZB = list;
    const MissionType kind = system ? system->missiontype : MissionType::Normal;
    const bool excluded = kind == MissionType::Sniper || kind == MissionType::CrossbowEventTrialTarget ||
                          kind == MissionType::CrossbowEventTrialZombie ||
                          kind == MissionType::CrossbowEventTrialBullseye;
    const bool battle = system && GetConfigByID(*system, GetCurMissionSelect(*system).battleInfoID);
    // The screen opens only for a mission with a battle config, a non-empty list, isShow set and a
    // mission type that is not excluded. Otherwise loading is let go on at once.
    if (!battle || !isShow || listIFZB.empty() || excluded) {
        LetLoadingFinish();
        Hide();
        return;
    }
    listView.clear();
    std::shared_ptr<const engine::Template> source = engine::Template::Load(pathPreviewer);
    for (const PreviewZBInfo& entry : listIFZB) {
        // Without the template a bare object is used, and the component is added below. The list
        // keeps the order of listIFZB, so one index fits both.
        engine::GameObject* go = source ? engine::Instantiate(source) : engine::GameObject::Create("ZombiePreviewer");
        auto* previewer = go->GetComponent<ZombiePreviewer>();
        if (!previewer)
            previewer = go->AddComponent<ZombiePreviewer>();
        previewer->Setup(entry, goShowZB.Get(), posShow.Get());
        listView.emplace_back(previewer);
    }
    ShowModel(indexShow);
    if (system)
        system->autoPlay()->CheckNewAction();
}

void UiZombie3D::ShowModel(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= listView.size())
        return;
    if (ZombiePreviewer* previewer = listView[static_cast<size_t>(index)].Get())
        previewer->ShowModel(arrClipAni, arrClipAniAttack, info.Get(), nameZB.Get());
    // Restarts the gate for closing: the half second starts to count only once the text effect has
    // finished.
    isCompleteTextEff = false;
    timeWait = 0.5f;
    // Reads the info label, which the previewer's ShowModel has just filled, so it has to come
    // after that call.
    if (TweenTextMatrix* text = tweenTextMatrix.Get())
        text->PlayEffText(info ? info->text() : std::string());
    if (engine::UILabel* touch = lbTouchToReady.Get())
        touch->text("");
    // The arrows are hidden by a zero scale and stay active. With three entries, index 0 hides
    // back and index 2 hides next; a single entry hides both.
    const float back = index == 0 ? 0.0f : 1.0f;
    const float next = static_cast<size_t>(index) + 1 >= listView.size() ? 0.0f : 1.0f;
    if (engine::GameObject* go = goBack.Get())
        go->transform()->localScale(engine::Vector3{back, back, back});
    if (engine::GameObject* go = goNext.Get())
        go->transform()->localScale(engine::Vector3{next, next, next});
}

void UiZombie3D::HideModelAt(int32_t index)
{
    if (index >= 0 && static_cast<size_t>(index) < listView.size()) {
        if (ZombiePreviewer* previewer = listView[static_cast<size_t>(index)].Get())
            previewer->HideModel();
    }
}

void UiZombie3D::RestartTweens(int32_t group)
{
    // The search includes inactive objects. NextZB plays group 2 and BackZB group 1, even when
    // there is no further entry to go to.
    for (auto* tween : gameObject()->GetComponentsInChildren<engine::UITweener>(true)) {
        if (tween->tweenGroup != group)
            continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void UiZombie3D::NextZB()
{
    // With three entries and index 2, next is 3 and the index stays at 2 without a new showing. An
    // empty list ends at 0, because max lifts the -1.
    const int32_t next = indexShow + 1;
    if (next < static_cast<int32_t>(listView.size())) {
        indexShow = next;
        ShowModel(indexShow);
        HideModelAt(indexShow - 1);
    } else {
        indexShow = std::max(0, static_cast<int32_t>(listView.size()) - 1);
    }
    RestartTweens(2);
}

void UiZombie3D::BackZB()
{
    // Mirrors NextZB: the neighbour is shown first, then the one just left is hidden. At index 0
    // nothing is shown again.
    const int32_t back = indexShow - 1;
    if (back < 0) {
        indexShow = 0;
    } else {
        indexShow = back;
        ShowModel(indexShow);
        HideModelAt(indexShow + 1);
    }
    RestartTweens(1);
}

void UiZombie3D::OnDrag(float dx, float dy)
{
    if (indexShow >= 0 && static_cast<size_t>(indexShow) < listView.size()) {
        // Halves the drag, so a movement of 40 turns the model by 20 degrees.
        if (ZombiePreviewer* previewer = listView[static_cast<size_t>(indexShow)].Get())
            previewer->Rot(dx * 0.5f, dy * 0.5f);
    }
}

void UiZombie3D::OnClick()
{
    OnBtnOKClick();
}

void UiZombie3D::OnBtnOKClick()
{
    // While the gate is closed a tap only completes the text, which lets the countdown start. A
    // further tap closes the screen once the half second is over.
    if (timeWait > 0.0f) {
        if (TweenTextMatrix* text = tweenTextMatrix.Get())
            text->CompleteEff();
        isCompleteTextEff = true;
        return;
    }
    LetLoadingFinish();
    if (KTutorialManager::isTutorialPlay) {
        if (KSystem* system = KSystem::instance())
            AskSyncDataAtTutorial(*system);
    }
    // Comes last, as it destroys the previewers and switches this object off.
    Hide();
}

void UiZombie3D::FrameUpdate()
{
    if (!isCompleteTextEff)
        return;
    // Counts down only after the text is complete and is held at 0, the value that lets
    // OnBtnOKClick through. The label is compared first so that it is not set again on each frame.
    timeWait -= engine::Time::deltaTime();
    if (timeWait <= 0.0f) {
        timeWait = 0.0f;
        engine::UILabel* touch = lbTouchToReady.Get();
        if (touch && touch->text() != kTouchText)
            touch->text(kTouchText);
    }
}

void UiZombie3D::OnFirstFrame()
{
    // Text that runs out by itself opens the same countdown as a tap that completes it.
    if (TweenTextMatrix* text = tweenTextMatrix.Get())
        text->OnComplete = [this] { isCompleteTextEff = true; };
    const GuiManager* gui = GuiManager::Existing();
    const ManualScale* scale = gui ? gui->manualScale.Get() : nullptr;
    // The layout below applies only when the GUI reports manual scaling; otherwise the scene's own
    // positions stand.
    if (!scale || !scale->isScale)
        return;
    transform()->localScale(engine::Vector3{0.8f, 0.8f, 1.0f});
    if (engine::Transform* bg = BG.Get())
        bg->localScale(engine::Vector3{1.0f, 1.3f, 1.0f});
    auto setY = [](engine::Transform* t, float y) {
        if (!t)
            return;
        // Changes the height alone and keeps x and z; a missing element was skipped above.
        engine::Vector3 p = t->localPosition();
        p.y = y;
        t->localPosition(p);
    };
    setY(nameZB ? nameZB->transform() : nullptr, 333.4f);
    setY(titleBG.Get(), 369.85f);
    setY(info ? info->transform() : nullptr, 248.0f);
    setY(lbTouchToReady ? lbTouchToReady->transform() : nullptr, -335.0f);
}

void UiZombie3D::Hide()
{
    if (engine::GameObject* holder = goShowZB.Get()) {
        // The previewers and their models go with the holder; the next showing builds anew.
        for (int i = holder->transform()->childCount() - 1; i >= 0; --i)
            engine::Component::DestroyImmediate(holder->transform()->GetChild(i)->gameObject());
    }
    // Drops the references to the destroyed previewers, and the next showing begins at the first
    // entry.
    listView.clear();
    indexShow = 0;
    gameObject()->SetActive(false);
    if (KSystem* system = KSystem::instance()) {
        if (engine::GameObject* logo = system->goGameLogo.Get())
            logo->SetActive(true);
        system->isOpenIntroNewZombie = false;
    }
}

// The strings tie scene and template data to the members, so renaming one breaks that link. For
// previewers made by Show, Setup replaces posShow with the screen's own.
SP_REGISTER_COMPONENT(ZombiePreviewer, "ZombiePreviewer", engine::Field("posShow", &ZombiePreviewer::posShow),
                      engine::Field("indexAniShield", &ZombiePreviewer::indexAniShield));
SP_REGISTER_COMPONENT(UiZombie3D, "UiZombie3D", engine::Field("arrClipAni", &UiZombie3D::arrClipAni),
                      engine::Field("arrClipAniAttack", &UiZombie3D::arrClipAniAttack),
                      engine::Field("goShowZB", &UiZombie3D::goShowZB), engine::Field("isShow", &UiZombie3D::isShow),
                      engine::Field("posShow", &UiZombie3D::posShow), engine::Field("titleBG", &UiZombie3D::titleBG),
                      engine::Field("BG", &UiZombie3D::BG), engine::Field("btnRot", &UiZombie3D::btnRot),
                      engine::Field("info", &UiZombie3D::info), engine::Field("nameZB", &UiZombie3D::nameZB),
                      engine::Field("tweenTextMatrix", &UiZombie3D::tweenTextMatrix),
                      engine::Field("goNext", &UiZombie3D::goNext), engine::Field("goBack", &UiZombie3D::goBack),
                      engine::Field("lbTouchToReady", &UiZombie3D::lbTouchToReady),
                      engine::Field("pathPreviewer", &UiZombie3D::pathPreviewer));
