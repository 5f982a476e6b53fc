#pragma once
// The item catalogue: every kind of item the child picks up that is neither a
// character, a carrier nor a cup, linked to its artwork under its qualified
// class name ("ui.f1.PenZai"). Kinds of the same name in different places are
// different kinds.
namespace hospital::ui {

void registerItemCatalogue();

}  // namespace hospital::ui
