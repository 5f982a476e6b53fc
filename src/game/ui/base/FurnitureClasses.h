#pragma once
// Links the furniture holders of every place to their artwork.

namespace hospital::ui::base {

void registerFurnitureClasses();

}  // namespace hospital::ui::base
