/*
 * Keeps a table of modules by name, creates a module's object on its first load and destroys
 * loaded ones at exit. Registration only queues a name and an initialiser; loads and queries drain
 * that queue into the table before they search it. Loading, querying and shutting down hold one
 * recursive lock, since module code called under it may come back into the manager. The numbers
 * given out as modules finish starting decide the order of shut-down, latest first.
 */
#include "Modules/ModuleManager.h"

#include "Containers/StringConv.h"

#include <algorithm>
#include <new>

namespace
{
TCHAR FoldAsciiCase(TCHAR Char)
{
    return Char >= u'A' && Char <= u'Z' ? TCHAR(Char - u'A' + u'a') : Char;
}

// Iterative match with one backtrack point: the last '*' seen.
bool MatchesWildcard(std::u16string_view Text, std::u16string_view Wildcard)
{
    SIZE_T TextPos = 0;
    SIZE_T WildPos = 0;
    SIZE_T StarWildPos = std::u16string_view::npos;
    SIZE_T StarTextPos = 0;
    while (TextPos < Text.size())
    {
        if (WildPos < Wildcard.size() &&
            (Wildcard[WildPos] == u'?' || FoldAsciiCase(Wildcard[WildPos]) == FoldAsciiCase(Text[TextPos])))
        {
            ++WildPos;
            ++TextPos;
        }
        else if (WildPos < Wildcard.size() && Wildcard[WildPos] == u'*')
        {
            StarWildPos = WildPos++;
            StarTextPos = TextPos;
        }
        else if (StarWildPos != std::u16string_view::npos)
        {
            // Lets the last '*' swallow one more character and retries the rest. With "abbc"
            // against "a*bc", 'c' fails on the second 'b', so '*' takes the first 'b' and "bc"
            // then matches from text position 2.
            WildPos = StarWildPos + 1;
            TextPos = ++StarTextPos;
        }
        else
        {
            return false;
        }
    }
    // The text is used up, so only '*', which can match nothing, may remain: "ab" passes "ab*" but
    // not "ab?".
    while (WildPos < Wildcard.size() && Wildcard[WildPos] == u'*')
    {
        ++WildPos;
    }
    return WildPos == Wildcard.size();
}

std::string NotRegisteredReason(FName ModuleName)
{
    return "Module '" + ModuleName.ToString() + "' is not registered";
}
} // namespace

FModuleManager& FModuleManager::Get()
{
    // The first request may come from a static initialiser of any file, so
    // the manager cannot be an ordinary global. Never destroyed: modules and
    // exit code may reach it while the process ends.
    static FModuleManager* const Manager = new FModuleManager();
    return *Manager;
}

FModuleManager::FModuleManager() = default;

FModuleManager::~FModuleManager() = default;

void FModuleManager::RegisterStaticallyLinkedModule(const FLazyName& InModuleName,
                                                    const FInitializeStaticallyLinkedModule& InInitializer)
{
    // The new slot is raw memory, so the entry must be constructed in place before anything reads
    // it. The name stays lazy here and becomes an FName only when the queue is drained.
    const int32 Index = PendingStaticallyLinkedModules.AddUninitialized(1);
    ::new (static_cast<void*>(PendingStaticallyLinkedModules.GetData() + Index))
        FPendingStaticModule(InModuleName, InInitializer);
}

void FModuleManager::ProcessPendingStaticallyLinkedModules()
{
    if (PendingStaticallyLinkedModules.IsEmpty())
    {
        return;
    }
    for (const FPendingStaticModule& Pending : PendingStaticallyLinkedModules)
    {
        const FName ModuleName = Pending.Name.Resolve();
        // A later registration of the same name replaces the initialiser; a
        // module already loaded keeps its object.
        FModuleInfo* Info = FindModuleInfo(ModuleName);
        if (Info == nullptr)
        {
            Info = &Modules[Modules.Emplace()];
            Info->Name = ModuleName;
        }
        Info->Initializer = Pending.Initializer;
    }
    // Destroys each entry's instance in place and releases its storage.
    PendingStaticallyLinkedModules.Empty();
}

// Linear search. The pointer holds only until the table grows, so look the name up again after
// running module code.
FModuleManager::FModuleInfo* FModuleManager::FindModuleInfo(FName InModuleName)
{
    for (FModuleInfo& Info : Modules)
    {
        if (Info.Name == InModuleName)
        {
            return &Info;
        }
    }
    return nullptr;
}

IModuleInterface* FModuleManager::LoadModule(FName InModuleName)
{
    std::string IgnoredReason;
    return LoadModuleWithFailureReason(InModuleName, IgnoredReason);
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(FName InModuleName, std::string& OutFailureReason)
{
    std::lock_guard<std::recursive_mutex> Guard(Lock);
    ProcessPendingStaticallyLinkedModules();

    FModuleInfo* Info = FindModuleInfo(InModuleName);
    if (Info == nullptr || !Info->Initializer.IsBound())
    {
        OutFailureReason = NotRegisteredReason(InModuleName);
        return nullptr;
    }
    // Also reached when a module's own start-up asks for it again: the object is stored before
    // StartupModule runs, so the nested call gets it back, still starting, instead of creating a
    // second one.
    if (Info->Module)
    {
        return Info->Module.get();
    }

    IModuleInterface* Created = Info->Initializer.Execute();
    if (Created == nullptr)
    {
        OutFailureReason = "Module '" + InModuleName.ToString() + "' could not create its module object";
        return nullptr;
    }
    Info->Module.reset(Created);
    // Start-up may load further modules and so move the table: keep only the name.
    Created->StartupModule();
    // Numbered after start-up, so whatever a module loads while starting gets a smaller number. If
    // A's StartupModule loads B, B takes n and A takes n + 1, and A is shut down before B.
    if (FModuleInfo* Loaded = FindModuleInfo(InModuleName); Loaded != nullptr && Loaded->Module.get() == Created)
    {
        Loaded->LoadOrder = NextLoadOrder++;
    }
    return Created;
}

bool FModuleManager::IsModuleLoaded(FName InModuleName)
{
    std::lock_guard<std::recursive_mutex> Guard(Lock);
    ProcessPendingStaticallyLinkedModules();
    const FModuleInfo* Info = FindModuleInfo(InModuleName);
    return Info != nullptr && Info->Module != nullptr;
}

bool FModuleManager::QueryModule(FName InModuleName, FModuleStatus& OutStatus)
{
    std::lock_guard<std::recursive_mutex> Guard(Lock);
    ProcessPendingStaticallyLinkedModules();
    const FModuleInfo* Info = FindModuleInfo(InModuleName);
    if (Info == nullptr)
    {
        return false;
    }
    OutStatus.Name = Info->Name;
    OutStatus.bIsLoaded = Info->Module != nullptr;
    // Only the object can answer this, so a registered module that is not loaded reports false.
    OutStatus.bIsGameModule = Info->Module != nullptr && Info->Module->IsGameModule();
    return true;
}

void FModuleManager::FindModules(const TCHAR* Wildcard, TArray<FName>& OutModules)
{
    check(Wildcard != nullptr);
    std::lock_guard<std::recursive_mutex> Guard(Lock);
    ProcessPendingStaticallyLinkedModules();
    const std::u16string_view WildcardText(Wildcard, WideLen(Wildcard));
    // Matches registered modules whether loaded or not, and appends without clearing what
    // OutModules already holds.
    for (const FModuleInfo& Info : Modules)
    {
        if (MatchesWildcard(Utf8ToWide(Info.Name.ToString()), WildcardText))
        {
            OutModules.Add(Info.Name);
        }
    }
}

void FModuleManager::ShutdownModulesAtExit()
{
    std::lock_guard<std::recursive_mutex> Guard(Lock);

    // Indices, not pointers: a module's shut-down may load another module
    // and so move the table.
    TArray<int32> ToUnload;
    for (int32 Index = 0; Index < Modules.Num(); ++Index)
    {
        if (Modules[Index].Module && Modules[Index].Module->SupportsAutomaticShutdown())
        {
            ToUnload.Add(Index);
        }
    }
    std::sort(ToUnload.begin(), ToUnload.end(),
              [this](int32 A, int32 B) { return Modules[A].LoadOrder > Modules[B].LoadOrder; });

    // A separate pass, so every chosen module hears PreUnloadCallback before the loop below
    // destroys the first object.
    for (int32 Index : ToUnload)
    {
        Modules[Index].Module->PreUnloadCallback();
    }
    for (int32 Index : ToUnload)
    {
        if (Modules[Index].Module)
        {
            Modules[Index].Module->ShutdownModule();
            Modules[Index].Module.reset();
        }
    }
}
