#!/usr/bin/env python3
"""The contract generator refuses faulty tables, naming the file and line of the fault."""
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'soap_contracts.py')

NAMESPACES = '''arrays http://arrays.invalid/
namespace Dominio.A http://a.invalid/
namespace Dominio.Enumeradores http://e.invalid/
'''
ENUMS = '''enum Dominio.Enumeradores Cor : WSCargas
    Azul
    Poupança
'''
CONTRACTS = '''namespace Dominio.A

contract Carga : WSCargas
    Cor     Cor@Dominio.Enumeradores opt
    Numero  int opt
    Tags    list string ArrayOfstring string opt nil

contract Reserva : WSCargas | own-order
    Zeta    string nil
    Alfa    int
'''


def run(namespaces=NAMESPACES, enums=ENUMS, contracts=CONTRACTS):
    with tempfile.TemporaryDirectory() as tables:
        for name, text in (('namespaces.txt', namespaces), ('enumerations.txt', enums), ('contracts.txt', contracts)):
            with open(os.path.join(tables, name), 'w', encoding='utf-8') as f:
                f.write(text)
        with tempfile.TemporaryDirectory() as out:
            done = subprocess.run([sys.executable, GENERATOR, tables, out], capture_output=True, text=True)
            return done.returncode, done.stderr.replace(tables + os.sep, '')


class Generator(unittest.TestCase):
    def test_sound_tables_generate(self):
        code, err = run()
        self.assertEqual(code, 0, err)

    def test_faults_stop_it_at_their_line(self):
        cases = [
            ('a type that does not resolve', {'contracts': CONTRACTS.replace('Cor@Dominio.Enumeradores', 'Cor')},
             'contracts.txt:4:'),
            ('a name repeated in a namespace', {'contracts': CONTRACTS + '\ncontract Carga : WSCargas\n    X int opt\n'},
             'contracts.txt:12:'),
            ('a value repeated in an enumeration', {'enums': ENUMS + '    Azul\n'}, 'enumerations.txt:4:'),
            ('fields out of ordinal order', {'contracts': CONTRACTS.replace('    Numero  int opt\n', '').replace(
                '    Cor ', '    Numero  int opt\n    Cor ')}, 'contracts.txt:4:'),
            ('a field without opt', {'contracts': CONTRACTS.replace('Numero  int opt', 'Numero  int nil')},
             'contracts.txt:5:'),
            ('a mark the cargo platform does not use', {'contracts': CONTRACTS.replace('Numero  int opt', 'Numero  int opt attr')},
             'contracts.txt:5:'),
            ('a list without item name', {'contracts': CONTRACTS.replace('ArrayOfstring string opt nil', 'ArrayOfstring')},
             'contracts.txt:6:'),
            ('identifiers that collide once folded to ASCII', {'enums': ENUMS + '    Poupanca\n'}, 'enumerations.txt:1:'),
            ('a URI written twice', {'namespaces': NAMESPACES + 'namespace Dominio.B http://a.invalid/\n'},
             'namespaces.txt:4:'),
        ]
        for what, tables, where in cases:
            with self.subTest(what):
                code, err = run(**tables)
                self.assertNotEqual(code, 0)
                self.assertIn(where, err)


if __name__ == '__main__':
    unittest.main()
