// FModuleManager: knows every module of the program and owns the loaded ones.
//
// Statically linked modules register during static initialisation, before
// the engine starts: each appends its name (as a lazily resolved name, so
// registration never touches the name table) and its initialiser to the
// pending list. The first look-up after a registration (load, query, search)
// resolves the pending names and moves the initialisers into the manager's
// table. Loading a module executes its initialiser, takes ownership of the
// object it returns and starts it up; ShutdownModulesAtExit shuts the loaded
// modules down again, latest loaded first.
//
// Thread rules: Get() creates the process's manager on first use, safely
// under concurrent first calls. Registration is for static initialisation
// only (one thread, unguarded). Look-ups, loads and shut-down are serialised
// by the manager's lock, which a module's start-up and shut-down may re-enter.
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <memory>
#include <mutex>
#include <string>

struct FModuleStatus
{
    FName Name;
    bool bIsLoaded = false;
    // Known only while the module is loaded: its object answers it.
    bool bIsGameModule = false;
};

class FModuleManager
{
public:
    using FInitializeStaticallyLinkedModule = TDelegate<IModuleInterface*()>;

    struct FPendingStaticModule
    {
        FPendingStaticModule(const FLazyName& InName, const FInitializeStaticallyLinkedModule& InInitializer)
            : Name(InName)
            , Initializer(InInitializer)
        {
        }

        FLazyName Name;
        FInitializeStaticallyLinkedModule Initializer;
    };

    // The process's manager, created on the first call and never destroyed,
    // so static initialisers and exit code may both use it.
    static FModuleManager& Get();

    // A manager of its own, for tests. Destroying it deletes the modules it
    // still owns without shutting them down.
    FModuleManager();
    ~FModuleManager();
    FModuleManager(const FModuleManager&) = delete;
    FModuleManager& operator=(const FModuleManager&) = delete;

    // Appends an entry to the pending list: the name, and a copy of the
    // initialiser made through its instance's copy operation.
    void RegisterStaticallyLinkedModule(const FLazyName& InModuleName,
                                        const FInitializeStaticallyLinkedModule& InInitializer);

    // The registrations not yet resolved by a look-up.
    const TArray<FPendingStaticModule>& GetPendingStaticallyLinkedModules() const
    {
        return PendingStaticallyLinkedModules;
    }

    // Loads the module (or returns it when already loaded). Returns null when
    // no module of that name is registered or its initialiser made nothing.
    IModuleInterface* LoadModule(FName InModuleName);
    // The same; on failure OutFailureReason says why, naming the module
    // (e.g. "Module 'Pellork' is not registered").
    IModuleInterface* LoadModuleWithFailureReason(FName InModuleName, std::string& OutFailureReason);

    bool IsModuleLoaded(FName InModuleName);

    // Fills OutStatus and returns true when the module is registered.
    bool QueryModule(FName InModuleName, FModuleStatus& OutStatus);

    // Appends the names of the registered modules that match Wildcard ('*'
    // any run of characters, '?' one character, ASCII letters in any case),
    // in registration order.
    void FindModules(const TCHAR* Wildcard, TArray<FName>& OutModules);

    // Shuts down every loaded module that supports automatic shut-down:
    // PreUnloadCallback on all of them, then ShutdownModule and deletion one
    // by one, latest loaded first.
    void ShutdownModulesAtExit();

private:
    struct FModuleInfo
    {
        FName Name;
        FInitializeStaticallyLinkedModule Initializer;
        std::unique_ptr<IModuleInterface> Module;
        // Rises with every load; orders the shut-down.
        int64 LoadOrder = 0;
    };

    void ProcessPendingStaticallyLinkedModules();
    FModuleInfo* FindModuleInfo(FName InModuleName);

    TArray<FPendingStaticModule> PendingStaticallyLinkedModules;
    TArray<FModuleInfo> Modules;
    int64 NextLoadOrder = 1;
    std::recursive_mutex Lock;
};
