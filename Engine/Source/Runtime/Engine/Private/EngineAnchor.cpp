// Actor framework; grows with the actor work.
namespace Pellork { int EngineAnchor = 0; }
