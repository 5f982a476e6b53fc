#pragma once
// A book that a character holds open.
namespace hospital::ui::base {

class IBook {
public:
    virtual ~IBook() = default;
    // The frame of the open book that a character's hand shows.
    virtual int getBookId() = 0;
};

}  // namespace hospital::ui::base
