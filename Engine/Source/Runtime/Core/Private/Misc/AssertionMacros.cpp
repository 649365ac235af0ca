/*
 * Prints the failed expression, its place and an optional message to stderr, then aborts, so
 * callers never get control back.
 */
#include "Misc/AssertionMacros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace Pellork::Private
{
void AssertFailed(const char* Expr, const char* File, int Line, const char* Format, ...)
{
    std::fprintf(stderr, "Assertion failed: %s [%s:%d]", Expr, File, Line);
    va_list Args;
    va_start(Args, Format);
    char Message[1024];
    // Longer messages are cut to 1023 characters plus the terminator.
    std::vsnprintf(Message, sizeof(Message), Format, Args);
    va_end(Args);
    if (Message[0] != '\0')
        std::fprintf(stderr, ": %s", Message);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::abort();
}
} // namespace Pellork::Private
