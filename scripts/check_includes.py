#!/usr/bin/env python3
"""Checks that the project's #include lines keep the libraries in one direction.

Libraries, lowest first (LIBRARIES below). A file may include
  - a public header of its own library or of a library below it, with that library's prefix
    ("rules_base/IDaten.h", found in <root>/include/<prefix>/);
  - a private header of its own library, by its path below the library's root
    ("kxml/KXMLNutzdatenHandler.h"); a public header never includes a private one;
  - in tests, fuzz targets and benchmarks also the shared test doubles ("testing/X.h", in
    testing/include/testing/) and, in its own library's tests, that library's test_support/;
  - the host's interfaces of the host stand-in ("qubaapi/X.h", in platform/include/), and in
    tests, fuzz targets and benchmarks also the stand-in's own headers ("quba_host/X.h").
One library a folder: every quba_component under comp/ has a root of its own, listed in LIBRARIES;
a library rooted inside another's root has a sub-folder that the other names as NESTED.
Inside a library, the folders of its production code (a public header counts for the folder of
the source file of the same name) must not include each other in a cycle.

Usage: check_includes.py [--fix]
  --fix rewrites includes that name a known header by another path (a bare name, an old
  sub-folder path) to the form above, then checks.
Exit code 0 when everything holds, 1 otherwise; each finding names the file and line.
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

# (prefix, root folder, CMake target), lowest first. One library a folder: a library's root holds
# its sources; another library may only be rooted in a sub-folder of it, which the parent's
# quba_component names as NESTED.
LIBRARIES = [
    ('util', 'comp/util', 'quba_util'),
    ('rules_base', 'comp/rules_base', 'tarvelrules_base'),
    ('rules_checks', 'comp/rules_checks', 'tarvelrules_checks'),
    ('rules_meta', 'comp/rules_meta', 'tarvelrules_meta'),
    ('rules_runtime', 'comp/rules_runtime', 'tarvelrules_runtime'),
    ('form_pemox_2016', 'comp/form_pemox_2016', 'form_pemox_2016'),
    ('qubaqim2', 'comp/qubaqim2', 'qubaqim2'),
    ('qubaqim2_print', 'comp/qubaqim2/print', 'qubaqim2_print'),
    ('qubaqim2_plugin', 'comp/qubaqim2/plugin', 'qubaqim2_plugin'),
]
LEVEL = {lib[0]: i for i, lib in enumerate(LIBRARIES)}
NOT_SOURCE = {'include', 'fuzz', 'bench', 'test_support', 'testing'}
TESTING_DIR = 'testing/include'
# The host stand-in: its interfaces, and its implementation, which only tests may include.
PLATFORM_INTERFACE_DIRS = ('platform/include', 'platform/print/include')
PLATFORM_HOST_DIRS = ('platform/host/include', 'platform/print/engine/include')
SCANNED = ['comp', 'testing', 'bench']
INCLUDE_RE = re.compile(r'^(\s*#\s*include\s+)"([^"]+)"(.*)$')


def rel(path):
    return os.path.relpath(path, ROOT).replace(os.sep, '/')


def all_files():
    for top in SCANNED:
        for dirpath, _, names in os.walk(os.path.join(ROOT, top)):
            for n in sorted(names):
                if n.endswith(('.h', '.cpp')):
                    yield rel(os.path.join(dirpath, n))


def library_of(path):
    """(prefix, kind) of a file: kind is 'public', 'private', 'test_support', 'fuzz'. A file belongs
    to the library with the deepest root above it."""
    owners = [(p, r) for p, r, _ in LIBRARIES if path.startswith(r + '/')]
    if not owners:
        return None, None
    prefix, root = max(owners, key=lambda o: len(o[1]))
    sub = path[len(root) + 1:].split('/')
    first = sub[0] if len(sub) > 1 else ''
    if first == 'include':
        return (prefix, 'public') if len(sub) > 2 and sub[1] == prefix else (None, None)
    if first in ('test_support', 'fuzz', 'testing'):
        return prefix, first if first != 'testing' else 'test_support'
    return prefix, 'private'


def root_of(prefix):
    return next((r for p, r, _ in LIBRARIES if p == prefix), None)


def is_test(path):
    return (path.endswith('_test.cpp') or '/fuzz/' in path or path.startswith('bench/')
            or path.startswith('testing/') or '/test_support/' in path)


def source_folder(path, prefix):
    """The production folder a file counts for inside its library."""
    root = root_of(prefix)
    sub = path[len(root) + 1:].split('/')
    if sub[0] == 'include':
        return None
    return sub[0] if len(sub) > 1 else '.'


class Tree:
    def __init__(self):
        self.files = list(all_files())
        self.by_name = {}
        for f in self.files:
            if f.endswith('.h'):
                self.by_name.setdefault(os.path.basename(f), []).append(f)
        self.cpp_folder = {}
        for f in self.files:
            if f.endswith('.cpp') and not is_test(f):
                prefix, kind = library_of(f)
                if prefix:
                    self.cpp_folder[(prefix, os.path.basename(f)[:-4])] = source_folder(f, prefix)

    def resolve(self, including, text):
        """The file an include names, or None for a header outside the project."""
        candidates = [d + '/' + text for d in PLATFORM_INTERFACE_DIRS + PLATFORM_HOST_DIRS]
        if text.startswith('testing/'):
            candidates.append(TESTING_DIR + '/' + text)
        for prefix, root, _ in LIBRARIES:
            if text.startswith(prefix + '/'):
                candidates.append(root + '/include/' + text)
        prefix, _ = library_of(including)
        if prefix:
            root = root_of(prefix)
            candidates.append(root + '/' + text)
        if including.startswith('bench/'):
            candidates.append('bench/' + text)
        for c in candidates:
            if os.path.isfile(os.path.join(ROOT, c)):
                return c
        return None

    def spelling(self, target):
        """How a header is included."""
        if target.startswith(TESTING_DIR + '/'):
            return target[len(TESTING_DIR) + 1:]
        if target.startswith('bench/'):
            return target[len('bench/'):]
        prefix, kind = library_of(target)
        root = root_of(prefix)
        tail = target[len(root) + 1:]
        return tail[len('include/'):] if kind == 'public' else tail

    def home_folder(self, target, prefix):
        """The folder a header counts for; None for a public header without a source file."""
        _, kind = library_of(target)
        if kind == 'public':
            return self.cpp_folder.get((prefix, os.path.basename(target)[:-2]))
        return source_folder(target, prefix)

    def homes(self, target, prefix, seen=None):
        """The folders an include of the header reaches: its own, or for a public header without a
        source file, the folders of what it includes from its library."""
        home = self.home_folder(target, prefix)
        if home:
            return {home}
        seen = seen if seen is not None else set()
        if target in seen:
            return set()
        seen.add(target)
        out = set()
        with open(os.path.join(ROOT, target), encoding='latin-1') as fh:
            for line in fh:
                m = INCLUDE_RE.match(line)
                t = m and self.resolve(target, m.group(2))
                if t and library_of(t)[0] == prefix:
                    out |= self.homes(t, prefix, seen)
        return out


COMPONENT_RE = re.compile(r'quba_component\(([^)]*)\)', re.S)
COMPONENT_KEYWORDS = {'FUZZ', 'DIR', 'NESTED', 'DEPS', 'TEST_DEPS'}


def components():
    """(target, root, nested sub-folders, where) of every quba_component under comp/."""
    out = []
    for dirpath, _, names in os.walk(os.path.join(ROOT, 'comp')):
        if 'CMakeLists.txt' not in names:
            continue
        cmake = os.path.join(dirpath, 'CMakeLists.txt')
        with open(cmake, encoding='latin-1') as fh:
            text = re.sub(r'#[^\n]*', '', fh.read())
        for m in COMPONENT_RE.finditer(text):
            words = m.group(1).split()
            root, nested, key = rel(dirpath), [], None
            for w in words[1:]:
                if w in COMPONENT_KEYWORDS:
                    key = w
                elif key == 'DIR':
                    root = rel(os.path.join(dirpath, w.replace('${CMAKE_CURRENT_SOURCE_DIR}/', '')))
                elif key == 'NESTED':
                    nested.append(w)
            out.append((words[0], root, nested, rel(cmake)))
    return out


def check_folders():
    """One library a folder: no folder holds the sources of two libraries, and a library inside
    another's root has a sub-folder of its own that the other leaves out."""
    findings = []
    comps = components()
    by_root = {}
    for target, root, nested, where in comps:
        by_root.setdefault(root, []).append((target, where))
    for root, libs in sorted(by_root.items()):
        if len(libs) > 1:
            names = ', '.join(t for t, _ in libs)
            findings.append(f'{libs[-1][1]}: {root} holds the sources of several libraries ({names}); '
                            f'give each a folder of its own')
    listed = {t: r for _, r, t in LIBRARIES}
    for target, root, nested, where in comps:
        if listed.get(target) != root:
            findings.append(f'{where}: library {target} in {root} is not listed with that root in '
                            f'scripts/check_includes.py')
        for other, oroot, _, _ in comps:
            if oroot.startswith(root + '/') and oroot[len(root) + 1:].split('/')[0] not in nested:
                findings.append(f'{where}: the sources of {target} in {root} take in those of {other} '
                                f'in {oroot}; name its folder NESTED')
    return findings


def check(tree, fix):
    findings = []
    edges = {}
    for f in tree.files:
        path = os.path.join(ROOT, f)
        with open(path, encoding='latin-1') as fh:
            lines = fh.read().split('\n')
        changed = False
        lib, kind = library_of(f)
        test = is_test(f)
        if f.startswith('comp/') and lib is None:
            findings.append(f'{f}: file lies in no library of scripts/check_includes.py')
            continue
        for no, line in enumerate(lines, 1):
            m = INCLUDE_RE.match(line)
            if not m:
                continue
            text = m.group(2)
            target = tree.resolve(f, text)
            if target is None:
                known = tree.by_name.get(os.path.basename(text), [])
                klib, kkind = library_of(known[0]) if len(known) == 1 else (None, None)
                if klib and kkind != 'public' and klib != lib and not (
                        kkind == 'test_support' and root_of(klib) == root_of(lib)):
                    findings.append(f'{f}:{no}: "{text}" is private to {klib}; make it public in '
                                    f'its library\'s include/{klib}/ or do not use it')
                    continue
                if len(known) == 1:
                    if fix:
                        lines[no - 1] = f'{m.group(1)}"{tree.spelling(known[0])}"{m.group(3)}'
                        changed = True
                        target = known[0]
                    else:
                        findings.append(f'{f}:{no}: "{text}" must be included as '
                                        f'"{tree.spelling(known[0])}"')
                        continue
                else:
                    findings.append(f'{f}:{no}: "{text}" names no header of the project')
                    continue
            if target.startswith(tuple(d + '/' for d in PLATFORM_HOST_DIRS)):
                if not test:
                    findings.append(f'{f}:{no}: production code includes the host stand-in "{text}"')
                continue
            if target.startswith(tuple(d + '/' for d in PLATFORM_INTERFACE_DIRS)):
                continue
            tlib, tkind = library_of(target)
            if target.startswith(TESTING_DIR + '/') or tkind == 'test_support':
                if not test:
                    findings.append(f'{f}:{no}: production code includes test support "{text}"')
                elif tkind == 'test_support' and root_of(tlib) != root_of(lib):
                    findings.append(f'{f}:{no}: test support of {tlib} used outside its tests')
                continue
            if target.startswith('bench/'):
                if not f.startswith('bench/'):
                    findings.append(f'{f}:{no}: "{text}" belongs to the benchmarks')
                continue
            if lib is None:  # testing/ and bench/: public headers of any library
                if tkind != 'public':
                    findings.append(f'{f}:{no}: "{text}" is private to {tlib}')
                continue
            if tlib != lib:
                if tkind != 'public':
                    findings.append(f'{f}:{no}: "{text}" is private to {tlib}; make it public in '
                                    f'its library\'s include/{tlib}/ or do not use it')
                elif LEVEL[tlib] > LEVEL[lib] and not test:
                    findings.append(f'{f}:{no}: {lib} includes "{text}" of {tlib}, which lies above '
                                    f'it; reach it through an interface that {lib} owns')
                elif LEVEL[tlib] > LEVEL[lib]:
                    findings.append(f'{f}:{no}: a test of {lib} includes "{text}" of {tlib}, '
                                    f'which lies above it')
                continue
            if kind == 'public' and tkind != 'public':
                findings.append(f'{f}:{no}: public header includes private "{text}"')
            if not test:
                a = tree.home_folder(f, lib)
                for b in tree.homes(target, lib) if a else ():
                    if b != a:
                        edges.setdefault(lib, {}).setdefault(a, {}).setdefault(b, f'{f}:{no}')
        if changed:
            with open(path, 'w', encoding='latin-1') as fh:
                fh.write('\n'.join(lines))
    for lib, graph in sorted(edges.items()):
        for cycle in cycles(graph):
            steps = ' -> '.join(cycle + [cycle[0]])
            where = '; '.join(graph[a][b] for a, b in zip(cycle, cycle[1:] + cycle[:1]))
            findings.append(f'{lib}: folders include each other in a cycle {steps} ({where})')
    return findings


def cycles(graph):
    """One cycle for each strongly connected component of more than one folder."""
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in graph.get(v, {}):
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
                out.append(path_through(graph, set(comp)))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return out


def path_through(graph, comp):
    # A shortest cycle from the smallest folder of the component back to itself.
    start = min(comp)
    prev = {start: None}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(graph.get(v, {})):
            if w not in comp:
                continue
            if w == start:
                path = [v]
                while prev[path[-1]] is not None:
                    path.append(prev[path[-1]])
                return list(reversed(path))
            if w not in prev:
                prev[w] = v
                queue.append(w)
    return sorted(comp)


def main():
    fix = '--fix' in sys.argv[1:]
    findings = check_folders() + check(Tree(), fix)
    for line in findings:
        print(line)
    if findings:
        print(f'{len(findings)} include finding(s)', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
