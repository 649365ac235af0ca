// The game module's entry in the module manager's pending list, found by its
// literal wide name without resolving any name (the table stays untouched).
// Usable during static initialisation: it reports through its result only.
#pragma once

#include "Modules/ModuleManager.h"

#include <string_view>

struct FPellorkPendingEntries
{
    const FModuleManager::FPendingStaticModule* Last = nullptr; // the latest of them
    int32 Count = 0;
};

inline FPellorkPendingEntries FindPellorkPendingEntries()
{
    FPellorkPendingEntries Found;
    for (const FModuleManager::FPendingStaticModule& Entry : FModuleManager::Get().GetPendingStaticallyLinkedModules())
    {
        const uint64 Either = Entry.Name.GetEither();
        if ((Either & FLazyName::LiteralBit) != 0 && Entry.Name.IsLiteralWide())
        {
            const TCHAR* Literal = reinterpret_cast<const TCHAR*>(UPTRINT(Either & ~FLazyName::LiteralBit));
            if (std::u16string_view(Literal) == u"Pellork")
            {
                Found.Last = &Entry;
                ++Found.Count;
            }
        }
    }
    return Found;
}
