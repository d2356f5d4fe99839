"""The one error that stops a content build."""


class SourceError(Exception):
    """A fault in a content source, reported the way a compiler reports one."""

    def __init__(self, file, line, reason):
        super().__init__(file, line, reason)
        self.file = file
        self.line = line
        self.reason = reason

    def __str__(self):
        return f"{self.file}:{self.line}: error: {self.reason}"
