#!/usr/bin/env python3
"""The contract generator refuses faulty tables, naming the file and line of the fault."""
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'soap_contracts.py')

NAMESPACES = '''datacontract http://dc.invalid/
arrays http://arrays.invalid/
service http://s.invalid/
message http://m.invalid/
namespace Dominio.A
namespace Dominio.Enumeradores
namespace DIZ.WebService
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
ENVELOPES = '''suffix Dominio.A AAA
suffix DIZ.WebService DDD
envelope RetornoOfCargaAAA Carga@Dominio.A : WSCargas
envelope RetornoOfboolean boolean : WSCargas
envelope RetornoOfPaginacaoOfReservaAAADDD PaginacaoOfReservaAAA : WSCargas
page PaginacaoOfReservaAAA Reserva@Dominio.A ArrayOfReserva Reserva : WSCargas
'''
OPERATIONS = '''interface ICargas : WSCargas
    Envia -> RetornoOfCargaAAA
        carga Carga@Dominio.A nil
        foto StreamBody
    Lista -> RetornoOfPaginacaoOfReservaAAADDD
        inicio int
    Ok -> RetornoOfboolean
'''
RAVEX = '''unit WSIntegracaoRavex Ravex
contract Retorno
    Id int
interface S soap
    Autenticar -> Retorno
        Login string
        Senha string
interface G get : Autenticar
'''
ISMP = '''unit ApisulLog Apisul
service wcf
namespace Dominio.A
contract Base
    Y string opt nil
contract R : Base
    X int opt
interface ISMP soap
    Op -> R
        token int
'''


def run(namespaces=NAMESPACES, enums=ENUMS, contracts=CONTRACTS, envelopes=ENVELOPES, operations=OPERATIONS,
        ravex=RAVEX, ismp=ISMP):
    with tempfile.TemporaryDirectory() as tables:
        for name, text in (('namespaces.txt', namespaces), ('enumerations.txt', enums), ('contracts.txt', contracts),
                           ('envelopes.txt', envelopes), ('operations.txt', operations), ('ravex.txt', ravex),
                           ('ismp.txt', ismp)):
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
            ('a URI written twice', {'namespaces': NAMESPACES + 'message http://arrays.invalid/\n'},
             'namespaces.txt:8:'),
            ('an envelope whose name does not follow its payload',
             {'envelopes': ENVELOPES.replace('RetornoOfCargaAAA', 'RetornoOfCargaAAB')}, 'envelopes.txt:3:'),
            ('a page whose name does not follow its items',
             {'envelopes': ENVELOPES.replace('Reserva@Dominio.A ArrayOfReserva Reserva', 'Carga@Dominio.A ArrayOfCarga Carga')}, 'envelopes.txt:6:'),
            ('a payload namespace without suffix', {'envelopes': ENVELOPES.replace('suffix Dominio.A AAA\n', '')},
             'envelopes.txt:2:'),
            ('a contract no operation reaches', {'contracts': CONTRACTS + '\ncontract Solta : WSCargas\n    X int opt\n'},
             'contracts.txt:12:'),
            ('a contract reached but not carried', {'operations': OPERATIONS.replace(
                'inicio int', 'inicio int\n        extra Solta@Dominio.A nil'),
                'contracts': CONTRACTS + '\ncontract Solta : WSNFe\n    X int opt\n'}, 'contracts.txt:12:'),
            ('a service type that does not resolve', {'ravex': RAVEX.replace('-> Retorno', '-> Retorn')},
             'ravex.txt:5:'),
            ('an HTTP interface naming no SOAP operation', {'ravex': RAVEX.replace(': Autenticar', ': Sair')},
             'ravex.txt:8:'),
            ('a base that does not resolve', {'ismp': ISMP.replace('R : Base', 'R : Bas')}, 'ismp.txt:6:'),
            ('a result that is no envelope', {'operations': OPERATIONS.replace('Ok -> RetornoOfboolean', 'Ok -> Carga')},
             'operations.txt:7:'),
        ]
        for what, tables, where in cases:
            with self.subTest(what):
                code, err = run(**tables)
                self.assertNotEqual(code, 0)
                self.assertIn(where, err)


if __name__ == '__main__':
    unittest.main()
