// The game's application object.
