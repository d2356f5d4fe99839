"""Compiles *.texts, which hold each text in three languages, into the six text tables."""

from typing import NamedTuple

from .source import Line, add_unique, find_sources, read_lines, write_json_rows

LANGUAGES = ("EN", "JP", "KR")
TABLES = ("ui", "opening")


class Text(NamedTuple):
    line: Line
    versions: list


def _entries(path):
    """The file's lines, with those that start with '|' joined to the one before."""
    entries = []
    for line in read_lines(path):
        if line.text.startswith("|") and entries:
            entries[-1] = entries[-1]._replace(text=entries[-1].text + line.text)
        else:
            entries.append(line)
    return entries


def load(content_dir):
    """Table name -> text id -> Text."""
    tables = {name: {} for name in TABLES}
    for path in find_sources(content_dir, ".texts"):
        for line in _entries(path):
            words = line.text.split(None, 2)
            if len(words) < 3 or words[0] not in TABLES or not words[1].isdecimal():
                raise line.error("expected 'ui|opening ID English | Japanese | Korean'")
            versions = [version.strip() for version in words[2].split("|")]
            if len(versions) == 1:
                versions *= len(LANGUAGES)
            if len(versions) != len(LANGUAGES):
                raise line.error("give one text for all languages, or English | Japanese | Korean")
            add_unique(tables[words[0]], int(words[1]), Text(line, versions), f"text {words[1]}")
    return tables


def build(content_dir, assets_dir):
    for name, texts in load(content_dir).items():
        for column, language in enumerate(LANGUAGES):
            rows = [{"idx": idx, "script": texts[idx].versions[column]} for idx in sorted(texts)]
            write_json_rows(assets_dir / "data" / f"{name}_script_{language}.json", rows)
