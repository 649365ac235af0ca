// UTF-8 <-> UTF-16 conversion. Malformed input (bad lead or continuation
// bytes, overlong forms, surrogates encoded in UTF-8, unpaired UTF-16
// surrogates, truncated sequences) is replaced by U+FFFD; nothing is ever
// read past the given length.
#pragma once

#include "CoreTypes.h"

#include <string>
#include <string_view>

std::u16string Utf8ToWide(std::string_view Utf8);
std::string WideToUtf8(std::u16string_view Wide);

// Length of a NUL-terminated wide text.
SIZE_T WideLen(const TCHAR* Text);
