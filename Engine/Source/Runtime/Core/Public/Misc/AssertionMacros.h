// Assertions state internal invariants. They stay on in every configuration:
// a broken invariant prints where it broke and what to fix, then aborts.
// Outside input (command line, files) never reaches an assertion; it gets an
// error message of its own.
#pragma once

#include "CoreTypes.h"

namespace Pellork::Private
{
[[noreturn]] void AssertFailed(const char* Expr, const char* File, int Line, const char* Format, ...)
    __attribute__((format(printf, 4, 5)));
}

#define check(expr)                                                                                          \
    do                                                                                                       \
    {                                                                                                        \
        if (!(expr)) [[unlikely]]                                                                            \
            ::Pellork::Private::AssertFailed(#expr, __FILE__, __LINE__, "%s", "");                           \
    } while (0)

#define checkf(expr, ...)                                                                                    \
    do                                                                                                       \
    {                                                                                                        \
        if (!(expr)) [[unlikely]]                                                                            \
            ::Pellork::Private::AssertFailed(#expr, __FILE__, __LINE__, __VA_ARGS__);                        \
    } while (0)

#define checkNoEntry() ::Pellork::Private::AssertFailed("unreachable", __FILE__, __LINE__, "%s", "")
