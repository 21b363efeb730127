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
        seen_uris = {}
        for where, text in lines_of(path):
            words = text.split()
            if words[0] == 'arrays' and len(words) == 2:
                self.arrays = words[1]
                uri = words[1]
            elif words[0] == 'namespace' and len(words) == 3:
                if words[1] in self.uri:
                    fail(where, 'namespace %s listed twice' % words[1])
                self.uri[words[1]] = words[2]
                uri = words[2]
            else:
                fail(where, 'expected "namespace <CLR name> <URI>" or "arrays <URI>"')
            if uri in seen_uris:
                fail(where, 'URI %s already written at %s' % (uri, seen_uris[uri]))
            seen_uris[uri] = where
        if not self.arrays:
            fail(path, 'no arrays namespace')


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


# ------------------------------------------------------------------ model

class Catalogue:
    def __init__(self, tables):
        self.ns = Namespaces(os.path.join(tables, 'namespaces.txt'))
        self.enums = read_enums(os.path.join(tables, 'enumerations.txt'), self.ns)
        self.contracts = read_contracts(os.path.join(tables, 'contracts.txt'), self.ns)
        self.check_names()
        self.resolve()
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
    s += ['', '#include <mutex>', '', 'namespace cargas {', '']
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


def generate(tables):
    cat = Catalogue(tables)
    out = {}
    write_forward(cat, out)
    for ns in cat.cpp_namespaces():
        write_namespace(cat, ns, out)
    write_registration(cat, out)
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
