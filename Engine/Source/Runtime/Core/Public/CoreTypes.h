// Fixed-width types and the wide-text literal used throughout the engine.
#pragma once

#include <cstddef>
#include <cstdint>

using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using SIZE_T = std::size_t;
using UPTRINT = std::uintptr_t;

// Wide text is 16-bit UTF-16 on every platform.
using TCHAR = char16_t;
using ANSICHAR = char;
using UTF8CHAR = char;

// TEXT("abc") is a wide (UTF-16) literal.
#define TEXT(x) u##x
