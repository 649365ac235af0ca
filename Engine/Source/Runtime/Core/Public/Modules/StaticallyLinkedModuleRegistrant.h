// FStaticallyLinkedModuleRegistrant: registers a module linked into the
// executable with the module manager.
//
// Instantiate one as a static object per module. Its construction appends
// the module's name and an initialiser bound to InitializeModule to the
// manager's pending list; it takes no lock and does no name-table work, so it
// is meant for static initialisation. The registrant holds no data, and the
// initialiser refers to it, so it must live until the process ends; it has
// nothing to destroy.
#pragma once

#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "UObject/NameTypes.h"

template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
    explicit FStaticallyLinkedModuleRegistrant(FLazyName InModuleName)
    {
        using FInstance =
            FModuleManager::FInitializeStaticallyLinkedModule::TRawMethodDelegate<FStaticallyLinkedModuleRegistrant>;
        static_assert(sizeof(FInstance) <= 3 * FDelegateBase::StorageUnitBytes &&
                          alignof(FInstance) <= FDelegateBase::StorageUnitBytes,
                      "the initialiser's binding must fit the three 16-byte units it is given");
        // The local delegate's binding is copied into the pending entry; the
        // local one is released when this constructor returns.
        const FModuleManager::FInitializeStaticallyLinkedModule InitializerDelegate =
            FModuleManager::FInitializeStaticallyLinkedModule::CreateRaw(
                this, &FStaticallyLinkedModuleRegistrant::InitializeModule);
        FModuleManager::Get().RegisterStaticallyLinkedModule(InModuleName, InitializerDelegate);
    }

    // The module factory: a new module object for each call, owned by the caller.
    IModuleInterface* InitializeModule() { return new ModuleClass(); }
};
