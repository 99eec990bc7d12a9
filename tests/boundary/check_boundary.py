#!/usr/bin/env python3
"""What module code takes from the stand-ins, against the reviewed list.

The stand-ins (platform/ for the drawing-database SDK, host/ for the host
libraries) declare more than the real libraries offer. Module code
(framework/, providers/, info/, module/) may use only the identifiers in the
reviewed list; an identifier marked "remove" or "adapter" only in the files
listed with it.

An identifier of the stand-ins counts as taken when module code names it as a
type, constant or macro of theirs (Od..., od..., CFx..., Fx..., k..., e...,
UPPER_CASE), or calls or reaches it as a member or qualified name (.x, ->x,
::x, x(...)). A data member read or written directly is listed as ".x".
Comments and string literals are not read.

Usage: check_boundary.py ROOT LIST [--also FILE]...
  --also FILE     read FILE as module code as well (for testing the check)
  --standin FILE  read FILE as a stand-in header as well (likewise)
  --write       rewrite LIST to the current state (keeping the markings)
"""
import argparse
import os
import re
import sys

MODULE_DIRS = ("framework", "providers", "info", "module")
STANDIN_HEADER_DIRS = ("platform/include", "platform/testhooks", "host")
SOURCE_SUFFIXES = (".h", ".cpp")
MARKS = ("named", "reading", "own", "adapter", "remove")
FILE_BOUND = ("adapter", "remove")

KEYWORDS = set("""
alignas alignof and asm auto bool break case catch char char16_t char32_t class
const constexpr const_cast continue decltype default delete do double
dynamic_cast else enum explicit export extern false float for friend goto if
inline int long mutable namespace new noexcept not nullptr operator or private
protected public register reinterpret_cast return short signed sizeof static
static_assert static_cast struct switch template this throw true try typedef
typeid typename union unsigned using virtual void volatile wchar_t while
override final define include pragma ifdef ifndef endif elif undef once
""".split())

TOKEN = re.compile(r"[A-Za-z_]\w*")
STANDIN_SHAPED = re.compile(r"^(Od|od|CFx|Fx|AEC|k[A-Z]|e[A-Z]|[A-Z][A-Z0-9]*_[A-Z0-9_]+$)")
STRIP = re.compile(
    r'//[^\n]*|/\*.*?\*/|(?:u8|[uUL])?R"([^(\s]*)\(.*?\)\1"|(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
    re.S)


def stripped(text):
    """The text without comments, literals and #include lines; line breaks kept."""
    text = STRIP.sub(lambda m: "\n" * m.group(0).count("\n") + " ", text)
    return re.sub(r"^[ \t]*#[ \t]*include[^\n]*", "", text, flags=re.M)


def sources(root, folder):
    for base, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(base, name)


def standin_vocabulary(root, extra=()):
    words, std_names = set(), set()
    headers = [p for folder in STANDIN_HEADER_DIRS for p in sources(root, folder) if p.endswith(".h")]
    for path in headers + list(extra):
        with open(path, encoding="utf-8") as f:
            text = stripped(f.read())
        words.update(TOKEN.findall(text))
        std_names.update(re.findall(r"\bstd::(\w+)", text))
    # Qt's and the standard library's names, which the stand-ins use too.
    return {w for w in words - KEYWORDS - std_names if not w.startswith(("Q", "q"))}


def uses(path, vocabulary):
    """Identifiers of the stand-ins the file takes."""
    with open(path, encoding="utf-8") as f:
        text = stripped(f.read())
    found = set()
    for m in TOKEN.finditer(text):
        word = m.group(0)
        if word not in vocabulary:
            continue
        before = text[max(0, m.start() - 2):m.start()]
        after = text[m.end():m.end() + 40].lstrip()
        member = before.endswith((".", "->"))
        template = text.startswith("<", m.end())  # x<...>, not x < y
        if member and not after.startswith("(") and not template:
            found.add("." + word)  # a data member
        elif STANDIN_SHAPED.match(word) or member or before.endswith("::") or after.startswith("("):
            found.add(word)
    return found


def read_list(path):
    entries = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) < 2 or line[1] not in MARKS:
                sys.exit(f"{path}:{number}: expected '<identifier> <{'|'.join(MARKS)}> [files]'")
            entries[line[0]] = (line[1], set(line[2:]))
    return entries


def write_list(path, entries, sites, header):
    with open(path, "w", encoding="utf-8") as f:
        f.write(header)
        for word in sorted(sites, key=lambda w: (w.lower(), w)):
            mark, _ = entries.get(word, ("reading", set()))
            files = " ".join(sorted(sites[word])) if mark in FILE_BOUND else ""
            f.write(f"{word} {mark} {files}".rstrip() + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("list")
    parser.add_argument("--also", action="append", default=[])
    parser.add_argument("--standin", action="append", default=[])
    parser.add_argument("--write", action="store_true")
    args = parser.parse_args()

    vocabulary = standin_vocabulary(args.root, args.standin)
    sites = {}
    files = [p for d in MODULE_DIRS for p in sources(args.root, d)] + args.also
    for path in files:
        name = os.path.relpath(path, args.root) if path not in args.also else path
        for word in uses(path, vocabulary):
            sites.setdefault(word, set()).add(name)

    entries = read_list(args.list) if os.path.exists(args.list) else {}
    if args.write:
        with open(args.list, encoding="utf-8") as f:
            header = "".join(l for l in iter(f.readline, "") if l.startswith("#") or not l.strip()) if entries else ""
        write_list(args.list, entries, sites, header)
        return 0

    failures = []
    for word in sorted(sites):
        if word not in entries:
            failures.extend(f"{word}: not in the reviewed list ({f})" for f in sorted(sites[word]))
            continue
        mark, allowed = entries[word]
        if mark in FILE_BOUND:
            why = "to be removed" if mark == "remove" else "behind its adapter only"
            failures.extend(f"{word}: {why}, new use ({f})" for f in sorted(sites[word] - allowed))
    if failures:
        print("Module code takes from the stand-ins what the reviewed list does not allow:")
        print("\n".join("  " + line for line in failures))
        return 1
    print(f"Module code takes {len(sites)} identifiers from the stand-ins, all in the reviewed list")
    return 0


if __name__ == "__main__":
    sys.exit(main())
