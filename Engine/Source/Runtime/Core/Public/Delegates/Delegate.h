// TDelegate: a single-cast delegate with the signature RetType(ParamTypes...).
//
// Holds at most one binding, built in its own storage (see FDelegateBase).
// Copying a delegate copies the binding, handle included; moving hands the
// storage over. Executing an unbound delegate is a programming error.
// Not thread-safe: bind, copy and execute one delegate from one thread at a time.
#pragma once

#include "Delegates/DelegateInstancesImpl.h"
#include "Misc/AssertionMacros.h"

#include <utility>

// Binds one object-and-method call with optional extra arguments, and runs it later through a
// virtual call on the instance kept in the base's storage. CreateRaw and BindRaw choose the
// instance kind and let its Create build it there. Execute, IsBound and GetHandle then all go
// through GetDelegateInstance, where null means unbound. Copies go through the instance's own
// CreateCopy, because only the instance knows its concrete type and payload.
template <typename FuncType, typename UserPolicy = FDefaultDelegateUserPolicy>
class TDelegate;

template <typename RetType, typename... ParamTypes, typename UserPolicy>
class TDelegate<RetType(ParamTypes...), UserPolicy> : public UserPolicy::FDelegateExtras
{
    using Super = typename UserPolicy::FDelegateExtras;

public:
    using FuncType = RetType(ParamTypes...);
    using DelegateInstanceInterfaceType = IBaseDelegateInstance<FuncType, UserPolicy>;

    template <class UserClass, typename... VarTypes>
    using TRawMethodDelegate = TBaseRawMethodDelegateInstance<false, UserClass, FuncType, UserPolicy, VarTypes...>;
    template <class UserClass, typename... VarTypes>
    using TConstRawMethodDelegate = TBaseRawMethodDelegateInstance<true, UserClass, FuncType, UserPolicy, VarTypes...>;

    TDelegate() = default;

    // The base cannot be copied, so it starts empty and CopyFrom fills it.
    TDelegate(const TDelegate& Other)
        : Super()
    {
        CopyFrom(Other);
    }
    TDelegate(TDelegate&& Other) noexcept = default;

    TDelegate& operator=(const TDelegate& Other)
    {
        // Self-assignment must stop here: CreateCopy has Allocate destroy the target's instance,
        // which would be the very one being copied.
        if (this != &Other)
        {
            CopyFrom(Other);
        }
        return *this;
    }
    TDelegate& operator=(TDelegate&& Other) noexcept = default;

    // The destructor of the base destroys the instance in place and releases
    // its storage.
    ~TDelegate() = default;

    // UserClass is deduced from the object pointer alone and VarTypes from the trailing arguments,
    // so the method's last parameters must have exactly those types: passing 5 deduces int.
    template <class UserClass, typename... VarTypes>
    [[nodiscard]] static TDelegate CreateRaw(UserClass* InUserObject,
                                             typename TRawMethodDelegate<UserClass, VarTypes...>::FMethodPtr InFunc,
                                             VarTypes... Vars)
    {
        TDelegate Result;
        TRawMethodDelegate<UserClass, VarTypes...>::Create(Result, InUserObject, InFunc, std::move(Vars)...);
        return Result;
    }
    // Chosen for const methods, even when the object pointer is non-const, since a const method
    // pointer does not convert to the non-const FMethodPtr.
    template <class UserClass, typename... VarTypes>
    [[nodiscard]] static TDelegate CreateRaw(const UserClass* InUserObject,
                                             typename TConstRawMethodDelegate<const UserClass, VarTypes...>::FMethodPtr InFunc,
                                             VarTypes... Vars)
    {
        TDelegate Result;
        TConstRawMethodDelegate<const UserClass, VarTypes...>::Create(Result, InUserObject, InFunc, std::move(Vars)...);
        return Result;
    }

    template <class UserClass, typename... VarTypes>
    void BindRaw(UserClass* InUserObject, typename TRawMethodDelegate<UserClass, VarTypes...>::FMethodPtr InFunc,
                 VarTypes... Vars)
    {
        // Any earlier binding is destroyed first, and the new one gets a new handle, so handles
        // saved before no longer match.
        TRawMethodDelegate<UserClass, VarTypes...>::Create(*this, InUserObject, InFunc, std::move(Vars)...);
    }
    template <class UserClass, typename... VarTypes>
    void BindRaw(const UserClass* InUserObject,
                 typename TConstRawMethodDelegate<const UserClass, VarTypes...>::FMethodPtr InFunc, VarTypes... Vars)
    {
        TConstRawMethodDelegate<const UserClass, VarTypes...>::Create(*this, InUserObject, InFunc, std::move(Vars)...);
    }

    bool IsBound() const
    {
        const DelegateInstanceInterfaceType* Instance = GetDelegateInstance();
        // Raw instances always answer true, so for them this says nothing about whether the object
        // is still alive.
        return Instance != nullptr && Instance->IsSafeToExecute();
    }

    RetType Execute(ParamTypes... Params) const
    {
        const DelegateInstanceInterfaceType* Instance = GetDelegateInstance();
        checkf(Instance != nullptr, "Executing an unbound delegate: bind it first or test IsBound()");
        // Payload values follow the call's own: with a payload of 5, Execute(2) calls the method
        // with (2, 5).
        return Instance->Execute(std::forward<ParamTypes>(Params)...);
    }

    FDelegateHandle GetHandle() const
    {
        const DelegateInstanceInterfaceType* Instance = GetDelegateInstance();
        return Instance != nullptr ? Instance->GetHandle() : FDelegateHandle();
    }

    // The binding, or null when unbound.
    DelegateInstanceInterfaceType* GetDelegateInstance() const
    {
        // The downcast holds because binding and copying here only build instances of this same
        // FuncType and UserPolicy.
        return static_cast<DelegateInstanceInterfaceType*>(Super::GetDelegateInstanceProtected());
    }

private:
    void CopyFrom(const TDelegate& Other)
    {
        if (const DelegateInstanceInterfaceType* OtherInstance = Other.GetDelegateInstance())
        {
            OtherInstance->CreateCopy(*this);
        }
        else
        {
            // Copying an unbound delegate must also drop the binding this one held.
            Super::Unbind();
        }
    }
};
