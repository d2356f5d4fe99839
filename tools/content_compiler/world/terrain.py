"""The cells of a room: what can be walked on, where its doorways are, and the walls around it all."""

from typing import NamedTuple

import numpy as np

TILE_POINTS = 32

FLOORS = ".=,+*:"
GAPS = "_~"  # Stop walkers, but not flyers or shots.
WALLS = "#!^D"
OBSTACLES = "oI&%"
LETTERS = FLOORS + GAPS + WALLS + OBSTACLES

# Side -> (columns, rows) of one step out through it.
SIDES = {"north": (0, -1), "south": (0, 1), "west": (-1, 0), "east": (1, 0)}
OPPOSITE = {"north": "south", "south": "north", "west": "east", "east": "west"}
DOORWAY_WIDTH = 2


class Doorway(NamedTuple):
    side: str
    cells: list  # The (column, row) of its innermost cells.
    depth: int  # How much wall was cut through; 0 where the floor simply runs to the edge.

    @property
    def centre(self):
        return tuple(np.mean(self.cells, axis=0) + 0.5)

    @property
    def landing(self):
        """The cells on which the hero arrives."""
        dx, dy = SIDES[self.side]
        middle = self.cells[(len(self.cells) - 1) // 2:len(self.cells) // 2 + 1]
        return [(column - dx, row - dy) for column, row in middle]


class Terrain:
    def __init__(self, cells):
        self.cells = cells
        self.height, self.width = cells.shape
        self.doorways = {}

    def mask(self, letters):
        return np.isin(self.cells, list(letters))

    def is_floor(self, column, row):
        return 0 <= column < self.width and 0 <= row < self.height and self.cells[row, column] in FLOORS

    def _lane(self, side, position):
        """The cells from the edge inwards, at a position along a side."""
        dx, dy = SIDES[side]
        lane = ([(position, row) for row in range(self.height)] if dy
                else [(column, position) for column in range(self.width)])
        return lane[::-1] if dx + dy > 0 else lane

    def open_side(self, side):
        """Cuts a doorway at the side's 'DD', or else in its middle, unless it is open already."""
        lanes = [self._lane(side, position) for position in range(self.width if SIDES[side][1] else self.height)]
        edge = [self.cells[lane[0][::-1]] for lane in lanes]
        open_cells = [lane[0] for lane, letter in zip(lanes, edge) if letter in FLOORS]
        if open_cells and "D" not in edge:
            self.doorways[side] = Doorway(side, open_cells, 0)
            return
        first = edge.index("D") if "D" in edge else (len(lanes) - 1 + (not SIDES[side][1])) // 2
        lanes = lanes[first:first + DOORWAY_WIDTH]
        depths = [next((depth for depth, (column, row) in enumerate(lane) if self.cells[row, column] not in WALLS), 0)
                  for lane in lanes]
        if len(lanes) < DOORWAY_WIDTH or not min(depths):
            raise ValueError(f"no doorway can be cut in the {side} wall; mark its place with DD on the edge")
        for lane, depth in zip(lanes, depths):
            inner = self.cells[lane[depth][::-1]]
            for column, row in lane[:depth]:
                self.cells[row, column] = inner if inner in "=+" else "."
        self.doorways[side] = Doorway(side, [lane[min(depths) - 1] for lane in lanes], min(depths))

    def reachable(self, cell):
        seen, frontier = {cell}, [cell]
        while frontier:
            column, row = frontier.pop()
            for near in ((column + dx, row + dy) for dx, dy in SIDES.values()):
                if near not in seen and self.is_floor(*near):
                    seen.add(near)
                    frontier.append(near)
        return seen


def ground_at(cells, row, column, or_else=""):
    """The floor under something that stands in a cell: whatever lies on most sides of it.

    The letters of `or_else` count only where no floor touches the cell.
    """
    near = [cells[row + dy, column + dx] for dx, dy in SIDES.values()
            if 0 <= row + dy < cells.shape[0] and 0 <= column + dx < cells.shape[1]]
    choices = [letter for letter in "=.,+:" if letter in near] or [letter for letter in or_else if letter in near]
    return max(choices or ".", key=near.count)


def outlines(inside):
    """Closed lines around the true cells, as lists of (column, row) corners that end where they start."""
    padded = np.pad(inside, 1)
    exits = {}
    for row, column in np.argwhere(inside).tolist():
        corners = [(column, row), (column + 1, row), (column + 1, row + 1), (column, row + 1)]
        for index, (dx, dy) in enumerate(((0, -1), (1, 0), (0, 1), (-1, 0))):
            if not padded[row + 1 + dy, column + 1 + dx]:
                exits.setdefault(corners[index], []).append(corners[(index + 1) % 4])
    loops = []
    while exits:
        loop = [min(exits)]
        while len(loop) == 1 or loop[-1] != loop[0]:
            corner = exits[loop[-1]].pop()
            if not exits[loop[-1]]:
                del exits[loop[-1]]
            if len(loop) > 1 and (corner[0] == loop[-2][0] or corner[1] == loop[-2][1]):
                loop.pop()
            loop.append(corner)
        loops.append(loop)
    return loops
