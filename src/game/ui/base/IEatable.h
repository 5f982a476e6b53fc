#pragma once
// Food that a character eats.
namespace hospital::ui::base {

class IEatable {
public:
    virtual ~IEatable() = default;
    // Marks the food eaten.
    virtual void doEat() = 0;
    virtual bool canEat() = 0;
};

}  // namespace hospital::ui::base
