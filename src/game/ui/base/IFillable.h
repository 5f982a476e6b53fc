#pragma once
// A vessel that a machine fills: the water dispensers and the coffee machine
// pour into an empty one without knowing its class.
namespace hospital::ui::base {

class IFillable {
public:
    virtual ~IFillable() = default;
    // Nothing to drink in it.
    virtual bool isEmpty() const = 0;
    // Shows the drink of that frame of its content clip (1 water, 2 coffee).
    virtual void setContent(int frame) = 0;
};

}  // namespace hospital::ui::base
