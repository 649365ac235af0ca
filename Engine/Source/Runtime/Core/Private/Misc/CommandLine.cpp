/*
 * Keeps the arguments in two parallel lists, as UTF-16 and as the original bytes, so one index
 * names the same argument in both.
 */
#include "Misc/CommandLine.h"

#include "Containers/StringConv.h"

namespace
{
struct FStoredArgs
{
    std::vector<std::u16string> Wide;
    std::vector<std::string> Bytes;
};

FStoredArgs& Stored()
{
    static FStoredArgs Storage;
    return Storage;
}
} // namespace

void FCommandLine::Set(int32 ArgC, const char* const* ArgV)
{
    FStoredArgs& Args = Stored();
    Args.Wide.clear();
    Args.Bytes.clear();
    // Index 0, the program name by convention, is skipped.
    for (int32 Index = 1; Index < ArgC; ++Index)
    {
        Args.Bytes.emplace_back(ArgV[Index]);
        Args.Wide.push_back(Utf8ToWide(Args.Bytes.back()));
    }
}

const std::vector<std::u16string>& FCommandLine::GetArgs()
{
    return Stored().Wide;
}

const std::vector<std::string>& FCommandLine::GetArgBytes()
{
    return Stored().Bytes;
}
