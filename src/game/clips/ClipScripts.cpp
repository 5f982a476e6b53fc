/*
 * Binds artwork class names to the C++ classes that script them. One class may serve several
 * names: six clips share OneShot and two share LanguageText, so a change to either class shows in
 * each clip linked to it.
 */
#include "game/clips/ClipScripts.h"

#include "game/Linkage.h"
#include "game/clips/LanguageText.h"
#include "game/clips/LoadingAnimation.h"
#include "game/clips/ReturnClip.h"
#include "game/clips/XRayScan.h"

namespace hospital::clips {

void registerClipScripts() {
    for (const char* name : {"clips.OneShot25", "clips.OneShot47", "clips.OneShot51", "clips.OneShot135",
                             "clips.OneShot181", "clips.SmokePuff"})
        link<OneShot>(name);
    link<Infusion>("clips.Infusion");
    link<XRayScan>(XRayScan::CLASS_NAME);
    link<LoadingAnimation>(LoadingAnimation::CLASS_NAME);
    for (const char* name : {"clips.GameTitle", "clips.NetworkNoticeText"}) link<LanguageText>(name);
}

}  // namespace hospital::clips
