#!/usr/bin/env python3
"""Tests of check_includes.py on a copy of the tree: it passes as the tree is, and names the
file and line of an include planted against the direction, of a private header used from
another library and of a folder cycle, and refuses a second library planted beside another's
sources."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..'))


def run(tree):
    r = subprocess.run([sys.executable, os.path.join(tree, 'scripts', 'check_includes.py')],
                       capture_output=True, text=True)
    return r.returncode, r.stdout


def copy_tree(dst):
    for d in ('scripts', 'comp', 'testing', 'bench', 'platform'):
        shutil.copytree(os.path.join(ROOT, d), os.path.join(dst, d),
                        ignore=shutil.ignore_patterns('build*', '*.o'))


def append(tree, path, line):
    with open(os.path.join(tree, path), 'a', encoding='latin-1') as fh:
        fh.write('\n' + line + '\n')
    with open(os.path.join(tree, path), encoding='latin-1') as fh:
        return sum(1 for _ in fh)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        copy_tree(tmp)
        code, out = run(tmp)
        if code != 0:
            failures.append('the tree as it is fails:\n' + out)
        cases = [
            ('comp/rules_checks/datum/Tagesnummer.cpp', '#include "rules_meta/IMetaFeld.h"',
             'lies above it'),
            ('comp/rules_base/values/QIMString.cpp', '#include "rules_runtime/ValidationState.h"',
             'lies above it'),
            ('comp/rules_meta/meta/MetaEntity.cpp', '#include "format/TextVergleich.h"',
             'is private to rules_checks'),
            ('comp/rules_meta/meta/MetaEntity.cpp', '#include "IMetaFeld.h"',
             'must be included as "rules_meta/IMetaFeld.h"'),
            ('comp/rules_meta/meta/MetaEntity.cpp', '#include "beschreibung/MetaText.h"',
             'folders include each other in a cycle'),
            ('comp/qubaqim2/daten/QIMDaten.cpp', '#include "quba_host/HostSettings.h"',
             'production code includes the host stand-in'),
            ('comp/rules_base/CMakeLists.txt', 'quba_component(tarvelrules_extra DEPS quba_util)',
             'comp/rules_base holds the sources of several libraries'),
            ('comp/qubaqim2/CMakeLists.txt',
             'quba_component(qubaqim2_extra DIR ${CMAKE_CURRENT_SOURCE_DIR}/daten DEPS quba_util)',
             'take in those of qubaqim2_extra'),
        ]
        for path, line, expected in cases:
            with tempfile.TemporaryDirectory() as one:
                copy_tree(one)
                no = append(one, path, line)
                code, out = run(one)
                where = f'{path}:{no}'
                located = 'cycle' in expected or path.endswith('CMakeLists.txt')
                if code != 1 or expected not in out or (not located and where not in out):
                    failures.append(f'{line} in {path}: expected "{expected}" at {where}, got:\n{out}')
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
