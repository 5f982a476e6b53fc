#pragma once

namespace hospital {

// Registers every class that artwork links to (data-class), so anything built
// from the asset library gets its typed parts. Safe to call again.
void registerClasses();

}  // namespace hospital
