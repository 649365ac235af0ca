// The game module.
