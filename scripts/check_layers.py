#!/usr/bin/env python3
"""Checks that the layer libraries keep their order.

The order is the layer table of README.md (between the "layer-order" markers): each row names
a library, its rank (lower ranks sit below higher ones; equal ranks are siblings that must not
use each other), its folders, and the Qt modules it may link.

  check_layers.py [--root DIR]              every #include "..." of the sources, against the table
  check_layers.py [--root DIR] --build DIR  the same, plus the link graph of the configured
                                            build (a library links only lower ranks, and only
                                            the Qt modules its row allows, transitively)

A file in <folder>/tests/ (or a folder inside it) belongs to the folder's library. fuzz/, bench/, testsupport/ and the
build folders are programs over the layers and are not checked. Exit status 1 lists every fault.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

SKIPPED_TOP = {"build", "fuzz", "bench", "testsupport", "scripts", "cmake", ".git", ".ccache"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cxx")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.MULTILINE)


class Layer:
    def __init__(self, rank, library, folders, qt):
        self.rank = rank
        self.library = library
        self.folders = folders
        self.qt = qt


def read_layers(readme):
    """Rows of the README's layer table: | rank | `library` | `folder/`, ... | Qt modules | ..."""
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"<!-- layer-order -->(.*?)<!-- /layer-order -->", text, re.S)
    if not match:
        sys.exit(f"{readme}: no layer table between <!-- layer-order --> markers")
    layers = []
    for line in match.group(1).splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 4 or not cells[0].isdigit():
            continue
        library = cells[1].strip("`")
        folders = [f.strip().strip("`").rstrip("/") for f in cells[2].split(",") if f.strip()]
        qt = {m.strip() for m in cells[3].split(",") if m.strip() and m.strip() != "none"}
        layers.append(Layer(int(cells[0]), library, folders, qt))
    if not layers:
        sys.exit(f"{readme}: the layer table has no rows")
    return layers


def folder_map(layers):
    owners = {}
    for layer in layers:
        for folder in layer.folders:
            if folder in owners:
                sys.exit(f"README.md: folder {folder}/ is in two layers")
            owners[folder] = layer
    return owners


def owner_of(path, owners):
    """The layer of a file or include path, by its folder (tests/ and the folders inside it,
    such as tests/display/, belong to the folder that holds tests/)."""
    folder = os.path.dirname(path)
    parts = folder.split("/")
    if "tests" in parts:
        folder = "/".join(parts[: parts.index("tests")])
    return owners.get(folder)


def source_files(root):
    for top in sorted(os.listdir(root)):
        if top in SKIPPED_TOP or top.startswith(".") or not os.path.isdir(os.path.join(root, top)):
            continue
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def check_includes(root, layers):
    owners = folder_map(layers)
    faults = []
    for path in source_files(root):
        layer = owner_of(path, owners)
        if layer is None:
            faults.append(f"{path}: its folder is in no row of the layer table (README.md)")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for match in INCLUDE.finditer(text):
            include = match.group(1)
            if "/" not in include:
                continue  # generated files beside the source (moc output)
            target = owner_of(include, owners)
            if target is None or target is layer:
                continue
            if target.rank >= layer.rank:
                line = text.count("\n", 0, match.start()) + 1
                faults.append(
                    f"{path}:{line}: {layer.library} (rank {layer.rank}) includes {include} "
                    f"of {target.library} (rank {target.rank}), which is not below it")
    return faults


def read_graph(root, build):
    """Nodes (label by id) and direct link edges of the configured build, from CMake's graphviz."""
    with tempfile.TemporaryDirectory() as temp:
        dot = os.path.join(temp, "targets.dot")
        subprocess.run(["cmake", "-S", root, "-B", build, f"--graphviz={dot}"], check=True,
                       stdout=subprocess.DEVNULL)
        with open(dot, encoding="utf-8") as f:
            text = f.read()
    labels = dict(re.findall(r'"(node\d+)"\s*\[\s*label\s*=\s*"([^"]+)"', text))
    edges = {}
    for source, target in re.findall(r'"(node\d+)"\s*->\s*"(node\d+)"', text):
        edges.setdefault(labels[source], set()).add(labels[target])
    return edges


def check_links(root, build, layers):
    edges = read_graph(root, build)
    by_library = {layer.library: layer for layer in layers}
    faults = []
    for layer in layers:
        if layer.library not in edges and layer.library not in {t for s in edges.values() for t in s}:
            faults.append(f"{layer.library}: in the layer table but not in the build")
            continue
        for dep in sorted(edges.get(layer.library, ())):
            lower = by_library.get(dep)
            if lower is not None and lower.rank >= layer.rank:
                faults.append(f"{layer.library} (rank {layer.rank}) links {dep} "
                              f"(rank {lower.rank}), which is not below it")
        reached, stack = set(), [layer.library]
        while stack:
            for dep in edges.get(stack.pop(), ()):
                if dep not in reached:
                    reached.add(dep)
                    stack.append(dep)
        # moc and rcc are build tools (generated sources), not modules the library links.
        for dep in sorted(reached):
            if dep.startswith("Qt5::") and dep not in ("Qt5::moc", "Qt5::rcc") and dep[5:] not in layer.qt:
                faults.append(f"{layer.library} links {dep}, which its row does not allow "
                              f"(allowed: {', '.join(sorted(layer.qt)) or 'none'})")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--build", help="a configured build folder whose link graph to check")
    args = parser.parse_args()
    layers = read_layers(os.path.join(args.root, "README.md"))
    faults = check_includes(args.root, layers)
    if args.build:
        faults += check_links(args.root, args.build, layers)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"layer check: {len(faults)} fault(s)", file=sys.stderr)
        return 1
    print(f"layer check: {len(layers)} layers in order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
