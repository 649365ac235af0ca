#include "Pellork.h"

#include "PellorkStaticInit.h"

#include <type_traits>

// The initialiser stays bound to this object for the whole run, and static
// destruction must not end it first: it has nothing to destroy.
static_assert(std::is_trivially_destructible_v<FPellorkModuleRegistrant>);
static_assert(std::is_empty_v<FPellorkModuleRegistrant>);

FPellorkModuleRegistrant GPellorkModuleRegistrant PELLORK_STATIC_INIT(PELLORK_INIT_STEP_MODULE_REGISTRANT)(
    TEXT("Pellork"));
