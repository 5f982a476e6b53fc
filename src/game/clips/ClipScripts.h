#pragma once
// The scripted timeline clips of the shell's artwork, linked by class name.
// Artwork of another package links its own clips to these classes the same
// way: link<clips::OneShot>("ui.f1.SomeAnimation") (game/Linkage.h).
namespace hospital::clips {

void registerClipScripts();

}  // namespace hospital::clips
