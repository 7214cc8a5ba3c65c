#!/usr/bin/env python3
"""The brenno-cli commands the README and brenno-cli(1) show run as written
from the source tree and end with status 0.

documented_commands_test.py BRENNO_CLI SOURCE_DIR images|no-images

Each command runs under bash in a folder of its own that sees the source
tree's examples/, so the files it writes stay out of the tree. Commands that
draw pictures are left out of a build without the image part."""
import os
import re
import subprocess
import sys
import tempfile

# A synopsis, not a command: placeholders in capitals, options in brackets, choices.
SYNOPSIS = re.compile(r"\[|\bFILE\b|\|")


def readme_commands(text):
    """The brenno-cli lines of the README's indented code blocks."""
    return [line.strip() for line in text.split("\n")
            if line.startswith("    brenno-cli ") and not SYNOPSIS.search(line)]


def manual_commands(text):
    """The command lines of the manual page's EXAMPLES section, as typed."""
    section = re.search(r"^\.SH EXAMPLES\n(.*?)^\.SH ", text, re.M | re.S)
    return [line.replace("\\-", "-") for line in section.group(1).split("\n") if line.startswith("brenno\\-cli ")]


def run(command, cli, source, work):
    folder = tempfile.mkdtemp(dir=work)
    os.symlink(os.path.join(source, "examples"), os.path.join(folder, "examples"))
    environment = dict(os.environ, PATH=os.path.dirname(cli) + os.pathsep + os.environ["PATH"])
    return subprocess.run(["bash", "-c", command], cwd=folder, env=environment, capture_output=True,
                          text=True, timeout=120)


def main():
    cli, source, images = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3] == "images"
    documents = {
        "README.md": readme_commands,
        "man/brenno-cli.1.in": manual_commands,
    }
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for document, extract in documents.items():
            with open(os.path.join(source, document), encoding="utf-8") as file:
                commands = extract(file.read())
            if not commands:
                failures.append(f"{document}: no brenno-cli command found")
            for command in commands:
                if not images and "--image" in command:
                    continue
                result = run(command, cli, source, work)
                if result.returncode != 0:
                    failures.append(f"{document}: `{command}` ended with status {result.returncode}:\n"
                                    f"{result.stderr.strip()}")
    print("\n".join(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
