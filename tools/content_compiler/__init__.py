"""Compiles the readable sources in content/ into the assets that the game loads."""
