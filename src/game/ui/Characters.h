#pragma once
// Registers the characters' classes and the wearables with the artwork.
namespace hospital::ui {

void registerCharacters();

}  // namespace hospital::ui
