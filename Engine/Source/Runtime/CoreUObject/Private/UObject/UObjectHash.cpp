// The name lookup: every object that has been placed (given its outer and
// name) by (outer, name). Created on first use and never destroyed.
#include "ObjectSystemInternals.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace
{
struct FObjectHashKey
{
    const UObject* Outer;
    FName Name;

    friend bool operator==(const FObjectHashKey& A, const FObjectHashKey& B)
    {
        return A.Outer == B.Outer && A.Name == B.Name;
    }
};

struct FObjectHashKeyHash
{
    // Mixes in the outer so that the same name under different outers tends to spread over the
    // table.
    SIZE_T operator()(const FObjectHashKey& Key) const
    {
        return SIZE_T(GetTypeHash(Key.Name) ^ (reinterpret_cast<UPTRINT>(Key.Outer) * 0x9E3779B97F4A7C15ull));
    }
};

struct FObjectHash
{
    std::mutex Mutex;
    // A key can hold several objects, since SetOuterAndName does not check whether the name is
    // taken.
    std::unordered_map<FObjectHashKey, std::vector<UObject*>, FObjectHashKeyHash> Buckets;
};

FObjectHash& GetObjectHash()
{
    static FObjectHash* Hash = new FObjectHash;
    return *Hash;
}
} // namespace

void HashObject(UObject* Object)
{
    FObjectHash& Hash = GetObjectHash();
    std::lock_guard Lock(Hash.Mutex);
    Hash.Buckets[{Object->GetOuter(), Object->GetFName()}].push_back(Object);
}

void UnhashObject(UObject* Object)
{
    FObjectHash& Hash = GetObjectHash();
    std::lock_guard Lock(Hash.Mutex);
    auto It = Hash.Buckets.find({Object->GetOuter(), Object->GetFName()});
    if (It == Hash.Buckets.end())
        return;
    std::erase(It->second, Object);
    // Drops the empty list, or keys that no object uses would pile up in the map.
    if (It->second.empty())
        Hash.Buckets.erase(It);
}

UObject* FindObjectInHash(UClass* Class, UObject* Outer, FName Name, bool bExactClass)
{
    FObjectHash& Hash = GetObjectHash();
    std::lock_guard Lock(Hash.Mutex);
    auto It = Hash.Buckets.find({Outer, Name});
    if (It == Hash.Buckets.end())
        return nullptr;
    for (UObject* Object : It->second)
    {
        // A null class accepts the first object under the key; otherwise bExactClass decides
        // whether derived classes count.
        if (!Class || (bExactClass ? Object->GetClass() == Class : Object->IsA(Class)))
            return Object;
    }
    return nullptr;
}

void FObjectSystemInternals::SetOuterAndName(UObject* Object, UObject* Outer, FName Name)
{
    // Unhashing comes first because UnhashObject builds its key from the object's current outer
    // and name; once those change, the old entry could not be found and would stay behind.
    UnhashObject(Object);
    Object->OuterPrivate = Outer;
    Object->NamePrivate = Name;
    HashObject(Object);
}
