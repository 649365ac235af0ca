// IModuleInterface: what the module manager knows of a module object.
//
// The manager creates a module object through the module's initialiser,
// owns it, calls StartupModule once after creation and, at exit,
// PreUnloadCallback then ShutdownModule before deleting it. Every operation
// has a default that does nothing (or answers the usual value), so a module
// overrides only what it needs. The order of the virtual operations is part
// of the contract: code built against this header calls them by slot.
#pragma once

class IModuleInterface
{
public:
    // Slot 0.
    virtual ~IModuleInterface() = default;

    // Slot 1. Called once, right after the module object is created.
    virtual void StartupModule() {}

    // Slot 2. Called for every module that is about to be unloaded, before
    // any of them is shut down.
    virtual void PreUnloadCallback() {}

    // Slot 3. Called after a module has been reloaded.
    virtual void PostLoadCallback() {}

    // Slot 4. Called once, right before the module object is deleted.
    virtual void ShutdownModule() {}

    // Slot 5.
    virtual bool SupportsDynamicReloading() { return true; }

    // Slot 6. Whether ShutdownModulesAtExit shuts this module down.
    virtual bool SupportsAutomaticShutdown() { return true; }

    // Slot 7. Whether this is a game's module (reported by module status queries).
    virtual bool IsGameModule() const { return false; }
};

// A module with nothing to do: every default of the interface.
class FDefaultModuleImpl : public IModuleInterface
{
};

// A game module with nothing to do: the defaults, but a game module.
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
    bool IsGameModule() const override { return true; }
};
