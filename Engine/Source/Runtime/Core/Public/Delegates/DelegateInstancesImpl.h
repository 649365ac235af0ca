// The delegate instance kinds.
//
// TCommonDelegateInstanceState keeps what every kind shares: the payload
// (extra arguments appended to each call) and the handle.
// TBaseRawMethodDelegateInstance binds a method of a plain C++ object. The
// object is not tracked: the binder keeps it alive for as long as the
// delegate may run.
#pragma once

#include "Delegates/DelegateInstanceInterface.h"
#include "Misc/AssertionMacros.h"

#include <cstring>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

template <typename FuncType, typename UserPolicy, typename... VarTypes>
class TCommonDelegateInstanceState;

template <typename RetType, typename... ParamTypes, typename UserPolicy, typename... VarTypes>
class TCommonDelegateInstanceState<RetType(ParamTypes...), UserPolicy, VarTypes...>
    : public IBaseDelegateInstance<RetType(ParamTypes...), UserPolicy>
{
public:
    explicit TCommonDelegateInstanceState(VarTypes... Vars)
        : Payload(std::move(Vars)...)
        , Handle(FDelegateHandle::GenerateNewHandle)
    {
    }

    FDelegateHandle GetHandle() const final { return Handle; }

protected:
    std::tuple<VarTypes...> Payload;
    FDelegateHandle Handle;
};

template <bool bConst, class UserClass, typename FuncType, typename UserPolicy, typename... VarTypes>
class TBaseRawMethodDelegateInstance;

template <bool bConst, class UserClass, typename RetType, typename... ParamTypes, typename UserPolicy,
          typename... VarTypes>
class TBaseRawMethodDelegateInstance<bConst, UserClass, RetType(ParamTypes...), UserPolicy, VarTypes...> final
    : public TCommonDelegateInstanceState<RetType(ParamTypes...), UserPolicy, VarTypes...>
{
    using Super = TCommonDelegateInstanceState<RetType(ParamTypes...), UserPolicy, VarTypes...>;
    using FDelegateBaseType = typename UserPolicy::FDelegateExtras;

public:
    using FObjectClass = std::remove_const_t<UserClass>;
    using FMethodPtr = std::conditional_t<bConst, RetType (FObjectClass::*)(ParamTypes..., VarTypes...) const,
                                          RetType (FObjectClass::*)(ParamTypes..., VarTypes...)>;

    TBaseRawMethodDelegateInstance(UserClass* InUserObject, FMethodPtr InMethodPtr, VarTypes... Vars)
        : Super(std::move(Vars)...)
        , UserObject(InUserObject)
        , MethodPtr(InMethodPtr)
    {
        check(InUserObject != nullptr && InMethodPtr != nullptr);
    }

    // Builds a new binding, with a new handle, in Base's storage.
    static void Create(FDelegateBaseType& Base, UserClass* InUserObject, FMethodPtr InMethodPtr, VarTypes... Vars)
    {
        ::new (Base.Allocate(sizeof(TBaseRawMethodDelegateInstance)))
            TBaseRawMethodDelegateInstance(InUserObject, InMethodPtr, std::move(Vars)...);
    }

    UObject* GetUObject() const override { return nullptr; }

    const void* GetObjectForTimerManager() const override { return UserObject; }

    uint64 GetBoundProgramCounterForTimerManager() const override
    {
        // A method pointer is wider than 64 bits; its first word names the code.
        uint64 Result = 0;
        std::memcpy(&Result, &MethodPtr, sizeof(Result) < sizeof(MethodPtr) ? sizeof(Result) : sizeof(MethodPtr));
        return Result;
    }

    bool HasSameObject(const void* InUserObject) const override { return UserObject == InUserObject; }

    bool IsCompactable() const override { return !IsSafeToExecute(); }

    // A raw object cannot be checked: the binder vouches for it.
    bool IsSafeToExecute() const override { return true; }

    void CreateCopy(FDelegateBaseType& Base) const override
    {
        // The copy keeps this binding's handle. Base's instance is destroyed
        // by Allocate, so this must not be Base's own instance.
        check(Base.GetDelegateInstanceProtected() != this);
        ::new (Base.Allocate(sizeof(TBaseRawMethodDelegateInstance))) TBaseRawMethodDelegateInstance(*this);
    }

    RetType Execute(ParamTypes... Params) const override
    {
        FObjectClass* Object = const_cast<FObjectClass*>(UserObject);
        return std::apply(
            [&](const auto&... Vars) -> RetType { return (Object->*MethodPtr)(std::forward<ParamTypes>(Params)..., Vars...); },
            this->Payload);
    }

    bool ExecuteIfSafe(ParamTypes... Params) const override
    {
        if constexpr (std::is_void_v<RetType>)
        {
            Execute(std::forward<ParamTypes>(Params)...);
        }
        else
        {
            (void)Execute(std::forward<ParamTypes>(Params)...);
        }
        return true;
    }

private:
    TBaseRawMethodDelegateInstance(const TBaseRawMethodDelegateInstance&) = default;

    UserClass* UserObject;
    FMethodPtr MethodPtr;
};
