// The program's global allocation operators. Every new and delete in the
// process, the engine's and the libraries' as much as the module's, lands
// here and is handed to the engine allocator in a single forwarding step.
// Defined in the executable, they take precedence over the C++ runtime's and
// over those that libmimalloc exports.
//
// - plain forms ask for alignment 16, never the allocator's default 0;
// - a request for 0 bytes asks for 1, so it yields a distinct live block;
// - the allocator never returns null and ends the process on exhaustion, so
//   the results are not checked, no new-handler runs and nothing throws: the
//   nothrow forms behave exactly as the others;
// - every delete frees the pointer; size and alignment hints are ignored.
#include "HAL/EngineAllocator.h"

#include <cstddef>
#include <new>

namespace
{
constexpr uint32 PlainAlignment = 16;

inline SIZE_T NonZero(std::size_t Size)
{
    return Size != 0 ? Size : 1;
}

inline uint32 ToAlignment(std::align_val_t Alignment)
{
    return static_cast<uint32>(Alignment);
}
} // namespace

void* operator new(std::size_t Size)
{
    return FMemory::Malloc(NonZero(Size), PlainAlignment);
}

void* operator new[](std::size_t Size)
{
    return FMemory::Malloc(NonZero(Size), PlainAlignment);
}

void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
    return FMemory::Malloc(NonZero(Size), PlainAlignment);
}

void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept
{
    return FMemory::Malloc(NonZero(Size), PlainAlignment);
}

void* operator new(std::size_t Size, std::align_val_t Alignment)
{
    return FMemory::Malloc(NonZero(Size), ToAlignment(Alignment));
}

void* operator new[](std::size_t Size, std::align_val_t Alignment)
{
    return FMemory::Malloc(NonZero(Size), ToAlignment(Alignment));
}

void* operator new(std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept
{
    return FMemory::Malloc(NonZero(Size), ToAlignment(Alignment));
}

void* operator new[](std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept
{
    return FMemory::Malloc(NonZero(Size), ToAlignment(Alignment));
}

void operator delete(void* Ptr) noexcept
{
    FMemory::Free(Ptr);
}

void operator delete[](void* Ptr) noexcept
{
    FMemory::Free(Ptr);
}

void operator delete(void* Ptr, std::size_t) noexcept
{
    FMemory::Free(Ptr);
}

void operator delete[](void* Ptr, std::size_t) noexcept
{
    FMemory::Free(Ptr);
}

void operator delete(void* Ptr, std::align_val_t) noexcept
{
    FMemory::Free(Ptr);
}

void operator delete[](void* Ptr, std::align_val_t) noexcept
{
    FMemory::Free(Ptr);
}

void operator delete(void* Ptr, std::size_t, std::align_val_t) noexcept
{
    FMemory::Free(Ptr);
}

void operator delete[](void* Ptr, std::size_t, std::align_val_t) noexcept
{
    FMemory::Free(Ptr);
}

void operator delete(void* Ptr, const std::nothrow_t&) noexcept
{
    FMemory::Free(Ptr);
}

void operator delete[](void* Ptr, const std::nothrow_t&) noexcept
{
    FMemory::Free(Ptr);
}

void operator delete(void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept
{
    FMemory::Free(Ptr);
}

void operator delete[](void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept
{
    FMemory::Free(Ptr);
}
