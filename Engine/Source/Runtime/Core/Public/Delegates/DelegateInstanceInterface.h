// IBaseDelegateInstance: a delegate instance that can be copied into another
// delegate's storage and executed with the delegate's signature.
//
// Slots 8 to 10 follow the eight of IDelegateInstance.
#pragma once

#include "Delegates/DelegateBase.h"
#include "Delegates/IDelegateInstance.h"

template <typename FuncType, typename UserPolicy = FDefaultDelegateUserPolicy>
class IBaseDelegateInstance;

template <typename RetType, typename... ParamTypes, typename UserPolicy>
class IBaseDelegateInstance<RetType(ParamTypes...), UserPolicy> : public UserPolicy::FDelegateInstanceExtras
{
public:
    // Slot 8. Builds a copy of this instance, with the same handle, in Base's
    // storage, destroying whatever instance Base held.
    virtual void CreateCopy(typename UserPolicy::FDelegateExtras& Base) const = 0;

    // Slot 9.
    virtual RetType Execute(ParamTypes... Params) const = 0;

    // Slot 10. Executes when safe to, dropping the result; answers whether it ran.
    virtual bool ExecuteIfSafe(ParamTypes... Params) const = 0;
};
