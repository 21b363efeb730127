#!/usr/bin/env python3
"""Generates the cargo platform's data contracts from the tables in src/integrations/soap.

    soap_contracts.py TABLES_DIR OUT_DIR     writes the sources into OUT_DIR
    soap_contracts.py TABLES_DIR --outputs   prints the names of the files it writes

Per namespace a header/source pair: the enumerations (enum class with the wire names in
their descriptions), the contract classes over soap::Remotable with their descriptions,
and the list descriptions. Registration.h/.cpp hold each module's registration routines
and the catalogue's lists for the tests. A table fault stops the build with file:line.
"""
import os
import sys
import unicodedata

SIMPLE = {
    'string': ('String', 'QString'),
    'int': ('Int', 'int'),
    'long': ('Long', 'qint64'),
    'boolean': ('Boolean', 'bool'),
    'double': ('Double', 'double'),
    'decimal': ('Decimal', 'std::optional<Decimal>'),
    'dateTime': ('DateTime', 'std::optional<QDateTime>'),
    'anyType': ('AnyType', 'QVariant'),
}
PLAIN_LIST = {'string': 'QString', 'int': 'int', 'anyType': 'QVariant'}
MARKS = {'opt': 'soap::Mark::Opt', 'nil': 'soap::Mark::Nil'}
MODULES = ['WSCargas', 'WSNFe', 'WSCTe', 'WSMDFe']
# Modules whose types are registered in numbered routines of at most BLOCK registrations;
# the others in one routine.
NUMBERED = {'WSCargas', 'WSNFe', 'WSCTe'}
BLOCK = 100
CPP_KEYWORDS = {
    'alignas', 'alignof', 'and', 'and_eq', 'asm', 'auto', 'bitand', 'bitor', 'bool', 'break', 'case', 'catch',
    'char', 'char8_t', 'char16_t', 'char32_t', 'class', 'compl', 'concept', 'const', 'consteval', 'constexpr',
    'constinit', 'const_cast', 'continue', 'co_await', 'co_return', 'co_yield', 'decltype', 'default', 'delete',
    'do', 'double', 'dynamic_cast', 'else', 'enum', 'explicit', 'export', 'extern', 'false', 'float', 'for',
    'friend', 'goto', 'if', 'inline', 'int', 'long', 'mutable', 'namespace', 'new', 'noexcept', 'not', 'not_eq',
    'nullptr', 'operator', 'or', 'or_eq', 'private', 'protected', 'public', 'register', 'reinterpret_cast',
    'requires', 'return', 'short', 'signed', 'sizeof', 'static', 'static_assert', 'static_cast', 'struct',
    'switch', 'template', 'this', 'thread_local', 'throw', 'true', 'try', 'typedef', 'typeid', 'typename',
    'union', 'unsigned', 'using', 'virtual', 'void', 'volatile', 'wchar_t', 'while', 'xor', 'xor_eq',
    # Qt's keyword macros and common system macros
    'signals', 'slots', 'emit', 'foreach', 'forever', 'Q_SIGNALS', 'Q_SLOTS', 'Q_EMIT', 'NULL', 'TRUE', 'FALSE',
    'EOF', 'None', 'Bool', 'Status', 'Success', 'Always', 'unix', 'linux', 'major', 'minor',
}
# Members of soap::Remotable a generated accessor must not hide.
REMOTABLE_MEMBERS = {'info', 'create', 'clone', 'set', 'get', 'text', 'isSpecified', 'stored', 'valueAt',
                     'specifiedAt', 'setAt', 'replaceAt', 'replaceObjectAt', 'replaceObjectsAt', 'objectsAt',
                     'setValuesAt', 'valuesAt', 'description', 'ObjectList'}


class TableError(Exception):
    pass


def fail(where, message):
    raise TableError('%s: %s' % (where, message))


def lines_of(path):
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            text = line.rstrip('\n')
            if text.strip() and not text.lstrip().startswith('#'):
                yield '%s:%d' % (path, number), text


def cpp_namespace(clr):
    for prefix in ('Dominio.ObjetosDeValor.', 'Dominio.'):
        if clr.startswith(prefix):
            clr = clr[len(prefix):]
            break
    return clr.replace('.', '_')


def ascii_identifier(name):
    folded = unicodedata.normalize('NFKD', name).encode('ascii', 'ignore').decode('ascii')
    ident = ''.join(c if c.isalnum() or c == '_' else '_' for c in folded)
    if not ident or ident[0].isdigit():
        ident = '_' + ident
    return ident + '_' if ident in CPP_KEYWORDS else ident


def cstr(text):
    return 'QStringLiteral("%s")' % text.replace('\\', '\\\\').replace('"', '\\"')


# ------------------------------------------------------------------ tables

class Namespaces:
    def __init__(self, path):
        self.uri = {}
        self.arrays = None
        self.service = None
        self.message = None
        self.datacontract = None
        seen_uris = {}
        for where, text in lines_of(path):
            words = text.split()
            if words[0] in ('arrays', 'service', 'message', 'datacontract') and len(words) == 2:
                setattr(self, words[0], words[1])
                uri = words[1]
            elif words[0] == 'namespace' and len(words) == 2:
                if words[1] in self.uri:
                    fail(where, 'namespace %s listed twice' % words[1])
                if not self.datacontract:
                    fail(where, 'namespace before the datacontract line')
                uri = self.uri[words[1]] = self.datacontract + words[1]
            else:
                fail(where, 'expected "namespace <CLR name>" or "datacontract|arrays|service|message <URI>"')
            if uri in seen_uris:
                fail(where, 'URI %s already written at %s' % (uri, seen_uris[uri]))
            seen_uris[uri] = where
        for kind in ('datacontract', 'arrays', 'service', 'message'):
            if not getattr(self, kind):
                fail(path, 'no %s namespace' % kind)


class Enum:
    def __init__(self, where, clr, name, modules):
        self.where, self.clr, self.name, self.modules, self.values = where, clr, name, modules, []


class Field:
    def __init__(self, where, name, type_, marks, array=None, item_name=None):
        self.where, self.name, self.type, self.marks = where, name, type_, marks
        self.is_list = array is not None
        self.array, self.item_name = array, item_name


class Contract:
    def __init__(self, where, clr, name, modules, own_order, no_element):
        self.where, self.clr, self.name, self.modules = where, clr, name, modules
        self.own_order, self.no_element, self.fields = own_order, no_element, []


def read_modules(where, words):
    for m in words:
        if m not in MODULES:
            fail(where, 'unknown module %s' % m)
    if not words:
        fail(where, 'no module')
    return words


def read_enums(path, namespaces):
    enums = []
    for where, text in lines_of(path):
        if text.startswith('enum '):
            head, _, modules = text.partition(':')
            words = head.split()
            if len(words) != 3:
                fail(where, 'expected "enum <CLR namespace> <name> : <modules>"')
            if words[1] not in namespaces.uri:
                fail(where, 'namespace %s not in the namespace table' % words[1])
            enums.append(Enum(where, words[1], words[2], read_modules(where, modules.split())))
        elif text.startswith(' ') and enums:
            value = text.strip()
            if value in enums[-1].values:
                fail(where, 'value %s repeated in %s' % (value, enums[-1].name))
            enums[-1].values.append(value)
        else:
            fail(where, 'expected an enum line or an indented value')
    return enums


def read_contracts(path, namespaces):
    contracts = []
    clr = None
    for where, text in lines_of(path):
        if text.startswith('namespace '):
            clr = text.split()[1]
            if clr not in namespaces.uri:
                fail(where, 'namespace %s not in the namespace table' % clr)
        elif text.startswith('contract '):
            if clr is None:
                fail(where, 'contract before any namespace line')
            parts = [p.strip() for p in text.split('|')]
            head, _, modules = parts[0].partition(':')
            words = head.split()
            if len(words) != 2:
                fail(where, 'expected "contract <name> : <modules>"')
            own_order, no_element = False, []
            for option in parts[1:]:
                if option == 'own-order':
                    own_order = True
                elif option.startswith('no-element '):
                    no_element = read_modules(where, option.split()[1:])
                else:
                    fail(where, 'unknown contract option %r' % option)
            contracts.append(Contract(where, clr, words[1], read_modules(where, modules.split()), own_order,
                                      no_element))
        elif text.startswith(' ') and contracts:
            words = text.split()
            name = words[0]
            if len(words) >= 2 and words[1] == 'list':
                if len(words) < 5 or words[4] in MARKS:
                    fail(where, 'list field %s without array and item name' % name)
                field = Field(where, name, words[2], words[5:], words[3], words[4])
            elif len(words) >= 2:
                field = Field(where, name, words[1], words[2:])
            else:
                fail(where, 'field %s without a type' % name)
            for mark in field.marks:
                if mark not in MARKS:
                    fail(where, 'mark %s is not one of the cargo marks (opt, nil)' % mark)
            contracts[-1].fields.append(field)
        else:
            fail(where, 'expected a namespace, contract or indented field line')
    return contracts


ENVELOPE_NS = 'DIZ.WebService'
NOT_NILLABLE = {'int', 'boolean'}


def type_field(where, name, words, marks):
    """A field or parameter from its type words: one type, or "list <item> <array> <item name>"."""
    if words and words[0] == 'list':
        if len(words) != 4:
            fail(where, 'list %s without array and item name' % name)
        return Field(where, name, words[1], marks, words[2], words[3])
    if len(words) != 1:
        fail(where, 'expected one type for %s' % name)
    return Field(where, name, words[0], marks)


def read_envelopes(path, namespaces):
    """The suffix table and the envelope and page contracts, as contracts of DIZ.WebService."""
    if ENVELOPE_NS not in namespaces.uri:
        fail(path, 'namespace %s not in the namespace table' % ENVELOPE_NS)
    suffixes, contracts = {}, []
    for where, text in lines_of(path):
        head, _, modules = text.partition(':')
        words = head.split()
        if words[0] == 'suffix' and len(words) == 3:
            if words[1] != 'arrays' and words[1] not in namespaces.uri:
                fail(where, 'namespace %s not in the namespace table' % words[1])
            suffixes[words[1]] = words[2]
            continue
        if words[0] not in ('envelope', 'page') or len(words) < 3:
            fail(where, 'expected "suffix", "envelope" or "page" line')
        c = Contract(where, ENVELOPE_NS, words[1], read_modules(where, modules.split()), False, [])
        c.family = words[0]
        if c.family == 'envelope':
            c.fields = [Field(where, 'CodigoMensagem', 'int', ['opt']),
                        Field(where, 'DataRetorno', 'string', ['opt', 'nil']),
                        Field(where, 'Mensagem', 'string', ['opt', 'nil']),
                        type_field(where, 'Objeto', words[2:], ['opt', 'nil']),
                        Field(where, 'Status', 'boolean', ['opt'])]
        else:
            c.fields = [type_field(where, 'Itens', ['list'] + words[2:], ['opt', 'nil']),
                        Field(where, 'NumeroTotalDeRegistro', 'int', ['opt'])]
        contracts.append(c)
    return suffixes, contracts


class Interface:
    def __init__(self, where, name, module):
        self.where, self.name, self.module, self.operations = where, name, module, []


class Operation:
    def __init__(self, where, name, result):
        self.where, self.name, self.result, self.params = where, name, result, []


def read_operations(path):
    interfaces = []
    for where, text in lines_of(path):
        words = text.split()
        if text.startswith('interface '):
            if len(words) != 4 or words[2] != ':':
                fail(where, 'expected "interface <name> : <module>"')
            interfaces.append(Interface(where, words[1], read_modules(where, words[3:])[0]))
        elif text.startswith('        ') and interfaces and interfaces[-1].operations:
            nil = words[-1] == 'nil'
            if nil:
                words = words[:-1]
            if len(words) < 2:
                fail(where, 'parameter %s without a type' % words[0])
            param = type_field(where, words[0], words[1:], ['nil'] if nil else [])
            interfaces[-1].operations[-1].params.append(param)
        elif text.startswith('    ') and interfaces:
            if len(words) != 3 or words[1] != '->':
                fail(where, 'expected "<operation> -> <return envelope>"')
            interfaces[-1].operations.append(Operation(where, words[0], words[2]))
        else:
            fail(where, 'expected an interface, operation or parameter line')
    return interfaces


# ------------------------------------------------------------------ model

class Catalogue:
    def __init__(self, tables):
        self.ns = Namespaces(os.path.join(tables, 'namespaces.txt'))
        self.enums = read_enums(os.path.join(tables, 'enumerations.txt'), self.ns)
        self.contracts = read_contracts(os.path.join(tables, 'contracts.txt'), self.ns)
        self.suffixes, envelopes = read_envelopes(os.path.join(tables, 'envelopes.txt'), self.ns)
        self.contracts += envelopes
        self.interfaces = read_operations(os.path.join(tables, 'operations.txt'))
        self.check_names()
        self.resolve()
        self.check_envelopes()
        self.resolve_operations()
        self.check_reach()
        self.check_order()
        self.check_identifiers()

    def check_names(self):
        self.by_key = {}
        for t in self.enums + self.contracts:
            key = (t.clr, t.name)
            if key in self.by_key:
                fail(t.where, '%s repeated in namespace %s (first at %s)' % (t.name, t.clr, self.by_key[key].where))
            self.by_key[key] = t

    def target(self, where, spec, clr):
        name, _, other = spec.partition('@')
        key = (other or clr, name)
        if key not in self.by_key:
            fail(where, 'type %s does not resolve' % spec)
        return self.by_key[key]

    def resolve(self):
        # arrays keyed by (CLR namespace or None for the arrays namespace, array name)
        self.arrays = {}
        for c in self.contracts:
            names = set()
            for f in c.fields:
                if f.name in names:
                    fail(f.where, 'field %s repeated in %s' % (f.name, c.name))
                names.add(f.name)
                if f.is_list and f.type in PLAIN_LIST:
                    f.target = None
                    key = (None, f.array)
                    item = f.type
                elif f.type in SIMPLE and not f.is_list:
                    f.target = None
                    continue
                else:
                    f.target = self.target(f.where, f.type, c.clr)
                    key = (f.target.clr, f.array)
                    item = f.target
                if not f.is_list:
                    continue
                known = self.arrays.get(key)
                if known and known['item'] != item:
                    fail(f.where, 'array %s already holds another item type' % f.array)
                self.arrays.setdefault(key, {'clr': key[0], 'name': f.array, 'item': item})
                f.array_key = key
            for f in c.fields:
                t = f.target
                if isinstance(t, (Contract, Enum)):
                    for m in c.modules:
                        if m not in t.modules:
                            fail(f.where, '%s is carried by %s, which does not carry %s' % (c.name, m, t.name))

    def suffix(self, where, clr):
        if clr not in self.suffixes:
            fail(where, 'no suffix for the namespace %s' % clr)
        return self.suffixes[clr]

    def payload_name(self, f):
        """The data-contract name of a payload with its namespace's suffix."""
        if f.is_list:
            return f.array + self.suffix(f.where, f.target.clr if f.target else 'arrays')
        if f.target is None:
            if f.type not in ('int', 'boolean', 'string'):
                fail(f.where, 'payload %s is no contract, enumeration, list, int, boolean or string' % f.type)
            return f.type
        return f.target.name + self.suffix(f.where, f.target.clr)

    def check_envelopes(self):
        for c in self.contracts:
            if not hasattr(c, 'family'):
                continue
            if c.family == 'envelope':
                objeto = c.fields[3]
                if not objeto.is_list and (objeto.type in NOT_NILLABLE or isinstance(objeto.target, Enum)):
                    objeto.marks = ['opt']
                expected = 'RetornoOf' + self.payload_name(objeto)
            else:
                itens = c.fields[0]
                item = itens.type if itens.target is None else itens.target.name + self.suffix(
                    itens.where, itens.target.clr)
                expected = 'PaginacaoOf' + item
            if c.name != expected:
                fail(c.where, '%s does not match its payload: the name is %s' % (c.name, expected))

    def resolve_operations(self):
        for i in self.interfaces:
            for op in i.operations:
                key = (ENVELOPE_NS, op.result)
                if not hasattr(self.by_key.get(key), 'family'):
                    fail(op.where, 'result %s is no return envelope' % op.result)
                op.envelope = self.by_key[key]
                for p in op.params:
                    if p.type == 'StreamBody' and not p.is_list:
                        p.target = None
                        continue
                    if p.type in SIMPLE and not p.is_list:
                        if p.type == 'anyType':
                            fail(p.where, 'parameter %s of type anyType' % p.name)
                        p.target = None
                        continue
                    if p.is_list and p.type in PLAIN_LIST:
                        p.target, key, item = None, (None, p.array), p.type
                    else:
                        if '@' not in p.type:
                            fail(p.where, 'parameter %s: a contract or enumeration needs @<CLR namespace>' % p.name)
                        p.target = self.target(p.where, p.type, None)
                        key, item = (p.target.clr, p.array), p.target
                        if p.is_list and isinstance(p.target, Enum):
                            fail(p.where, 'list of enumerations as parameter %s' % p.name)
                    if p.is_list:
                        known = self.arrays.get(key)
                        if known and known['item'] != item:
                            fail(p.where, 'array %s already holds another item type' % p.array)
                        self.arrays.setdefault(key, {'clr': key[0], 'name': p.array, 'item': item})
                        p.array_key = key

    def check_reach(self):
        """A module carries exactly the contracts and enumerations its operations reach."""
        for i in self.interfaces:
            reached = set()
            pending = [p.target for op in i.operations for p in op.params if p.target is not None]
            pending += [op.envelope for op in i.operations]
            while pending:
                t = pending.pop()
                if id(t) in reached:
                    continue
                reached.add(id(t))
                if isinstance(t, Contract):
                    pending += [f.target for f in t.fields if f.target is not None]
            for t in self.enums + self.contracts:
                carried = i.module in t.modules
                if carried and id(t) not in reached:
                    fail(t.where, '%s is carried by %s but no operation of %s reaches it' % (t.name, i.module, i.name))
                if not carried and id(t) in reached:
                    fail(t.where, '%s is reached by %s but not carried by %s' % (t.name, i.name, i.module))

    def check_order(self):
        for c in self.contracts:
            if c.own_order:
                continue
            names = [f.name for f in c.fields]
            ordered = sorted(names, key=lambda n: n.encode('utf-8'))
            if names != ordered:
                wrong = next(f for f, o in zip(c.fields, ordered) if f.name != o)
                fail(wrong.where, 'fields of %s not in ordinal order at %s' % (c.name, wrong.name))
            for f in c.fields:
                if 'opt' not in f.marks:
                    fail(f.where, 'field %s of %s lacks opt' % (f.name, c.name))

    def check_identifiers(self):
        scopes = {}

        def claim(scope, ident, where):
            owner = scopes.setdefault(scope, {})
            if ident in owner:
                fail(where, 'identifier %s::%s collides with the one of %s' % (scope, ident, owner[ident]))
            owner[ident] = where

        for e in self.enums:
            e.ident = ascii_identifier(e.name)
            claim(cpp_namespace(e.clr), e.ident, e.where)
            claim(cpp_namespace(e.clr), e.ident + '_description', e.where)
            e.value_idents = [ascii_identifier(v) for v in e.values]
            for v in e.value_idents:
                claim('enum ' + e.name, v, e.where)
        for c in self.contracts:
            c.ident = ascii_identifier(c.name)
            claim(cpp_namespace(c.clr), c.ident, c.where)
            for f in c.fields:
                f.ident = ascii_identifier(f.name)
                for ident in (f.ident, 'set' + f.ident) + ((f.ident + 'Specified',) if 'opt' in f.marks else ()):
                    if ident in REMOTABLE_MEMBERS or ident == c.ident:
                        fail(f.where, 'accessor %s of %s hides another name' % (ident, c.name))
                    claim('class ' + c.clr + '.' + c.name, ident, f.where)
        for a in self.arrays.values():
            a['ident'] = ascii_identifier(a['name']) + '_description'
            a['cppns'] = cpp_namespace(a['clr']) if a['clr'] else 'Arrays'
            if scopes.get(a['cppns'], {}).get(a['ident']) is None:
                claim(a['cppns'], a['ident'], 'array %s' % a['name'])

    def cpp_namespaces(self):
        names = []
        for t in self.enums + self.contracts:
            if cpp_namespace(t.clr) not in names:
                names.append(cpp_namespace(t.clr))
        if any(a['clr'] is None for a in self.arrays.values()):
            names.append('Arrays')
        return names


# ------------------------------------------------------------------ C++

def qualified(t):
    return '::cargas::%s::%s' % (cpp_namespace(t.clr), t.ident)


def array_ref(cat, f):
    a = cat.arrays[f.array_key]
    return '&::cargas::%s::%s' % (a['cppns'], a['ident'])


def type_ref(cat, f):
    if f.is_list:
        a = cat.arrays[f.array_key]
        return 'soap::TypeRef{soap::XsKind::Array, %s, nullptr, %s, nullptr}' % (
            cstr(array_id(cat, a)), array_ref(cat, f))
    return element_ref(f.type, f.target)


def element_ref(type_, target):
    if target is None:
        return 'soap::TypeRef::simple(soap::XsKind::%s)' % SIMPLE[type_][0]
    if isinstance(target, Enum):
        return 'soap::TypeRef{soap::XsKind::Enum, %s, nullptr, nullptr, &%s_description}' % (
            cstr(target.clr + '.' + target.name), qualified(target))
    return 'soap::TypeRef{soap::XsKind::Class, %s, &%s::description, nullptr, nullptr}' % (
        cstr(target.clr + '.' + target.name), qualified(target))


def array_id(cat, a):
    return (a['clr'] or 'Arrays') + '.' + a['name']


def cpp_type(f):
    """(getter type, setter parameter type, returns the former value)"""
    t = f.target
    if f.is_list:
        if t is None:
            return 'std::optional<QList<%s>>' % PLAIN_LIST[f.type], 'std::optional<QList<%s>>' % PLAIN_LIST[f.type], False
        if isinstance(t, Enum):
            return 'std::optional<QList<%s>>' % qualified(t), 'std::optional<QList<%s>>' % qualified(t), False
        return 'std::vector<const %s*>' % qualified(t), 'soap::ObjectList<%s>' % qualified(t), True
    if t is None:
        return SIMPLE[f.type][1], SIMPLE[f.type][1], False
    if isinstance(t, Enum):
        return qualified(t), qualified(t), False
    return 'const %s*' % qualified(t), 'std::unique_ptr<%s>' % qualified(t), True


def getter_body(f, i):
    t = f.target
    if f.is_list:
        if t is None or isinstance(t, Enum):
            item = PLAIN_LIST[f.type] if t is None else qualified(t)
            return 'return valuesAt<%s>(%d);' % (item, i)
        return 'return objectsAt<%s>(%d);' % (qualified(t), i)
    if isinstance(t, Enum):
        return 'return static_cast<%s>(valueAt(%d).simple().toInt());' % (qualified(t), i)
    if t is not None:
        return 'return static_cast<const %s*>(valueAt(%d).object());' % (qualified(t), i)
    conv = {'string': 'toString()', 'int': 'toInt()', 'long': 'toLongLong()', 'boolean': 'toBool()',
            'double': 'toDouble()', 'anyType': None}
    if f.type in ('decimal', 'dateTime'):
        held = 'Decimal' if f.type == 'decimal' else 'QDateTime'
        return ('const soap::Value& v = valueAt(%d);\n    if (v.isNull()) return std::nullopt;\n'
                '    return v.simple().value<%s>();' % (i, held))
    if f.type == 'anyType':
        return 'return valueAt(%d).simple();' % i
    return 'return valueAt(%d).simple().%s;' % (i, conv[f.type])


def setter_body(f, i):
    t = f.target
    if f.is_list:
        if t is None or isinstance(t, Enum):
            return 'setValuesAt(%d, std::move(value));' % i
        return 'return replaceObjectsAt(%d, std::move(value));' % i
    if isinstance(t, Enum):
        return 'setAt(%d, soap::Value(static_cast<int>(value)));' % i
    if t is not None:
        return 'return replaceObjectAt(%d, std::move(value));' % i
    if f.type in ('decimal', 'dateTime'):
        return 'setAt(%d, value ? soap::Value(QVariant::fromValue(*value)) : soap::Value());' % i
    if f.type == 'anyType':
        return 'setAt(%d, soap::Value(value));' % i
    return 'setAt(%d, soap::Value(QVariant::fromValue(std::move(value))));' % i


HEADER_TOP = '// Generated by tools/soap_contracts.py from src/integrations/soap/*.txt: do not edit.\n'


def write_forward(cat, out):
    lines = [HEADER_TOP, '#pragma once', '#include "platform/soap/SoapTypes.h"', '',
             '// Every contract, enumeration and list description of the catalogue, declared.']
    for ns in cat.cpp_namespaces():
        lines.append('namespace cargas::%s {' % ns)
        for e in cat.enums:
            if cpp_namespace(e.clr) == ns:
                lines.append('enum class %s : int;' % e.ident)
                lines.append('extern const soap::EnumInfo %s_description;' % e.ident)
        for c in cat.contracts:
            if cpp_namespace(c.clr) == ns:
                lines.append('class %s;' % c.ident)
        for a in cat.arrays.values():
            if a['cppns'] == ns:
                lines.append('extern const soap::ArrayInfo %s;' % a['ident'])
        lines.append('}  // namespace cargas::%s' % ns)
        lines.append('')
    out['Forward.h'] = '\n'.join(lines)


def write_namespace(cat, ns, out):
    enums = [e for e in cat.enums if cpp_namespace(e.clr) == ns]
    contracts = [c for c in cat.contracts if cpp_namespace(c.clr) == ns]
    arrays = [a for a in cat.arrays.values() if a['cppns'] == ns]
    h = [HEADER_TOP, '#pragma once', '#include "integrations/soap/Forward.h"', '#include "platform/core/Decimal.h"',
         '', '#include <QDateTime>', '#include <QList>', '#include <QString>', '#include <QVariant>', '',
         '#include <memory>', '#include <optional>', '#include <vector>', '', 'namespace cargas::%s {' % ns, '']
    for e in enums:
        h.append('// %s: the wire names are in %s_description.values, in this order.' % (e.name, e.ident))
        h.append('enum class %s : int {' % e.ident)
        for v in e.value_idents:
            h.append('    %s,' % v)
        h.append('};')
        h.append('')
    for c in contracts:
        h.append('class %s final : public soap::Remotable {' % c.ident)
        h.append('public:')
        h.append('    %s();' % c.ident)
        h.append('    static const soap::ClassInfo description;')
        h.append('')
        for f in c.fields:
            get_t, set_t, hands_back = cpp_type(f)
            h.append('    %s %s() const;' % (get_t, f.ident))
            if hands_back:
                h.append('    [[nodiscard]] %s set%s(%s value);' % (set_t, f.ident, set_t))
            else:
                h.append('    void set%s(%s value);' % (f.ident, set_t))
            if 'opt' in f.marks:
                h.append('    bool %sSpecified() const;' % f.ident)
        h.append('};')
        h.append('')
    h.append('}  // namespace cargas::%s' % ns)
    out[ns + '.h'] = '\n'.join(h) + '\n'

    deps = set()
    for c in contracts:
        for f in c.fields:
            if f.target is not None:
                deps.add(cpp_namespace(f.target.clr))
    for a in arrays:
        if not isinstance(a['item'], str):
            deps.add(cpp_namespace(a['item'].clr))
    deps.discard(ns)
    s = [HEADER_TOP, '#include "integrations/soap/%s.h"' % ns]
    s += ['#include "integrations/soap/%s.h"' % d for d in sorted(deps)]
    s += ['', '#include <utility>', '', 'namespace cargas::%s {' % ns, '']
    uri = cat.ns.arrays if ns == 'Arrays' else None
    for e in enums:
        s.append('const soap::EnumInfo %s_description{%s, %s, %s, {%s}};' % (
            e.ident, cstr(e.clr + '.' + e.name), cstr(cat.ns.uri[e.clr]), cstr(e.name),
            ', '.join(cstr(v) for v in e.values)))
    for a in arrays:
        item = a['item']
        ref = element_ref(item, None) if isinstance(item, str) else element_ref(None, item)
        a_uri = uri if a['clr'] is None else cat.ns.uri[a['clr']]
        s.append('const soap::ArrayInfo %s{%s, %s, %s, %s};' % (a['ident'], cstr(array_id(cat, a)), cstr(a_uri),
                                                                cstr(a['name']), ref))
    s.append('')
    for c in contracts:
        s.append('const soap::ClassInfo %s::description{' % c.ident)
        s.append('    %s, %s, %s,' % (cstr(c.clr + '.' + c.name), cstr(cat.ns.uri[c.clr]), cstr(c.name)))
        s.append('    {')
        for f in c.fields:
            marks = ' | '.join(MARKS[m] for m in f.marks) or '0'
            item = cstr(f.item_name) if f.is_list else '{}'
            s.append('        {%s, %s, %s, %s},' % (cstr(f.name), type_ref(cat, f), marks, item))
        s.append('    },')
        s.append('    []() -> std::unique_ptr<soap::Remotable> { return std::make_unique<%s>(); }};' % c.ident)
        s.append('')
        s.append('%s::%s() : soap::Remotable(description) {}' % (c.ident, c.ident))
        s.append('')
        for i, f in enumerate(c.fields):
            get_t, set_t, hands_back = cpp_type(f)
            s.append('%s %s::%s() const {\n    %s\n}' % (get_t, c.ident, f.ident, getter_body(f, i)))
            s.append('%s %s::set%s(%s value) {\n    %s\n}' % (set_t if hands_back else 'void', c.ident, f.ident,
                                                          set_t, setter_body(f, i)))
            if 'opt' in f.marks:
                s.append('bool %s::%sSpecified() const {\n    return specifiedAt(%d);\n}' % (c.ident, f.ident, i))
        s.append('')
    s.append('}  // namespace cargas::%s' % ns)
    out[ns + '.cpp'] = '\n'.join(s) + '\n'


def module_registrations(cat, module):
    """The module's registrations in table order: (kind, C++ expression of the description)."""
    regs = []
    for e in cat.enums:
        if module in e.modules:
            regs.append('&' + qualified(e) + '_description')
    done = set()
    for c in cat.contracts:
        if module not in c.modules:
            continue
        for f in c.fields:
            if f.is_list and f.array_key not in done:
                done.add(f.array_key)
                regs.append(array_ref(cat, f))
        regs.append('&%s::description' % qualified(c))
        if module not in c.no_element:
            regs.append('&%s::description' % qualified(c))  # the element form
    for i in cat.interfaces:
        for p in (p for op in i.operations for p in op.params if i.module == module and p.is_list):
            if p.array_key not in done:
                done.add(p.array_key)
                regs.append(array_ref(cat, p))
    if any(p.type == 'StreamBody' for i in cat.interfaces if i.module == module for op in i.operations for p in op.params):
        regs.append('&kStreamBody')
    return regs


def write_registration(cat, out):
    h = [HEADER_TOP, '#pragma once', '#include "platform/soap/SoapTypes.h"', '', '#include <vector>', '',
         '// The type registrations of the cargo platform\'s modules: each module registers its',
         '// enumerations, then per contract in table order the lists its fields use, the contract',
         '// and its element form (the same description again). A module\'s entry point runs its',
         '// routines once per process; entered again it registers nothing.',
         'namespace cargas {', '']
    s = [HEADER_TOP, '#include "integrations/soap/Registration.h"', '']
    s += ['#include "integrations/soap/%s.h"' % ns for ns in cat.cpp_namespaces()]
    s += ['', '#include <mutex>', '', 'namespace cargas {', '',
          'namespace {', '',
          '// The byte stream of the upload operations: a list of bytes, sent as base64 text.',
          'const soap::ArrayInfo kStreamBody{QStringLiteral("Message.StreamBody"), %s, QStringLiteral("StreamBody"),'
          % cstr(cat.ns.message),
          '                                  soap::TypeRef::simple(soap::XsKind::UnsignedByte)};', '',
          '}  // namespace', '']
    for module in MODULES:
        regs = module_registrations(cat, module)
        blocks = [regs[i:i + BLOCK] for i in range(0, len(regs), BLOCK)] if module in NUMBERED else [regs]
        names = ['RegistraTipos%s%d' % (module, n + 1) for n in range(len(blocks))] if module in NUMBERED else \
            ['RegistraTipos%sInline' % module]
        for name, block in zip(names, blocks):
            h.append('void %s();' % name)
            s.append('void %s() {' % name)
            s.append('    soap::TypeRegistry& types = soap::TypeRegistry::instance();')
            for expr in block:
                s.append('    types.registerDescribed(*%s);' % expr)
            s.append('}')
            s.append('')
        h.append('void RegistraTipos%s();' % module)
        h.append('')
        s.append('void RegistraTipos%s() {' % module)
        s.append('    static std::once_flag once;')
        s.append('    std::call_once(once, [] {')
        for name in names:
            s.append('        %s();' % name)
        s.append('    });')
        s.append('}')
        s.append('')
    h.append('// Every contract and enumeration of the catalogue, in table order.')
    h.append('const std::vector<const soap::ClassInfo*>& allContracts();')
    h.append('const std::vector<const soap::EnumInfo*>& allEnumerations();')
    h.append('')
    h.append('}  // namespace cargas')
    s.append('const std::vector<const soap::ClassInfo*>& allContracts() {')
    s.append('    static const std::vector<const soap::ClassInfo*> list{')
    for c in cat.contracts:
        s.append('        &%s::description,' % qualified(c))
    s.append('    };')
    s.append('    return list;')
    s.append('}')
    s.append('')
    s.append('const std::vector<const soap::EnumInfo*>& allEnumerations() {')
    s.append('    static const std::vector<const soap::EnumInfo*> list{')
    for e in cat.enums:
        s.append('        &%s_description,' % qualified(e))
    s.append('    };')
    s.append('    return list;')
    s.append('}')
    s.append('')
    s.append('}  // namespace cargas')
    out['Registration.h'] = '\n'.join(h) + '\n'
    out['Registration.cpp'] = '\n'.join(s) + '\n'


def param_cpp(p):
    """(C++ parameter declaration, expression of its soap::Value)"""
    t, n = p.target, p.ident
    nil = 'nil' in p.marks
    if p.is_list:
        if t is None:
            return 'const std::optional<QList<%s>>& %s' % (PLAIN_LIST[p.type], n), 'valoresDe(%s)' % n
        return 'const soap::ObjectList<%s>& %s' % (qualified(t), n), 'objetosDe(%s)' % n
    if isinstance(t, Enum):
        return '%s %s' % (qualified(t), n), 'soap::Value(static_cast<int>(%s))' % n
    if t is not None:
        return 'const %s* %s' % (qualified(t), n), 'soap::Value::borrowed(%s)' % n
    if p.type == 'StreamBody':
        return 'const QByteArray& %s' % n, 'soap::Value(QVariant(%s))' % n
    if p.type in ('decimal', 'dateTime'):
        held = 'Decimal' if p.type == 'decimal' else 'QDateTime'
        if nil:
            return ('const std::optional<%s>& %s' % (held, n),
                    '%s ? soap::Value(QVariant::fromValue(*%s)) : soap::Value()' % (n, n))
        return 'const %s& %s' % (held, n), 'soap::Value(QVariant::fromValue(%s))' % n
    if p.type == 'string':
        return 'const QString& %s' % n, 'soap::Value(%s)' % n
    return '%s %s' % (SIMPLE[p.type][1], n), 'soap::Value(%s)' % n


def param_type_ref(cat, p):
    if p.type == 'StreamBody' and not p.is_list:
        return 'soap::TypeRef::simple(soap::XsKind::Base64)'
    return type_ref(cat, p)


def param_registration(cat, p):
    """(options text, flags) of a registered parameter; None for one not registered."""
    t = p.target
    if p.type == 'StreamBody' and not p.is_list:
        return '[Namespace="%s"]' % cat.ns.message, '0'
    if isinstance(t, Enum):
        return '[Namespace="%s"]' % cat.ns.uri[t.clr], '0'
    if p.is_list:
        uri = cat.ns.uri[t.clr] if t is not None else cat.ns.arrays
        return '[Namespace="%s", ArrayItemName="%s"]' % (uri, p.item_name), 'soap::ParamFlag::Nillable'
    if t is not None:
        return '[Namespace="%s"]' % cat.ns.uri[t.clr], 'soap::ParamFlag::Nillable'
    if p.type == 'string' or 'nil' in p.marks:
        return '', 'soap::ParamFlag::Nillable'
    return None


def proxy_head(name):
    """The opening lines of a proxy class: its constructor and its client for the logs."""
    return ['class %s {' % name, 'public:',
            '    explicit %s(const QString& url, net::HttpOptions options = {});' % name,
            '    // The texts of the last call, for the callers\' logs.',
            '    const soap::SoapClient& client() const { return client_; }', '']


def write_services(cat, out):
    h = [HEADER_TOP, '#pragma once', '#include "integrations/soap/Forward.h"', '#include "platform/core/Decimal.h"',
         '#include "platform/soap/SoapClient.h"', '', '#include <QByteArray>', '#include <QDateTime>',
         '#include <QList>', '#include <QString>', '', '#include <memory>', '#include <optional>', '',
         '// The cargo platform\'s services: each module\'s initialisation registers its interface',
         '// (namespace, SOAP action, document style, result and parameter information) and then its',
         '// types, once per process; a proxy calls the operations at the address it is given. Every',
         '// operation answers with its return envelope, or raises SoapFault, SoapError or',
         '// net::HttpError.',
         'namespace cargas {', '',
         '// The WCF services\' own namespace, that of their requests, responses and SOAP actions.',
         'QString NamespaceServico();', '']
    s = [HEADER_TOP, '#include "integrations/soap/Services.h"', '', '#include "integrations/soap/Registration.h"']
    s += ['#include "integrations/soap/%s.h"' % ns for ns in cat.cpp_namespaces()]
    s += ['', '#include <mutex>', '#include <utility>', '#include <vector>', '', 'namespace cargas {', '',
          'namespace {', '',
          'template <typename T>', 'soap::Value valoresDe(const std::optional<QList<T>>& list) {',
          '    if (!list) return {};', '    std::vector<soap::Value> items;',
          '    for (const T& v : *list) items.emplace_back(QVariant::fromValue(v));',
          '    return soap::Value::array(std::move(items));', '}', '',
          'template <typename T>', 'soap::Value objetosDe(const soap::ObjectList<T>& list) {',
          '    if (!list) return {};', '    std::vector<soap::Value> items;',
          '    for (const auto& o : *list) items.push_back(soap::Value::borrowed(o.get()));',
          '    return soap::Value::array(std::move(items));', '}', '',
          'template <typename T>', 'std::unique_ptr<T> envelopeOf(soap::Value result) {',
          '    return std::unique_ptr<T>(static_cast<T*>(result.takeObject().release()));', '}', '',
          '}  // namespace', '',
          'QString NamespaceServico() { return %s; }' % cstr(cat.ns.service), '']
    service = cat.ns.service
    for i in cat.interfaces:
        for p in (p for op in i.operations for p in op.params):
            p.ident = ascii_identifier(p.name)
        h.append('// Registers %s and the types of %s; entered again it does nothing.' % (i.name, i.module))
        h.append('void Registra%s();' % i.module)
        h.append('')
        h += proxy_head(i.name)
        for op in i.operations:
            decls = ', '.join(param_cpp(p)[0] for p in op.params)
            h.append('    std::unique_ptr<%s> %s(%s);' % (qualified(op.envelope), op.name, decls))
        h.append('')
        h.append('private:')
        h.append('    soap::SoapClient client_;')
        h.append('};')
        h.append('')

        iname = cstr(i.name)
        s.append('namespace {')
        s.append('')
        s.append('soap::InterfaceInfo declared%s() {' % i.name)
        s.append('    soap::InterfaceInfo intf;')
        s.append('    intf.name = %s;' % iname)
        s.append('    intf.operations = {')
        for op in i.operations:
            params = ', '.join('{%s, %s}' % (cstr(p.name), param_type_ref(cat, p)) for p in op.params)
            s.append('        {%s, {%s}, %s},' % (cstr(op.name), params, element_ref(None, op.envelope)))
        s.append('    };')
        s.append('    return intf;')
        s.append('}')
        s.append('')
        s.append('}  // namespace')
        s.append('')
        s.append('void Registra%s() {' % i.module)
        s.append('    static std::once_flag once;')
        s.append('    std::call_once(once, [] {')
        s.append('        soap::InvokableRegistry& r = soap::InvokableRegistry::instance();')
        s.append('        r.registerInterface(declared%s(), %s, QStringLiteral("utf-8"));' % (i.name, cstr(service)))
        s.append('        r.registerDefaultSOAPAction(%s, %s);' % (iname, cstr(service + i.name + '/%operationName%')))
        s.append('        r.registerInvokeOptions(%s, soap::ioDocument);' % iname)
        for op in i.operations:
            s.append('        r.registerMethodInfo(%s, %s, %s, soap::ParamFlag::Optional | soap::ParamFlag::Nillable);' % (
                iname, cstr(op.name), cstr('[ReturnName="%sResult"]' % op.name)))
            for p in op.params:
                reg = param_registration(cat, p)
                if reg:
                    s.append('        r.registerParamInfo(%s, %s, %s, %s, %s);' % (
                        iname, cstr(op.name), cstr(p.name), cstr(reg[0]), reg[1]))
            s.append('        r.registerParamInfo(%s, %s, %s, %s, soap::ParamFlag::Nillable);' % (
                iname, cstr(op.name), cstr(op.name + 'Result'), cstr('[Namespace="%s"]' % cat.ns.uri[ENVELOPE_NS])))
        s.append('        RegistraTipos%s();' % i.module)
        s.append('    });')
        s.append('}')
        s.append('')
        s.append('%s::%s(const QString& url, net::HttpOptions options)' % (i.name, i.name))
        s.append('    : client_((Registra%s(), soap::InvokableRegistry::instance().interfaceInfo(%s)), url, options) {}' % (
            i.module, iname))
        s.append('')
        for op in i.operations:
            decls = ', '.join(param_cpp(p)[0] for p in op.params)
            values = ', '.join(param_cpp(p)[1] for p in op.params)
            s.append('std::unique_ptr<%s> %s::%s(%s) {' % (qualified(op.envelope), i.name, op.name, decls))
            s.append('    return envelopeOf<%s>(client_.invoke(%s, {%s}));' % (qualified(op.envelope), cstr(op.name), values))
            s.append('}')
            s.append('')
    h.append('}  // namespace cargas')
    s.append('}  // namespace cargas')
    out['Services.h'] = '\n'.join(h) + '\n'
    out['Services.cpp'] = '\n'.join(s) + '\n'


# ------------------------------------------------------------------ services of generic message objects

GENERIC_SIMPLE = {'string': 'String', 'int': 'Int', 'long': 'Long', 'short': 'Short', 'unsignedByte': 'UnsignedByte',
                  'boolean': 'Boolean', 'double': 'Double', 'decimal': 'Decimal', 'dateTime': 'DateTime', 'xml': 'Xml'}
GENERIC_MARKS = {'opt': 'soap::Mark::Opt', 'nil': 'soap::Mark::Nil', 'ref': 'soap::Mark::Ref'}
GENERIC_PARAM = {'string': ('const QString&', 'soap::Value(%s)'), 'int': ('int', 'soap::Value(%s)'),
                 'long': ('qint64', 'soap::Value(%s)'), 'boolean': ('bool', 'soap::Value(%s)'),
                 'dateTime': ('const QDateTime&', 'soap::Value(QVariant(%s))')}


class ServiceTable:
    """A service whose contracts are generic message objects: the Ravex routing service (all in
    its own namespace, a setting passed at registration) or the risk-management service (its
    contracts in data-contract namespaces, with base contracts, registered by parameter)."""

    def __init__(self, path, namespaces):
        self.path, self.contracts, self.interfaces, self.uri = path, [], [], {}
        self.unit = self.cppns = self.service = None
        soap_ops = {}
        clr = None
        for where, text in lines_of(path):
            words = text.split()
            if words[0] == 'unit' and len(words) == 3:
                self.unit, self.cppns = words[1], words[2]
            elif words == ['service', 'wcf']:
                self.service = namespaces.service
            elif words[0] == 'namespace' and len(words) == 2:
                clr = words[1]
                self.uri[clr] = namespaces.datacontract + clr
            elif text.startswith('contract '):
                head = text.split('|')
                options = [o.strip() for o in head[1:]]
                for o in options:
                    if o not in ('no-element', 'twice'):
                        fail(where, 'unknown contract option %r' % o)
                name, _, base = head[0][len('contract '):].partition(':')
                c = Contract(where, clr, name.strip(), [], False, [])
                c.base = base.strip() or None
                c.element, c.twice = 'no-element' not in options, 'twice' in options
                self.contracts.append(c)
            elif text.startswith('interface '):
                if len(words) < 3 or words[2] not in ('soap', 'get', 'post'):
                    fail(where, 'expected "interface <name> soap|get|post [: <operations>]"')
                i = Interface(where, words[1], self.unit)
                i.binding = words[2]
                if i.binding != 'soap':
                    if len(words) < 5 or words[3] != ':':
                        fail(where, 'an HTTP interface names its operations after ":"')
                    for name in words[4:]:
                        if name not in soap_ops:
                            fail(where, 'no SOAP operation %s' % name)
                        i.operations.append(soap_ops[name])
                self.interfaces.append(i)
            elif text.startswith('        ') and self.interfaces and self.interfaces[-1].operations:
                self.interfaces[-1].operations[-1].params.append(type_field(where, words[0], words[1:], []))
            elif text.startswith('    ') and self.interfaces:
                if len(words) < 3 or words[1] != '->':
                    fail(where, 'expected "<operation> -> <answer>"')
                op = Operation(where, words[0], words[2:])
                self.interfaces[-1].operations.append(op)
                soap_ops[op.name] = op
            elif text.startswith('    ') and self.contracts:
                if len(words) >= 2 and words[1] == 'list':
                    if len(words) < 5:
                        fail(where, 'list field %s without array and item name' % words[0])
                    f = Field(where, words[0], words[2], words[5:], words[3], None if words[4] == '-' else words[4])
                elif len(words) >= 2:
                    f = Field(where, words[0], words[1], words[2:])
                else:
                    fail(where, 'field %s without a type' % words[0])
                for mark in f.marks:
                    if mark not in GENERIC_MARKS:
                        fail(where, 'unknown mark %s' % mark)
                self.contracts[-1].fields.append(f)
            else:
                fail(where, 'expected a unit, service, namespace, contract, field, interface, operation or parameter line')
        if not self.unit:
            fail(path, 'no unit line')
        self.by_name = {}
        for c in self.contracts:
            if c.name in self.by_name:
                fail(c.where, 'contract %s repeated' % c.name)
            self.by_name[c.name] = c
        self.resolve()

    def contract(self, where, name):
        if name not in self.by_name:
            fail(where, 'type %s does not resolve' % name)
        return self.by_name[name]

    def ns_expr(self, clr):
        """The C++ expression of a namespace: a literal, or the registration's argument."""
        return cstr(self.uri[clr]) if clr else 'ns'

    def add_array(self, where, name, item, twice=False):
        known = self.arrays.setdefault(name, [item, False])
        if known[0] is not item:
            fail(where, 'array %s already holds another item type' % name)
        known[1] = known[1] or twice

    def resolve(self):
        self.arrays = {}  # name -> [item contract, registered twice]
        uses = {}
        for c in self.contracts:
            if c.base:
                c.base_contract = self.contract(c.where, c.base)
            for f in c.fields:
                if f.type in GENERIC_SIMPLE and not f.is_list:
                    continue
                f.target = self.contract(f.where, f.type)
                if f.target.twice:
                    n = uses.get(f.target.name, 0)
                    uses[f.target.name] = n + 1
                    f.class_id = f.target.name + ('2' if n else '')
                else:
                    f.class_id = self.type_id(f.target)
                if f.is_list:
                    self.add_array(f.where, f.array, f.target)
        http_ops = {id(op) for i in self.interfaces if i.binding != 'soap' for op in i.operations}
        for i in self.interfaces:
            if i.binding != 'soap':
                continue
            for op in i.operations:
                answer = op.result
                if answer == ['none']:
                    op.answer = None
                elif answer[0] == 'list' and len(answer) == 3:
                    self.add_array(op.where, answer[2], self.contract(op.where, answer[1]), id(op) in http_ops)
                    op.answer = ('list', answer[2])
                elif len(answer) == 1:
                    op.answer = ('class', self.contract(op.where, answer[0]))
                else:
                    fail(op.where, 'expected an answer contract, "list <item> <array>" or "none"')
                for p in op.params:
                    if p.is_list or p.type not in GENERIC_PARAM:
                        p.target = self.contract(p.where, p.type)
                    if p.is_list:
                        self.add_array(p.where, p.array, p.target)

    def props(self, c):
        """(field, namespace it is qualified with or None for the class's own) of a contract, base fields first."""
        inherited = [(f, ns or c.base_contract.clr) for f, ns in self.props(c.base_contract)] if c.base else []
        return inherited + [(f, None) for f in c.fields]

    @staticmethod
    def type_id(c):
        """The identifier of a contract's type form: with "2" where an element form exists."""
        return c.name + '2' if c.element else c.name


def generic_type_ref(f):
    if f.is_list:
        return 'soap::TypeRef::arrayType(%s)' % cstr(f.array)
    if f.type in GENERIC_SIMPLE:
        return 'soap::TypeRef::simple(soap::XsKind::%s)' % GENERIC_SIMPLE[f.type]
    return 'soap::TypeRef::classType(%s)' % cstr(f.class_id)


def generic_result(st, op, http):
    """The answer's type: SOAP answers take the type forms ("2"), HTTP answers the element forms."""
    if op.answer is None:
        return 'std::nullopt'
    kind, what = op.answer
    if kind == 'list':
        return 'soap::TypeRef::arrayType(%s)' % cstr(what + ('2' if st.arrays[what][1] and not http else ''))
    return 'soap::TypeRef::classType(%s)' % cstr(what.name if http else ServiceTable.type_id(what))


def generic_param_ref(p, http):
    if http:
        return 'soap::TypeRef::simple(soap::XsKind::String)'
    if p.is_list:
        return 'soap::TypeRef::arrayType(%s)' % cstr(p.array)
    if p.type in GENERIC_PARAM:
        return 'soap::TypeRef::simple(soap::XsKind::%s)' % GENERIC_SIMPLE[p.type]
    return 'soap::TypeRef::classType(%s)' % cstr(ServiceTable.type_id(p.target))


def generic_registrations(st, i):
    """The interface's registrations, in the order the unit makes them."""
    regs = ['    r.registerInterface(declared%s(), %s, QStringLiteral("utf-8"));' % (
        i.name, cstr(st.service) if st.service else 'ns')]
    name = cstr(i.name)
    if i.binding != 'soap':
        return regs + ['    r.registerDefaultSOAPAction(%s, QString());' % name]
    if st.service:
        regs.append('    r.registerDefaultSOAPAction(%s, %s);' % (name, cstr(st.service + i.name + '/%operationName%')))
    else:
        regs.append('    r.registerDefaultSOAPAction(%s, ns + QStringLiteral("/%%operationName%%"));' % name)
    regs.append('    r.registerInvokeOptions(%s, soap::ioDocument);' % name)
    for op in i.operations:
        ret = cstr('[ReturnName="%sResult"]' % op.name)
        if not st.service:  # the Ravex service registers no parameter information
            regs.append('    r.registerMethodInfo(%s, %s, %s, 0);' % (name, cstr(op.name), ret))
            continue
        regs.append('    r.registerMethodInfo(%s, %s, %s, soap::ParamFlag::Optional | soap::ParamFlag::Nillable);' % (
            name, cstr(op.name), ret))
        for p in op.params:
            if p.is_list:
                attrs = '[Namespace="%s", ArrayItemName="%s"]' % (st.uri[p.target.clr], p.item_name)
            elif p.type in GENERIC_PARAM:
                continue
            else:
                attrs = '[Namespace="%s"]' % st.uri[p.target.clr]
            regs.append('    r.registerParamInfo(%s, %s, %s, %s, soap::ParamFlag::Nillable);' % (
                name, cstr(op.name), cstr(p.name), cstr(attrs)))
        if op.answer and op.answer[0] == 'class':
            regs.append('    r.registerParamInfo(%s, %s, %s, %s, soap::ParamFlag::Nillable);' % (
                name, cstr(op.name), cstr(op.name + 'Result'), cstr('[Namespace="%s"]' % st.uri[op.answer[1].clr])))
    return regs


def write_generic(st, out):
    ns_arg = '' if st.uri else 'const QString& ns'
    h = [HEADER_TOP, '#pragma once', '#include "platform/soap/SoapClient.h"', '', '#include <QDateTime>',
         '#include <QString>', '', '#include <memory>', '#include <vector>', '',
         '// The service\'s contracts are generic message objects (soap::Remotable, fields set and read',
         '// by name); a list parameter is given as its objects, or nullptr to send it nil.',
         'namespace %s {' % st.cppns.lower(), '',
         '// Registers the interfaces, then the classes and lists%s.' % ('' if st.uri else ', in the namespace given'),
         'void Registra(%s);' % ns_arg, '']
    s = [HEADER_TOP, '#include "integrations/soap/%s.h"' % st.cppns, '', '#include "integrations/soap/ServicosSoap.h"', '',
         '#include <stdexcept>', '#include <string>', '#include <utility>', '', 'namespace %s {' % st.cppns.lower(), '',
         'namespace {', '',
         '// A contract parameter, borrowed from the caller: the object must be of the contract named.',
         'soap::Value objeto(const soap::Remotable* o, const char* xmlName) {',
         '    if (!o) return {};',
         '    if (o->info().xmlName != QLatin1String(xmlName))',
         '        throw std::invalid_argument(std::string("SOAP parameter expects ") + xmlName);',
         '    return soap::Value::borrowed(o);', '}', '',
         '[[maybe_unused]] soap::Value lista(const std::vector<const soap::Remotable*>* list, const char* xmlName) {',
         '    if (!list) return {};',
         '    std::vector<soap::Value> items;',
         '    for (const soap::Remotable* o : *list) items.push_back(objeto(o, xmlName));',
         '    return soap::Value::array(std::move(items));', '}', '',
         '[[maybe_unused]] std::vector<std::unique_ptr<soap::Remotable>> objetos(soap::Value list) {',
         '    std::vector<std::unique_ptr<soap::Remotable>> result;',
         '    for (soap::Value& item : list.takeItems()) result.push_back(item.takeObject());',
         '    return result;', '}', '']
    regs = []
    for i in st.interfaces:
        http = i.binding != 'soap'
        s.append('soap::InterfaceInfo declared%s() {' % i.name)
        s.append('    soap::InterfaceInfo intf;')
        s.append('    intf.name = %s;' % cstr(i.name))
        if http:
            s.append('    intf.binding = soap::Binding::%s;' % ('HttpGet' if i.binding == 'get' else 'HttpPost'))
        s.append('    intf.operations = {')
        for op in i.operations:
            params = ['{%s, %s, %s}' % (cstr(p.name), generic_param_ref(p, http),
                                        'soap::ParamFlag::Secret' if p.name == 'Senha' else '0') for p in op.params]
            s.append('        {%s, {%s}, %s},' % (cstr(op.name), ', '.join(params), generic_result(st, op, http)))
        s.append('    };')
        s.append('    return intf;')
        s.append('}')
        s.append('')
        regs += generic_registrations(st, i)

        h += proxy_head(i.name)
        s.append('}  // namespace')
        s.append('')
        s.append('%s::%s(const QString& url, net::HttpOptions options)' % (i.name, i.name))
        s.append('    : client_((Registra%s(), soap::InvokableRegistry::instance().interfaceInfo(%s)), url,'
                 ' options) {}' % (st.unit, cstr(i.name)))
        s.append('')
        for op in i.operations:
            decls, values = [], []
            for p in op.params:
                if http:
                    decls.append('const QString& %s' % p.name)
                    values.append('soap::Value(%s)' % p.name)
                elif p.is_list:
                    decls.append('const std::vector<const soap::Remotable*>* %s' % p.name)
                    values.append('lista(%s, "%s")' % (p.name, p.target.name))
                elif p.type in GENERIC_PARAM:
                    decls.append('%s %s' % (GENERIC_PARAM[p.type][0], p.name))
                    values.append(GENERIC_PARAM[p.type][1] % p.name)
                else:
                    decls.append('const soap::Remotable* %s' % p.name)
                    values.append('objeto(%s, "%s")' % (p.name, p.target.name))
            result = ('void' if op.answer is None else 'std::vector<std::unique_ptr<soap::Remotable>>'
                      if op.answer[0] == 'list' else 'std::unique_ptr<soap::Remotable>')
            h.append('    %s %s(%s);' % (result, op.name, ', '.join(decls)))
            call = 'client_.invoke(%s, {%s})' % (cstr(op.name), ', '.join(values))
            s.append('%s %s::%s(%s) {' % (result, i.name, op.name, ', '.join(decls)))
            if op.answer is None:
                s.append('    %s;' % call)
            elif op.answer[0] == 'list':
                s.append('    return objetos(%s);' % call)
            else:
                s.append('    return %s.takeObject();' % call)
            s.append('}')
            s.append('')
        h.append('')
        h.append('private:')
        h.append('    soap::SoapClient client_;')
        h.append('};')
        h.append('')
        s.append('namespace {')
        s.append('')
    s.append('}  // namespace')
    s.append('')
    s.append('void Registra(%s) {' % ns_arg)
    s.append('    soap::InvokableRegistry& r = soap::InvokableRegistry::instance();')
    s += regs
    s.append('    soap::TypeRegistry& types = soap::TypeRegistry::instance();')
    arrays_done = set()
    for c in st.contracts:
        for f, _ in st.props(c):  # each list before the first class that uses it
            if f.is_list and f.array not in arrays_done:
                arrays_done.add(f.array)
                s += generic_array_registrations(st, f.array)
        props = []
        for f, ns in st.props(c):
            marks = ' | '.join(GENERIC_MARKS[m] for m in f.marks) or '0'
            item = cstr(f.item_name) if f.is_list and f.item_name else '{}'
            props.append('{%s, %s, %s, %s%s}' % (cstr(f.name), generic_type_ref(f), marks, item,
                                                 ', ' + st.ns_expr(ns) if ns else ''))
        forms = [(ServiceTable.type_id(c), c.name)] + ([(c.name, '')] if c.element else []) + \
            ([(c.name + '2', c.name)] if c.twice else [])
        for ident, xml in forms:
            s.append('    types.registerXSClass({%s, %s, %s, {%s}});' % (
                cstr(ident), st.ns_expr(c.clr), cstr(xml) if xml and xml != ident else '{}', ', '.join(props)))
    for name in st.arrays:
        if name not in arrays_done:
            s += generic_array_registrations(st, name)
    s.append('}')
    s.append('')
    s.append('}  // namespace %s' % st.cppns.lower())
    h.append('}  // namespace %s' % st.cppns.lower())
    out[st.cppns + '.h'] = '\n'.join(h) + '\n'
    out[st.cppns + '.cpp'] = '\n'.join(s) + '\n'


def generic_array_registrations(st, name):
    item, twice = st.arrays[name]
    return ['    types.registerXSInfo(soap::ArrayInfo{%s, %s, %s, soap::TypeRef::classType(%s)});' % (
        cstr(ident), st.ns_expr(item.clr), cstr(name) if ident != name else '{}', cstr(ServiceTable.type_id(item)))
        for ident in [name] + ([name + '2'] if twice else [])]


def generate(tables):
    cat = Catalogue(tables)
    out = {}
    write_forward(cat, out)
    for ns in cat.cpp_namespaces():
        write_namespace(cat, ns, out)
    write_registration(cat, out)
    write_services(cat, out)
    for table in ('ravex.txt', 'ismp.txt'):
        write_generic(ServiceTable(os.path.join(tables, table), cat.ns), out)
    return out


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    try:
        out = generate(argv[1])
    except TableError as e:
        sys.exit('error: %s' % e)
    if argv[2] == '--outputs':
        print(';'.join(sorted(out)))
        return
    os.makedirs(argv[2], exist_ok=True)
    for name, text in out.items():
        path = os.path.join(argv[2], name)
        old = None
        if os.path.exists(path):
            with open(path, encoding='utf-8') as f:
                old = f.read()
        if old != text:  # unchanged files keep their time stamp: nothing recompiles
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)


if __name__ == '__main__':
    main(sys.argv)
