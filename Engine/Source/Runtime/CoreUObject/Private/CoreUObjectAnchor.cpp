// Object system; grows with the reflection work.
namespace Pellork { int CoreUObjectAnchor = 0; }
