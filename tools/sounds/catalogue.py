"""The list of sounds. Recipes add themselves to it."""

from dataclasses import dataclass
from typing import Callable


@dataclass(frozen=True)
class Sound:
    name: str
    recipe: Callable[[], list]
    variants: int = 1
    peak: float = 0.7  # Sets the balance between sounds, so that the game can play them all at full volume.
    exact: bool = False  # Loops and timed speech keep their length and their ends.


SOUNDS = []


def add(name, recipe, **settings):
    SOUNDS.append(Sound(name, recipe, **settings))


def sound(group, **settings):
    """Adds the decorated recipe to a group, under the function's name."""
    def register(recipe):
        add(f"{group}/{recipe.__name__}", recipe, **settings)
        return recipe
    return register
