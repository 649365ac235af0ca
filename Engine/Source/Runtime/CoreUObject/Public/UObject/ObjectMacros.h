// The reflection vocabulary of the object system: the declaration markers
// that game code puts on its classes, the macros that declare a class to the
// object system, and the flag sets of objects, classes, functions, properties
// and packages.
//
// Index
//   1. flag-enum operators
//   2. EObjectFlags        object flags
//   3. EClassFlags         class flags
//   4. EClassCastFlags     class cast flags
//   5. EFunctionFlags      function flags
//   6. EPropertyFlags      property flags (CPF_)
//   7. EPackageFlags       package flags
//   8. declaration markers UCLASS, UFUNCTION, UPROPERTY, GENERATED_BODY
//   9. DECLARE_CLASS, DECLARE_FUNCTION, DEFINE_FUNCTION
//
// The flag values are the engine's own so that records written for it keep
// their meaning here.
#pragma once

#include "CoreTypes.h"

// 1. Bitwise operators that keep a flag enum's type.
#define ENUM_CLASS_FLAGS(Enum)                                                                               \
    constexpr Enum operator|(Enum A, Enum B)                                                                 \
    {                                                                                                        \
        return static_cast<Enum>(static_cast<uint64>(A) | static_cast<uint64>(B));                           \
    }                                                                                                        \
    constexpr Enum operator&(Enum A, Enum B)                                                                 \
    {                                                                                                        \
        return static_cast<Enum>(static_cast<uint64>(A) & static_cast<uint64>(B));                           \
    }                                                                                                        \
    constexpr Enum operator~(Enum A) { return static_cast<Enum>(~static_cast<uint64>(A)); }                 \
    constexpr Enum& operator|=(Enum& A, Enum B) { return A = A | B; }                                        \
    constexpr Enum& operator&=(Enum& A, Enum B) { return A = A & B; }

// 2. Object flags (32 bits).
enum EObjectFlags : int32
{
    RF_NoFlags = 0x00000000,
    RF_Public = 0x00000001,             // visible outside its package
    RF_Standalone = 0x00000002,         // kept even when nothing references it
    RF_MarkAsNative = 0x00000004,       // made by native code (class objects, records of compiled-in types)
    RF_Transactional = 0x00000008,      // takes part in undo/redo
    RF_ClassDefaultObject = 0x00000010, // the default object of its class
    RF_ArchetypeObject = 0x00000020,    // a template that other objects are copied from
    RF_Transient = 0x00000040,          // never saved
    RF_MarkAsRootSet = 0x00000080,      // never collected
    RF_BeginDestroyed = 0x00008000,     // being destroyed: weak references no longer resolve to it
    RF_DefaultSubObject = 0x00040000,   // made by CreateDefaultSubobject during its outer's construction
};
ENUM_CLASS_FLAGS(EObjectFlags)

// 3. Class flags (32 bits).
enum EClassFlags : uint32
{
    CLASS_None = 0x00000000u,
    CLASS_Abstract = 0x00000001u,                     // no instances, only a default object
    CLASS_DefaultConfig = 0x00000002u,                // saves configuration to the default file
    CLASS_Config = 0x00000004u,                       // objects load configuration when constructed
    CLASS_Transient = 0x00000008u,                    // objects are never saved
    CLASS_Optional = 0x00000010u,                     // objects may be left out of cooked data
    CLASS_MatchedSerializers = 0x00000020u,           // one serialiser for every kind of archive
    CLASS_ProjectUserConfig = 0x00000040u,            // configuration in the project's user file
    CLASS_Native = 0x00000080u,                       // declared in native code
    CLASS_NotPlaceable = 0x00000200u,                 // cannot be placed in a level
    CLASS_PerObjectConfig = 0x00000400u,              // configuration per object, not per class
    CLASS_Interface = 0x00004000u,                    // an interface class
    CLASS_Const = 0x00010000u,                        // functions and properties are const to script
    CLASS_NeedsDeferredDependencyLoading = 0x00020000u, // loads its dependencies late
    CLASS_MinimalAPI = 0x00080000u,                   // only the minimal interface is exported
    CLASS_RequiredAPI = 0x00100000u,                  // exported from its module as a whole
    CLASS_DefaultToInstanced = 0x00200000u,           // references to it default to instanced
    CLASS_HasInstancedReference = 0x00800000u,        // has a property that references an instanced subobject
    CLASS_Deprecated = 0x02000000u,                   // no new instances should be made
    CLASS_GlobalUserConfig = 0x08000000u,             // configuration in the global user file
    CLASS_Intrinsic = 0x10000000u,                    // declared and registered from native code
    CLASS_Constructed = 0x20000000u,                  // class construction has completed it
    CLASS_ConfigDoNotCheckDefaults = 0x40000000u,     // configuration skips the default check

    // Flags a class takes over from its base during class construction.
    CLASS_Inherit = CLASS_Transient | CLASS_Optional | CLASS_DefaultConfig | CLASS_Config |
                    CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable |
                    CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated |
                    CLASS_DefaultToInstanced | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig |
                    CLASS_NeedsDeferredDependencyLoading, // = 0x4aa3065e
};
ENUM_CLASS_FLAGS(EClassFlags)
static_assert(CLASS_Inherit == 0x4aa3065eu, "inheritable class flags changed");

// 4. Class cast flags (64 bits): fast IsA tests for engine classes. None is
// assigned yet; IsA walks the base chain.
enum EClassCastFlags : uint64
{
    CASTCLASS_None = 0x0000000000000000ull,
};
ENUM_CLASS_FLAGS(EClassCastFlags)

// 5. Function flags (32 bits).
enum EFunctionFlags : uint32
{
    FUNC_None = 0x00000000u,
    FUNC_Final = 0x00000001u,             // cannot be overridden
    FUNC_RequiredAPI = 0x00000002u,       // exported on its own
    FUNC_Net = 0x00000040u,               // replicated call
    FUNC_Native = 0x00000400u,            // implemented in native code, bound to a thunk by name
    FUNC_Event = 0x00000800u,             // an event that script can implement
    FUNC_Static = 0x00002000u,            // called without an object
    FUNC_MulticastDelegate = 0x00010000u, // signature of a multicast delegate
    FUNC_Public = 0x00020000u,            // public access
    FUNC_Private = 0x00040000u,           // private access
    FUNC_Protected = 0x00080000u,         // protected access
    FUNC_Delegate = 0x00100000u,          // signature of a delegate
    FUNC_HasOutParms = 0x00400000u,       // has output parameters
    FUNC_BlueprintCallable = 0x04000000u, // callable from Blueprint graphs
    FUNC_BlueprintEvent = 0x08000000u,    // implementable in Blueprint graphs
    FUNC_BlueprintPure = 0x10000000u,     // no side effects; no execution pins
    FUNC_Const = 0x40000000u,             // does not change its object
};
ENUM_CLASS_FLAGS(EFunctionFlags)

// 6. Property flags (64 bits), CPF_ names.
enum EPropertyFlags : uint64
{
    CPF_None = 0,
    CPF_Edit = 0x0000000000000001ull,                  // editable in property views
    CPF_ConstParm = 0x0000000000000002ull,             // const parameter
    CPF_BlueprintVisible = 0x0000000000000004ull,      // readable by Blueprint graphs
    CPF_ExportObject = 0x0000000000000008ull,          // referenced object is exported with its owner
    CPF_BlueprintReadOnly = 0x0000000000000010ull,     // Blueprint graphs may read, not write
    CPF_Net = 0x0000000000000020ull,                   // replicated
    CPF_Parm = 0x0000000000000080ull,                  // a parameter of its function
    CPF_OutParm = 0x0000000000000100ull,               // output parameter, passed by address
    CPF_ZeroConstructor = 0x0000000000000200ull,       // all-zero memory is a valid value
    CPF_ReturnParm = 0x0000000000000400ull,            // the return value
    CPF_DisableEditOnTemplate = 0x0000000000000800ull, // not editable on class defaults
    CPF_Transient = 0x0000000000002000ull,             // never saved
    CPF_Config = 0x0000000000004000ull,                // read from configuration
    CPF_DisableEditOnInstance = 0x0000000000010000ull, // not editable on instances
    CPF_EditConst = 0x0000000000020000ull,             // shown but not editable
    CPF_InstancedReference = 0x0000000000080000ull,    // references a subobject each instance owns
    CPF_ReferenceParm = 0x0000000008000000ull,         // parameter passed by reference
    CPF_IsPlainOldData = 0x0000000040000000ull,        // copyable with memcpy
    CPF_NoDestructor = 0x0000001000000000ull,          // needs no destructor call
    CPF_HasGetValueTypeHash = 0x0008000000000000ull,   // the value can be hashed
    CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,    // public in native code
    CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull, // protected in native code
    CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,   // private in native code
};
ENUM_CLASS_FLAGS(EPropertyFlags)

// 7. Package flags (32 bits).
enum EPackageFlags : uint32
{
    PKG_None = 0x00000000u,
    PKG_CompiledIn = 0x00000010u, // holds types defined by the program's own code
};
ENUM_CLASS_FLAGS(EPackageFlags)

// 8. Declaration markers. They tell a reader (and the records written beside
// the class) what is reflected; the compiler sees nothing of their specifiers.
#define UCLASS(...)
#define UFUNCTION(...)
#define UPROPERTY(...)
#define UINTERFACE(...)

// GENERATED_BODY() expands to the body that the class's "<File>.generated.h"
// defines as CURRENT_CLASS_GENERATED_BODY. That header is the last include of
// the class's header, so each class picks up its own definition.
#define GENERATED_BODY() CURRENT_CLASS_GENERATED_BODY

// 9. DECLARE_CLASS(TClass, TSuperClass): what every reflected class declares:
// Super/ThisClass, the class accessor StaticClass() (registers the class on
// its first call; GetPrivateStaticClass() is defined with the class's
// registration records), the native registration, and access for the
// records. A class that is its own base (UObject) has no super class.
#define DECLARE_CLASS(TClass, TSuperClass)                                                                   \
private:                                                                                                     \
    friend struct Z_Construct_UClass_##TClass##_Statics;                                                     \
    static UClass* GetPrivateStaticClass();                                                                  \
                                                                                                             \
public:                                                                                                      \
    using Super = TSuperClass;                                                                               \
    using ThisClass = TClass;                                                                                \
    static UClass* StaticClass() { return GetPrivateStaticClass(); }                                         \
    static void StaticRegisterNatives##TClass();

// The native thunk of a reflected function: the entry through which the
// engine calls it, reading its parameters from the script frame.
#define RESULT_PARAM Z_Param__Result
#define RESULT_DECL void* const RESULT_PARAM
#define DECLARE_FUNCTION(Func) static void Func(UObject* Context, FFrame& Stack, RESULT_DECL)
#define DEFINE_FUNCTION(Func) void Func([[maybe_unused]] UObject* Context, FFrame& Stack, [[maybe_unused]] RESULT_DECL)

class UObject;
class UClass;
struct FFrame;
