#include "Misc/CommandLine.h"

#include "Containers/StringConv.h"

namespace
{
std::vector<std::u16string>& Args()
{
    static std::vector<std::u16string> Storage;
    return Storage;
}
} // namespace

void FCommandLine::Set(int32 ArgC, const char* const* ArgV)
{
    std::vector<std::u16string>& Stored = Args();
    Stored.clear();
    for (int32 Index = 1; Index < ArgC; ++Index)
        Stored.push_back(Utf8ToWide(ArgV[Index]));
}

const std::vector<std::u16string>& FCommandLine::GetArgs()
{
    return Args();
}
