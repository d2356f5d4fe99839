"""Runs the stages whose inputs have changed, side by side.

A stage is a module of this package with a `build(content_dir, assets_dir)` function. Modules are
imported only when they have work to do, which keeps a build without changes quick.
"""

import hashlib
import importlib.util
from pathlib import Path
from typing import NamedTuple

from .errors import SourceError

PACKAGE_DIR = Path(__file__).resolve().parent
CONTENT_DIR = PACKAGE_DIR.parent.parent / "content"


class Stage(NamedTuple):
    name: str
    sources: tuple  # Globs below the content directory.
    code: tuple  # Globs below this package.
    products: tuple  # Globs below the assets directory; a missing product reruns the stage.
    built_inputs: tuple = ()  # Globs below the assets directory; such a stage runs after the rest.


ART_CODE = ("source.py", "font_faces.py", "art/*.py")
TABLE_CODE = ART_CODE + ("tables/*.py",)

STAGES = (
    Stage("sound", ("sound/**/*", "music/**/*"), ("sound*.py", "sound/*.py"), ("sound/**/*",)),
    Stage("art", ("**/*.art",), ART_CODE, ("textures/**/*",)),
    Stage("tables", ("**/*.art", "**/*.rows"), TABLE_CODE, ("data/*.json",)),
    Stage("texts", ("**/*.texts",), ("source.py", "texts.py"), ("data/*_script_*.json",)),
    Stage("verbatim", ("verbatim/**/*",), ("verbatim.py",), ("sh/*", "data/setting.json")),
    Stage("world", ("**/*.art", "**/*.rows", "**/*.room", "**/*.region"),
          TABLE_CODE + ("world/*.py",), ("world/**/*", "maps/**/*")),
    Stage("fonts", ("fonts/**/*",), ("font*.py",), ("fonts/*",), ("data/*_script_*.json",)),
)


def _files(root, patterns):
    return sorted({path for pattern in patterns for path in root.glob(pattern) if path.is_file()})


def _digest(stage, content_dir, assets_dir):
    digest = hashlib.sha256()
    for root, patterns in ((content_dir, stage.sources), (PACKAGE_DIR, stage.code),
                           (assets_dir, stage.built_inputs)):
        for path in _files(root, patterns):
            digest.update(f"{path.relative_to(root)}\0".encode())
            digest.update(path.read_bytes())
    return digest.hexdigest()


def _stamp(stage, assets_dir):
    """The file that holds the digest of a stage's last inputs, then the names of its products."""
    return assets_dir / ".stamps" / stage.name


def _is_current(stage, content_dir, assets_dir):
    stamp = _stamp(stage, assets_dir)
    if not stamp.exists():
        return False
    digest, *products = stamp.read_text().splitlines()
    return (digest == _digest(stage, content_dir, assets_dir)
            and all((assets_dir / product).exists() for product in products))


def _run(stage, content_dir, assets_dir):
    """Runs one stage and returns its error text, or None."""
    stamp = _stamp(stage, assets_dir)
    stamp.unlink(missing_ok=True)
    digest = _digest(stage, content_dir, assets_dir)
    try:
        importlib.import_module(f".{stage.name}", __package__).build(content_dir, assets_dir)
    except SourceError as error:
        return str(error)
    products = [str(path.relative_to(assets_dir)) for path in _files(assets_dir, stage.products)]
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.write_text("\n".join([digest, *products]))
    return None


def _run_outdated(stages, content_dir, assets_dir):
    outdated = [stage for stage in stages if not _is_current(stage, content_dir, assets_dir)]
    if not outdated:
        return []
    from concurrent.futures import ProcessPoolExecutor

    print("Building content:", ", ".join(stage.name for stage in outdated), flush=True)
    with ProcessPoolExecutor(len(outdated)) as pool:
        jobs = [pool.submit(_run, stage, content_dir, assets_dir) for stage in outdated]
        return sorted({job.result() for job in jobs} - {None})


def build(content_dir, assets_dir, only=None):
    """Brings the assets up to date and returns the texts of the errors met."""
    assets_dir.mkdir(parents=True, exist_ok=True)
    stages = [stage for stage in STAGES
              if (only is None or stage.name in only)
              and importlib.util.find_spec(f".{stage.name}", __package__)]
    first = [stage for stage in stages if not stage.built_inputs]
    last = [stage for stage in stages if stage.built_inputs]
    return (_run_outdated(first, content_dir, assets_dir)
            or _run_outdated(last, content_dir, assets_dir))
