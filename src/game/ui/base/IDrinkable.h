#pragma once
// A vessel that a character drinks from.
namespace hospital::ui::base {

class IDrinkable {
public:
    virtual ~IDrinkable() = default;
    // Empties the drink.
    virtual void doDrink() = 0;
};

}  // namespace hospital::ui::base
