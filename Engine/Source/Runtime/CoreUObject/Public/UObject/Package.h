// UPackage: the outermost object, the namespace of the objects inside it.
// Script packages ("/Script/<Module>") hold the classes of native code; class
// registration creates them (with PKG_CompiledIn) and package construction
// completes them from their records.
#pragma once

#include "UObject/Object.h"

class UPackage : public UObject
{
    DECLARE_CLASS(UPackage, UObject)

public:
    using UObject::UObject;

    EPackageFlags GetPackageFlags() const { return PackageFlags; }
    bool HasAnyPackageFlags(EPackageFlags Flags) const { return (PackageFlags & Flags) != PKG_None; }
    // Adds flags; flags already set stay set.
    void SetPackageFlags(EPackageFlags Flags) { PackageFlags |= Flags; }

    // Checksums of the declarations the package was generated from, recorded
    // by package construction; nothing compares them in this configuration.
    uint32 BodyCRC = 0;
    uint32 DeclarationsCRC = 0;

private:
    EPackageFlags PackageFlags = PKG_None;
};
