#!/usr/bin/env python3
"""A manual page from a Markdown page: the kinds of Markdown the language
reference uses (sections, paragraphs, indented code, lists, tables and code
spans) become man(7) requests, the tables tbl(1) tables.

markdown_to_man.py PAGE.md OUT NAME SECTION DATE SOURCE "DESCRIPTION" "SEE ALSO"

The page's own title gives way to NAME, its opening text is the DESCRIPTION,
and the last section names the pages to see also, such as "brenno(1)".
"""
import re
import sys


def escape(text):
    """Plain text as roff reads it: backslashes and minus signs kept as written."""
    text = text.replace("\\|", "|").replace("\\", "\\e").replace("-", "\\-")
    return re.sub(r"^([.'])", r"\\&\1", text)


def inline(text):
    """Code spans in bold, the rest as it stands."""
    parts = text.split("`")
    return "".join("\\fB" + escape(part) + "\\fR" if index % 2 else escape(part)
                   for index, part in enumerate(parts))


def table_cells(line):
    cells = re.split(r"(?<!\\)\|", line.strip())[1:-1]
    return [cell.strip() for cell in cells]


def table(rows):
    heading, body = table_cells(rows[0]), [table_cells(row) for row in rows[2:]]
    columns = len(heading)
    lines = [".TS", "tab(@);", " ".join(["lb"] * columns), " ".join(["lx"] * columns) + "."]
    for index, cells in enumerate([heading] + body):
        lines.append("@".join("T{\n" + inline(cell) + "\nT}" for cell in cells))
        if index == 0:
            lines.append("_")
    lines.append(".TE")
    return lines


def blocks(markdown):
    """The page as (kind, lines) blocks: heading, code, list, table, paragraph."""
    lines = markdown.split("\n")
    index = 0
    while index < len(lines):
        line = lines[index]
        if not line.strip():
            index += 1
            continue
        if line.startswith("#"):
            yield "heading", [line]
            index += 1
            continue
        if line.startswith("    "):
            kind, test = "code", lambda text: text.startswith("    ") or not text.strip()
        elif line.startswith("|"):
            kind, test = "table", lambda text: text.startswith("|")
        elif line.startswith("- "):
            kind, test = "list", lambda text: text.startswith(("- ", "  "))
        else:
            kind, test = "paragraph", lambda text: text.strip() and not text.startswith(("#", "|", "- ", "    "))
        start = index
        while index < len(lines) and test(lines[index]):
            index += 1
        block = lines[start:index]
        while block and not block[-1].strip():
            block.pop()
        yield kind, block


def see_also(pages):
    references = [re.fullmatch(r"(.+)\((\w+)\)", page.strip()) for page in pages.split(",")]
    return [".SH SEE ALSO", ",\n".join(f".BR {escape(match[1])} ({match[2]})" for match in references)]


def convert(markdown, name, section, date, source, description, related):
    out = ["'\\\" t", f'.TH {escape(name.upper())} {section} "{date}" "{source}" "Brenno"',
           ".SH NAME", f"{escape(name)} \\- {escape(description)}", ".SH DESCRIPTION"]
    for kind, block in blocks(markdown):
        if kind == "heading":
            level, title = block[0].split(" ", 1)
            if level == "#":
                continue
            out.append((".SH " if level == "##" else ".SS ") + escape(title.upper() if level == "##" else title))
        elif kind == "code":
            out += [".PP", ".RS", ".nf"] + [escape(line[4:]) for line in block] + [".fi", ".RE"]
        elif kind == "table":
            out += [".PP"] + table(block)
        elif kind == "list":
            for line in block:
                if line.startswith("- "):
                    out += [".IP \\(bu 2", inline(line[2:])]
                else:
                    out.append(inline(line.strip()))
        else:
            out += [".PP"] + [inline(line) for line in block]
    return "\n".join(out + see_also(related)) + "\n"


def main():
    page, output, name, section, date, source, description, related = sys.argv[1:9]
    with open(page, encoding="utf-8") as markdown:
        text = convert(markdown.read(), name, section, date, source, description, related)
    with open(output, "w", encoding="utf-8") as roff:
        roff.write(text)


if __name__ == "__main__":
    main()
