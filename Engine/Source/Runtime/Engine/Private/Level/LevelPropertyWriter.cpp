/*
 * Applies one property assignment from a level file to an existing object. SetPropertyFromLevel
 * finds the property by name on the object's class, refuses those a level may not touch, then
 * branches on the property's type to check the literal and write it. Each write comes after all
 * checks for its branch, so an error leaves the object unchanged. An empty result means success.
 */
#include "Level/LevelPropertyWriter.h"

#include "Components/ActorComponent.h"
#include "Level/LevelText.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/PropertyTypes.h"

#include <limits>
#include <string>

namespace
{
// The case numbers are positions in the FPropertyLiteral variant, so reordering its alternatives
// would give wrong messages without a compile error. Cases 1 and 5 are the two integer forms,
// int64 and the wide literal.
const char* DescribeLiteral(const FPropertyLiteral& Value)
{
    switch (Value.index())
    {
    case 0:
        return "null";
    case 1:
    case 5:
        return "an integer";
    case 2:
        return "a number with a fraction or an exponent";
    case 3:
        return "a boolean";
    default:
        return "a string";
    }
}

// Walks the class's linked list and takes the first match, ignoring ASCII letter case: "maxcount"
// finds MaxCount. Returns null if there is none.
FProperty* FindPropertyByLevelName(const UClass* Class, std::string_view Name)
{
    for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
    {
        if (PellorkLevel::EqualsIgnoreCaseAscii(Property->GetName(), Name))
            return Property;
    }
    return nullptr;
}

// HasAnyPropertyFlags is true if either flag is set, so one of CPF_DisableEditOnInstance and
// CPF_EditConst is enough to refuse a property that has CPF_Edit.
bool IsEditableOnInstances(const FProperty& Property)
{
    return Property.HasAnyPropertyFlags(CPF_Edit) &&
           !Property.HasAnyPropertyFlags(CPF_DisableEditOnInstance | CPF_EditConst);
}
} // namespace

std::optional<FLevelError> SetPropertyFromLevel(UObject* Object, const FPropertyAssignment& Assignment,
                                                std::string_view File)
{
    checkf(Object != nullptr, "SetPropertyFromLevel needs the object to set the property on");
    const auto Failure = [&](std::string Message) {
        return FLevelError{std::string(File), 0, 0, Assignment.Path, std::move(Message)};
    };

    UClass* Class = Object->GetClass();
    FProperty* Property = FindPropertyByLevelName(Class, Assignment.Name);
    if (!Property)
        return Failure("class " + Class->GetName() + " has no property " + QuoteForMessage(Assignment.Name));
    if (!IsEditableOnInstances(*Property))
        return Failure("property " + Property->GetName() + " of class " + Class->GetName() +
                       " is not editable on instances");
    // A level gives one literal per property, which could fill only one element of a fixed array.
    if (Property->ArrayDim != 1)
        return Failure("property " + Property->GetName() + " is a fixed array, which levels cannot set");

    void* ValuePtr = Property->ContainerPtrToValuePtr<void>(Object);

    if (const FIntProperty* IntProperty = CastField<FIntProperty>(Property))
    {
        // At most one of these pointers is set. A double such as 1.0 sets neither and is refused,
        // not rounded.
        const int64* Integer = std::get_if<int64>(&Assignment.Value);
        const FWideIntegerLiteral* Wide = std::get_if<FWideIntegerLiteral>(&Assignment.Value);
        if (!Integer && !Wide)
            return Failure(std::string("expected an integer, got ") + DescribeLiteral(Assignment.Value));
        using FLimits = std::numeric_limits<FIntProperty::TCppType>;
        // Wide goes first because Integer is null when it is set; the short circuit prevents the
        // dereference. A wide literal lies outside int64, hence outside int32. 2147483647 passes,
        // 2147483648 does not.
        if (Wide || *Integer < FLimits::min() || *Integer > FLimits::max())
        {
            const std::string Written = Wide ? PellorkLevel::ExcerptForMessage(Wide->Text) : std::to_string(*Integer);
            return Failure("integer out of range for a 32-bit property (" + std::to_string(FLimits::min()) + " to " +
                           std::to_string(FLimits::max()) + "): " + Written);
        }
        IntProperty->SetPropertyValue(ValuePtr, static_cast<int32>(*Integer));
        return std::nullopt;
    }

    if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
    {
        // null clears the reference and needs no lookup or class check.
        if (std::holds_alternative<std::nullptr_t>(Assignment.Value))
        {
            ObjectProperty->SetObjectPropertyValue(ValuePtr, nullptr);
            return std::nullopt;
        }
        const std::string* Name = std::get_if<std::string>(&Assignment.Value);
        if (!Name)
            return Failure(std::string("expected null or the name of one of the actor's components, got ") +
                           DescribeLiteral(Assignment.Value));
        // FNAME_Find looks the name up without adding it to the name table; an unknown name comes
        // back as None, and the search below is skipped.
        const FName ObjectName = Name->empty() ? FName() : FName(Name->data(), Name->size(), FNAME_Find);
        UObject* Found = ObjectName.IsNone()
                             ? nullptr
                             : StaticFindObjectFast(UActorComponent::StaticClass(), Object, ObjectName);
        if (!Found)
            return Failure("the actor has no component " + QuoteForMessage(*Name));
        // IsA also accepts subclasses of PropertyClass. Without this check the property could
        // point at an object of an unrelated type.
        if (ObjectProperty->PropertyClass && !Found->IsA(ObjectProperty->PropertyClass))
            return Failure("component " + QuoteForMessage(*Name) + " is a " + Found->GetClass()->GetName() + ", not a " +
                           ObjectProperty->PropertyClass->GetName());
        ObjectProperty->SetObjectPropertyValue(ValuePtr, Found);
        return std::nullopt;
    }

    // Reached by every property that is neither a 32-bit integer nor an object reference, whatever
    // literal was given.
    return Failure("property " + Property->GetName() + " has a type that levels cannot set");
}
