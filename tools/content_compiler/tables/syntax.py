"""The notation of records: JSON with comments, optional quotes and commas, references and calls."""

import json
import re
from typing import NamedTuple

from ..source import Line

_TOKEN = re.compile(r'\s+|//.*|,|("(?:[^"\\]|\\.)*"|[{}\[\]():=]|[^\s{}\[\]():=,"]+)|(")')
_NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)")
_LITERALS = {"true": True, "false": False, "null": None}


class Reference(NamedTuple):
    """@table.name, which stands for that row's idx."""
    line: Line
    table: str
    name: str


class Call(NamedTuple):
    """name(argument, option: value)"""
    line: Line
    name: str
    arguments: list
    options: dict


class Reader:
    def __init__(self, lines):
        self._tokens = []
        for line in lines:
            for match in _TOKEN.finditer(line.text):
                if match[2]:
                    raise line.error("this string does not end")
                if match[1]:
                    self._tokens.append((match[1], line))
        self._position = 0

    @classmethod
    def of_file(cls, path):
        texts = path.read_text("utf-8").splitlines()
        return cls([Line(path, number, text) for number, text in enumerate(texts, 1)])

    @property
    def line(self):
        """The line of the next token."""
        return self._tokens[min(self._position, len(self._tokens) - 1)][1]

    def peek(self, ahead=0):
        position = self._position + ahead
        return self._tokens[position][0] if position < len(self._tokens) else None

    def take(self):
        token = self.peek()
        if token is None:
            raise self.line.error("this ends too early; is a bracket still open?")
        self._position += 1
        return token

    def accept(self, token):
        return self.peek() == token and bool(self.take())

    def word(self):
        line, token = self.line, self.take()
        if token in "{}[]():=":
            raise line.error(f"unexpected '{token}'")
        try:
            return json.loads(token) if token.startswith('"') else token
        except ValueError:
            raise line.error(f"bad escape in {token}") from None

    def at_member(self):
        return self.peek(1) in (":", "=")

    def member(self, members):
        line = self.line
        if not self.at_member():
            raise line.error(f"expected 'name: value' at '{self.take()}'")
        key = self.word()
        if key in members:
            raise line.error(f"'{key}' is given twice")
        self.take()
        members[key] = self.value()

    def value(self):
        line = self.line
        if self.accept("{"):
            members = {}
            while not self.accept("}"):
                self.member(members)
            return members
        if self.accept("["):
            elements = []
            while not self.accept("]"):
                elements.append(self.value())
            return elements
        quoted = (self.peek() or "").startswith('"')
        word = self.word()
        if quoted:
            return word
        if _NUMBER.fullmatch(word):
            return float(word) if "." in word else int(word)
        if word.startswith("@"):
            return Reference(line, *word[1:].partition(".")[::2])
        if self.accept("("):
            call = Call(line, word, [], {})
            while not self.accept(")"):
                if self.at_member():
                    self.member(call.options)
                else:
                    call.arguments.append(self.value())
            return call
        return _LITERALS.get(word, word)
