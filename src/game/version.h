#pragma once

namespace hospital {

const char* gameName();

}  // namespace hospital
