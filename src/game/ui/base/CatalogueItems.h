#pragma once
// Small bases shared by the item kinds of many places: a book that opens on a
// picture, a medicine bottle, a thing that floats up and is held by its grip.
#include <cstdint>
#include <string>

#include "game/ui/base/IBook.h"
#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::base {

// A kind that differs from a plain item only by its type id.
template <std::int32_t Type>
class TypedItem : public InteractiveObj {
public:
    TypedItem() { type = Type; }
};

// A closed book; a hand shows it open on picture `BookId`.
template <int BookId>
class BookItem : public InteractiveObj, public IBook {
public:
    int getBookId() override { return BookId; }
};

// A bottle that cures an ill character and then goes back where it came from.
class MedicineBottle : public InteractiveObj {
public:
    MedicineBottle() { isMedicine = true; }
};

// A thing that rises instead of falling and is held by its grip `holder`;
// `targetName` names the slot of the stand it came from. Picked up, it stands
// upright again, since a hand may have left it tilted.
class FloatingItem : public InteractiveObj {
public:
    std::string targetName;

    void doAction(const rt::RecordPtr& action) override;

protected:
    explicit FloatingItem(std::int32_t kind);
};

// The floating thing of slot `Prefix` + N of its stand.
template <class Base, char Prefix, int N>
class FromSlot : public Base {
public:
    FromSlot() { this->targetName = std::string(1, Prefix) + std::to_string(N); }
};

}  // namespace hospital::ui::base
