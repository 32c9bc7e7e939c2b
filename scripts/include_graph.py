#!/usr/bin/env python3
"""Folder-level include graph of src/: prints the arrows and fails on a loop, on an include from
the platform layer into the game, or on one backend folder including another."""
import os
import re
import sys
from collections import defaultdict

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
BACKENDS = {"platform/sdl", "platform/headless", "platform/web", "platform/store"}


def folder_of(path):
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else "."


def graph():
    edges = defaultdict(lambda: defaultdict(list))
    for root, _, files in os.walk(SRC):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, SRC).replace(os.sep, "/")
            src_folder = folder_of(rel)
            with open(full, encoding="utf-8") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if not os.path.exists(os.path.join(SRC, target)):
                        target = os.path.relpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, "/")
                    dst_folder = folder_of(target)
                    if dst_folder != src_folder:
                        edges[src_folder][dst_folder].append(f"{rel} -> {m.group(1)}")
    return edges


def cycles(edges):
    """Strongly connected components with more than one folder (Tarjan)."""
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in edges.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                out.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in list(edges):
        if v not in index:
            visit(v)
    return out


def is_platform(folder):
    return folder == "platform" or folder.startswith("platform/")


def main():
    verbose = "-v" in sys.argv
    edges = graph()
    problems = []
    for comp in cycles(edges):
        problems.append("loop: " + " <-> ".join(comp))
    for a, targets in sorted(edges.items()):
        for b, why in sorted(targets.items()):
            if is_platform(a) and not is_platform(b):
                problems.append(f"platform into the game: {a} -> {b} ({why[0]})")
            if a in BACKENDS and b in BACKENDS:
                problems.append(f"backend into backend: {a} -> {b} ({why[0]})")
    for a, targets in sorted(edges.items()):
        print(f"{a} -> {', '.join(sorted(targets))}")
        if verbose:
            for b, why in sorted(targets.items()):
                for w in why:
                    print(f"    {w}")
    if problems:
        print()
        for p in problems:
            print(p)
        print(f"{len(problems)} problem(s)")
        return 1
    print("no loop, no include from the platform into the game, no backend into another")
    return 0


if __name__ == "__main__":
    sys.exit(main())
