/*
 * Hands most of its routines on to the framework's global ones of the same name, giving them
 * DBXConnection() where they need a connection. The leading :: is what makes each call reach the
 * global routine and not itself. The layout stamp runs its own statement, and the hexadecimal and
 * digit helpers work on their argument alone.
 */
#include "traceability/U_ZORVE7.h"

#include "framework/C_Global.h"
#include "traceability/U_Global_Library.h"

#include <cctype>
#include <stdexcept>

namespace U_ZORVE7 {

QVariant PesquisaValor(const QString& tabela, const QString& campo, const QString& chave, const QVariant& valor,
                       const QString& condicao) {
    const auto registro = ::PesquisaRegistro(tabela, campo, chave, valor, condicao, DBXConnection());
    if (!registro) return {};
    return registro->front().value().toString();
}

QVariant ValorConfiguracao(const QString& coluna) { return ::ValorConfiguracao(coluna, DBXConnection()); }

QVariant EmpresaAtual() { return ::EmpresaAtual(DBXConnection()); }

double ProximoSequencial(const QString& nome_sequencia) { return ::ProximoSequencial(nome_sequencia, DBXConnection()); }

QDateTime DataServidor() { return ::DataServidor(DBXConnection()); }

void LimpaClausulaIn(int chave) { ::LimpaClausulaIn(chave, DBXConnection()); }

void InsereClausulaIn(int chave, const QVariant& dados) {
    switch (dados.typeId()) {
    // The check goes by the variant's type, not its value, so even a small number held as qint64
    // is refused before the framework is called.
    case QMetaType::Bool: case QMetaType::Long: case QMetaType::LongLong: case QMetaType::ULong: case QMetaType::ULongLong:
        throw std::runtime_error("Tipo de dado inválido!");
    default:
        ::InsereClausulaIn(chave, dados, DBXConnection());
    }
}

void MarcaUsoLayout(double id_layout_exp) {
    // Seventeen significant digits carry a double through text unchanged; an id of 123 is sent as
    // "123".
    DBXConnection().execute(QStringLiteral("SELECT zorve_ven.pkg_layout_exp_setar_data_utilizacao($1)"),
                            {db::boundText(QByteArray::number(id_layout_exp, 'g', 17))});
}

QString HexParaTexto(const QByteArray& hexa) {
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < hexa.size(); i += 2) {
        if (!std::isxdigit(static_cast<unsigned char>(hexa[i])) || !std::isxdigit(static_cast<unsigned char>(hexa[i + 1]))) break;
        bytes.append(char(hexa.mid(i, 2).toInt(nullptr, 16)));
    }
    QString texto;
    // The second byte of a pair becomes the high half: "AC20" gives 0xAC | 0x20 << 8 = 0x20AC, the
    // euro sign.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        texto.append(QChar(char16_t(quint8(bytes[i]) | quint8(bytes[i + 1]) << 8)));
    return texto;
}

QString NomeEstacao() { return ::NomeEstacao(); }

bool PossuiNaoNumerico(const QString& texto) {
    // An empty text has nothing to refuse and gives false.
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return true;
    return false;
}

}  // namespace U_ZORVE7
