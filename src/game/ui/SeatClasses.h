#pragma once
// The pieces that seat characters: seats, benches, the cot and the pram, the
// rocking horse, the scale, the reception counters and the eye-test corner,
// and the machines of the eye and dental clinic and the mother-and-baby room
// that take a character.
namespace hospital::ui {

void registerSeatClasses();

}  // namespace hospital::ui
