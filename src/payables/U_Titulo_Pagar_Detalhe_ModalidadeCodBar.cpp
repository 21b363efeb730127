/*
 * Reads bar codes and typed lines by character position, counted from 1, and keeps nothing between
 * calls. DecompoeCodBarFEBRABAN refuses an overlong code first, takes the amount and due date,
 * then compares the general check digit before it completes the four blocks.
 * CodBarPossuiVencimento goes through the same VencimentoCodBarFEBRABAN, so both agree on what
 * counts as a due date. TipoCodBarPadrao stands apart: it reads the database instead of a code.
 */
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeCodBar.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_FuncoesTexto.h"
#include "platform/core/Abort.h"
#include "platform/db/Query.h"
#include "platform/widgets/Dialogs.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype TamanhoCodigoBarras = 44;

QString tr(const char* texto) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", texto); }

// Accepts just the characters 0 to 9, not digits of other scripts, and fails on empty text, so
// callers can convert what passes.
bool SoDigitos(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Characters from `posicao` (counted from 1) on, `tamanho` of them, as far as the text goes.
QString Trecho(const QString& texto, qsizetype posicao, qsizetype tamanho = -1) { return texto.mid(posicao - 1, tamanho); }

// A code starting 836 gives 10 and one starting 848 gives 11; a code too short to have a third
// character also gives 11.
int ModuloDoCodigo(const QString& codigo) {
    const QString tipoValor = Trecho(codigo, 3, 1);
    return tipoValor == u"6" || tipoValor == u"7" ? 10 : 11;
}

}  // namespace

QString LinhaDigitavelParaCodigoBarras(const QString& linha) {
    // The pieces add up to 3+1+1+14+5+10+10 = 44 characters; a short line yields a shorter code.
    return Trecho(linha, 1, 3) + Trecho(linha, 4, 1) + Trecho(linha, 33, 1) + Trecho(linha, 34, 14) + Trecho(linha, 5, 5) +
           Trecho(linha, 11, 10) + Trecho(linha, 22, 10);
}

QDate VencimentoCodBarFEBRABAN(const QString& codigo, const QDate& dataEmissao) {
    const QString livre = Trecho(codigo, Trecho(codigo, 2, 1) == u"6" ? 24 : 20);
    // A free field starting 20240315 becomes 15/03/2024.
    const QString texto = Trecho(livre, 7, 2) + u'/' + Trecho(livre, 5, 2) + u'/' + Trecho(livre, 1, 4);
    // A free field cut short fails the size test before any date is parsed.
    if (texto.size() != 10 || !SoDigitos(QString(texto).remove(u'/'))) return {};
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid() || (dataEmissao.isValid() && dataEmissao > data)) return {};
    return data;
}

TCodBarFEBRABAN DecompoeCodBarFEBRABAN(const QString& codigo, const QDate& dataEmissao) {
    TCodBarFEBRABAN r;
    if (codigo.size() > TamanhoCodigoBarras) {
        Dialogs::error(tr("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
        throw Abort();
    }
    r.codigoBarra = codigo;
    QString blocos[4] = {Trecho(codigo, 1, 11), Trecho(codigo, 12, 11), Trecho(codigo, 23, 11), Trecho(codigo, 34, 11)};
    const QString valor = Trecho(codigo, 5, 11);
    // The digits 00000012345 become 123.45.
    if (SoDigitos(valor)) r.Valor = Decimal::parse(valor).divide(Decimal::fromInt(100), 2);
    r.DataVencimento = VencimentoCodBarFEBRABAN(codigo, dataEmissao);

    const int modulo = ModuloDoCodigo(codigo);
    const QString geral = Trecho(codigo, 4, 1);
    const int informado = SoDigitos(geral) ? geral.toInt() : 0;
    // The digit is computed over the code without position 4, where it is itself stored.
    if (DigitoModulo(Trecho(codigo, 1, 3) + Trecho(codigo, 5), modulo) != informado) {
        Dialogs::error(tr("Atenção! Dígito Verificador não confere!"));
        throw Abort();
    }
    for (QString& bloco : blocos) bloco += QString::number(DigitoModulo(bloco, modulo));
    r.linhaDigitavelBloco1 = blocos[0];
    r.linhaDigitavelBloco2 = blocos[1];
    r.linhaDigitavelBloco3 = blocos[2];
    r.linhaDigitavelBloco4 = blocos[3];
    return r;
}

bool CodBarPossuiVencimento(const QString& codigo, const QDate& dataEmissao) {
    return codigo.size() == TamanhoCodigoBarras && VencimentoCodBarFEBRABAN(codigo, dataEmissao).isValid();
}

int TipoCodBarPadrao(int codigo_banco) {
    // With several default rows, the lowest ID_TIPO_CODBAR is taken.
    db::Query q(Data_Base(), {QStringLiteral("SELECT /*PRG #6018 */ ID_TIPO_CODBAR FROM ZORVE_FIN.TIPO_CODBAR"),
                              QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO AND CODIGO_BARRA_PADRAO = 1"),
                              QStringLiteral(" ORDER BY ID_TIPO_CODBAR")});
    q.paramByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(codigo_banco);
    q.open();
    return q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asInteger();
}
