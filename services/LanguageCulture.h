#pragma once

#include "core/Culture.h"
#include "engine/SystemLanguage.h"

namespace Idle::GameSpace {

// The culture of the numbers shown in a language: the system's culture where it is of that language
// (its region kept), else the language's main culture (Russian: a no-break space between groups and
// a decimal comma; English: comma and point); the system's where the game knows none for the language.
[[nodiscard]] Culture NumberCultureOf(Engine::SystemLanguage language);

} // namespace Idle::GameSpace
