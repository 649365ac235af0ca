// The script VM's instruction set and the native thunk type.
//
// Script code is a byte string: one instruction byte, then its operands
// (pointers are stored unaligned, 8 bytes, native byte order), then the
// expressions it takes. A script function's code is a list of statements
// ended by EX_Return. A statement is an expression whose value is dropped;
// the only statement with an effect is a call.
//
// Every instruction is checked against the end of its code: unknown bytes and
// code that runs past its end stop the program with a message naming the
// function, never read beyond the code.
#pragma once

#include "CoreTypes.h"

class UObject;
struct FFrame;

// The entry through which the engine calls a native function: the object it
// is called on (for a static function, its class's default object), the frame
// its parameters are read from, and storage for the return value.
using FNativeFuncPtr = void (*)(UObject* Context, FFrame& Stack, void* const Result);

enum EExprToken : uint8
{
    // Value of a local variable or parameter of the running function.
    // Operand: FProperty* (a property of that function).
    EX_LocalVariable = 0x00,
    // Ends the function. No operand.
    EX_Return = 0x04,
    // Ends the argument list of a call. Read by the callee's thunk when it has
    // read its last parameter (P_FINISH).
    EX_EndFunctionParms = 0x16,
    // The object the script function runs on. No operand.
    EX_Self = 0x17,
    // A constant object reference. Operand: UObject*.
    EX_ObjectConst = 0x20,
    // A null object reference. No operand.
    EX_NoObject = 0x2A,
    // Call of a static native function. Operand: UFunction*; then one
    // expression per parameter, in parameter order; then EX_EndFunctionParms.
    // Its value is the function's return value.
    EX_CallMath = 0x68,
};
