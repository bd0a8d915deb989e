/*
 * Makes the banner's two handlers callable by message name and registers its label for scene data.
 */
#include "game/ui/NoticeControl.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"

NoticeControl::NoticeControl()
{
    RegisterMessage<NoticeControl>("ShowMe", &NoticeControl::ShowMe);
    RegisterMessage<NoticeControl>("OnCloseClick", &NoticeControl::OnCloseClick);
}

SP_REGISTER_COMPONENT(NoticeControl, "NoticeControl", engine::Field("infolb", &NoticeControl::infolb));
