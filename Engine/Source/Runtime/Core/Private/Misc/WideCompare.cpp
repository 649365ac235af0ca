/*
 * Compares two UTF-16 views for equality, folding only the letters A to Z, so accented or
 * non-Latin letters must match exactly.
 */
#include "Misc/WideCompare.h"

namespace
{
constexpr TCHAR ToLowerAscii(TCHAR C)
{
    return (C >= u'A' && C <= u'Z') ? TCHAR(C - u'A' + u'a') : C;
}
} // namespace

bool EqualsIgnoreCase(std::u16string_view A, std::u16string_view B)
{
    if (A.size() != B.size())
        return false;
    for (SIZE_T Index = 0; Index < A.size(); ++Index)
    {
        if (ToLowerAscii(A[Index]) != ToLowerAscii(B[Index]))
            return false;
    }
    return true;
}
