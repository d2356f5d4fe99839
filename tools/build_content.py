#!/usr/bin/python3
"""Builds the game's assets from content/."""

import argparse
import sys
from pathlib import Path

from content_compiler import driver


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the assets directory")
    parser.add_argument("--content", type=Path, default=driver.CONTENT_DIR)
    parser.add_argument("--only", nargs="+", choices=[stage.name for stage in driver.STAGES],
                        help="run just these stages")
    options = parser.parse_args()

    errors = driver.build(options.content.resolve(), options.out.resolve(), options.only)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
