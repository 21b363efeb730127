// The animal's labels: the identification label and the hide label, printed at confirmation,
// again for the last animal of the date ("Ultima Etiqueta") or for a typed sequence
// ("Segunda Via"). A layout with NOVO_LAYOUT 1 goes through the ZPL builder; any other is a
// line layout, printed here record by record, one line each, in the station's code page.
#include "traceability/U_PontoControleRastreabilidade1.h"

#include "framework/C_NumEdit.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/SqlText.h"
#include "platform/db/Values.h"
#include "platform/io/CodePage1252.h"
#include "platform/io/PrinterPort.h"
#include "platform/widgets/Dialogs.h"
#include "traceability/U_Aviso.h"
#include "traceability/U_EtiquetaZPLD7.h"
#include "traceability/U_PontoControleRastreabilidade1SelecionarEtiqueta.h"
#include "traceability/U_PontoControleRastreabilidade1Valores.h"
#include "traceability/U_ZORVE7.h"

#include <QCheckBox>
#include <QLabel>

#include <optional>

using namespace PontoControle;

namespace {

constexpr int kFonteAviso = 15;

// Ends by throwing, so control does not come back to the caller: SqlDoLayout relies on this and
// has no return after its notices.
void avisaEInterrompe(const QString& texto) {
    MostraAviso(texto, kFonteAviso, false);
    throw Abort();
}

// Rethrows the stored error only to learn its type. Abort is caught ahead of std::exception, so it
// gives an empty text whatever its base class; what() is read as UTF-8, matching the toStdString()
// used for printer errors in ImprimeLayoutLinha.
QString mensagemDe(const std::exception_ptr& erro) {
    try {
        std::rethrow_exception(erro);
    } catch (const Abort&) {
        return {};
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return {};
}

// A column's key: its name up to its first "_" (the data layer's suffix of a repeated name).
QString chaveDaColuna(const QString& nome) {
    // The printed query names its columns X plus the field's ORDEM_REGISTRO, so fields of equal
    // order come back as a repeated name: X3 and X3_1 both give X3, and ImprimeLayoutLinha joins
    // them in one line.
    const qsizetype sublinhado = nome.indexOf(u'_');
    return sublinhado < 0 ? nome : nome.left(sublinhado);
}

}  // namespace

// ---- reprints

// Which labels to reprint: the identification label, and the hide label only when asked in
// the dialog (shown when this point prints hide labels).
void TF_PontoControleRastreabilidade1::EscolheEtiquetas() {
    // These defaults stand when the point prints no hide labels; otherwise the check boxes replace
    // both, and both may end up false. The flags must outlive this call, since "Segunda Via"
    // prints only later, on Enter.
    vReimprimirEtiquetaCouro = false;
    vReimprimirEtiquetaIdentificacao = true;
    if (!igual(Parametros.imprimir_etiqueta_couro_p1, 1)) return;
    TF_PontoControleRastreabilidade1SelecionarEtiqueta dialogo(this);
    dialogo.exec();
    vReimprimirEtiquetaCouro = dialogo.chkEtiquetaCouro->isChecked();
    vReimprimirEtiquetaIdentificacao = dialogo.chkEtiquetaIdentificacao->isChecked();
}

void TF_PontoControleRastreabilidade1::B_SegundaViaClick() {
    EscolheEtiquetas();
    // Nothing is printed here: the panel only takes the sequence, and Enter reaches
    // ReimprimeSequencia through FormKeyDown. With no label chosen, or an identification method
    // other than "E", the panel is not shown.
    if (!(vReimprimirEtiquetaIdentificacao || vReimprimirEtiquetaCouro) || !igual(Parametros.metodoIdentificaAnimalAbate, "E"))
        return;
    pnlReimpressao->setVisible(true);
    QPalette azul = edtSeqReimpressao->palette();
    azul.setColor(QPalette::Text, Qt::blue);
    edtSeqReimpressao->setPalette(azul);
    edtSeqReimpressao->setFocus();
}

void TF_PontoControleRastreabilidade1::B_UltimaEtiquetaClick() {
    EscolheEtiquetas();
    const bool couro = vReimprimirEtiquetaCouro;
    if (vReimprimirEtiquetaIdentificacao && igual(Parametros.metodoIdentificaAnimalAbate, "E")) {
        ultimaEtiqueta = true;
        ImprimeEtiquetaIdentificacao();
    }
    if (couro) {
        vReimprimirEtiquetaCouro = true;
        // Set again because ImprimeEtiquetaIdentificacao clears ultimaEtiqueta when it ends;
        // without it the hide label would be made for the animal just recorded and not for the
        // last one of the date.
        ultimaEtiqueta = true;
        ImprimeEtiquetaCouro();
    }
}

// Enter on the reprint field: the typed sequence's labels. Both labels read the sequence
// typed, though the first clears the field when it ends.
void TF_PontoControleRastreabilidade1::ReimprimeSequencia() {
    const Decimal numero = edtSeqReimpressao->value();
    if (numero.toDouble() <= 0) {
        EncerraSegundaVia();
        return;
    }
    // Held apart from the field because EncerraSegundaVia empties the field as the first label
    // ends. With 120 typed, SequenciaSegundaVia still answers 120 for the hide label.
    sequenciaSegundaVia_ = numero.toDouble();
    const bool couro = vReimprimirEtiquetaCouro;
    try {
        segundaVia = true;
        if (vReimprimirEtiquetaIdentificacao) ImprimeEtiquetaIdentificacao();
        segundaVia = true;
        vReimprimirEtiquetaCouro = couro;
        // Called even when the hide label was not asked for: the method then leaves at its first
        // test, and its closing step still lowers segundaVia, raised again just above.
        ImprimeEtiquetaCouro();
    } catch (...) {
        // An error must not leave the held number behind, since SequenciaSegundaVia prefers it to
        // the field.
        sequenciaSegundaVia_.reset();
        throw;
    }
    sequenciaSegundaVia_.reset();
}

void TF_PontoControleRastreabilidade1::EncerraSegundaVia() {
    edtSeqReimpressao->clear();
    pnlReimpressao->setVisible(false);
}

double TF_PontoControleRastreabilidade1::SequenciaSegundaVia() const {
    return sequenciaSegundaVia_ ? *sequenciaSegundaVia_ : edtSeqReimpressao->value().toDouble();
}

// The animal of the reprinted sequence on the day; false (told) when there is none.
bool TF_PontoControleRastreabilidade1::AbreSegundaVia() {
    // Closed first so that the next open runs with the new parameters. On success Q_SegundaVia
    // stays open: the label methods read the animal's columns from it, and
    // VinculaParametrosEtiqueta binds from it.
    Q_SegundaVia.close();
    Q_SegundaVia.paramByName(QStringLiteral("data_abate")).setAsDate(DataAbate());
    Q_SegundaVia.paramByName(QStringLiteral("sequencia_abate")).setAsFloat(SequenciaSegundaVia());
    Q_SegundaVia.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(Parametros.defaultCompany.toDouble());
    Q_SegundaVia.open();
    if (!Q_SegundaVia.isEmpty()) return true;
    Dialogs::information(tr("Etiqueta não encontrada"));
    return false;
}

// ---- the two labels

// Any failure of a label: the failure lines, then the error goes on to the caller (at
// confirmation the caller's rollback undoes the record).
void TF_PontoControleRastreabilidade1::FalhaEtiqueta(const std::exception_ptr& erro) {
    Mensagem(tr("Atenção! Falha na Impressão da Etiqueta! Sequência: ") + RegistroAbate.sequenciaAbate.toString(), Qt::red);
    // After a notice from avisaEInterrompe the error is an Abort, mensagemDe gives an empty text
    // and this line carries the prefix only.
    MensagemTecnica(tr("Mensagem Técnica: ") + mensagemDe(erro), Qt::red, 9);
    std::rethrow_exception(erro);
}

// Gets the layout's text through three gates, each ending in a notice and an Abort: a null id, a
// layout marked inactive in the parameters, and a blank SQL. The text returned is therefore not
// blank. The couro argument only chooses which parameter field the notice names.
QString TF_PontoControleRastreabilidade1::SqlDoLayout(const QVariant& idLayout, const QVariant& ativo, bool couro) {
    const QString id = idLayout.isNull() ? QString() : QString::number(idLayout.toLongLong());
    if (id.isEmpty()) {
        if (couro)
            avisaEInterrompe(tr("É necessário informar o layout a ser impresso no programa \"Parâmetros Compra de Gado\" - Aba "
                                "\"Abate\" - \"Rastreabilidade\" - \"Ponto de Controle\" - Campo \"Layout\" em \"Imprimir "
                                "Etiqueta Rastreabilidade Couro "));
        avisaEInterrompe(tr("É necessário informar o layout a ser impresso no programa \"Parâmetros Compra de Gado\" - Aba "
                            "\"Abate\" - \"Rastreabilidade\" - \"Ponto de Controle\" - Campo \"Layout Etiqueta Identificação!"));
    }
    if (igual(ativo, 0))
        avisaEInterrompe(tr("O Layout (%1) parametrizado nos Parâmetros de Compra Gado, encontrasse \"Inativo\", alterar o Layout "
                            "no cadastro de Parâmetros de Compra Gado!")
                             .arg(id));
    const QString sql = U_ZORVE7::PesquisaValor(QStringLiteral("ZORVE_VEN.LAYOUT_EXP"), QStringLiteral("SQL"),
                                                QStringLiteral("ID_LAYOUT_EXP"), idLayout.toLongLong(), QStringLiteral("ATIVO = 1"))
                            .toString();
    if (sql.trimmed().isEmpty()) {
        if (couro)
            avisaEInterrompe(tr("É necessário informar o SQL para o Layout %1, informado em: \"Parâmetros Compra de Gado\" - Aba "
                                "\"Abate\" - \"Rastreabilidade\" - \"Ponto de Controle\" - Campo \"Layout\" em \"Imprimir "
                                "Etiqueta Rastreabilidade Couro!")
                                 .arg(id));
        avisaEInterrompe(tr("É necessário informar o SQL para o Layout %1, informado em: \"Parâmetros Compra de Gado\" - Aba "
                            "\"Abate\" - \"Rastreabilidade\" - \"Ponto de Controle\" - Campo \"Layout Etiqueta Identificação!")
                             .arg(id));
    }
    return sql;
}

// The values a layout query may ask for, each bound only when the query declares it: the
// animal just recorded, or the reprinted one.
void TF_PontoControleRastreabilidade1::VinculaParametrosEtiqueta(db::Query& q, const db::Query* reimpressao) {
    // Three cases: a null reimpressao means the animal just recorded; one with a row gives that
    // row's values; one without rows gives 0 and an empty text, so a reprint that found no animal
    // does not fall back on RegistroAbate.
    const bool temLinha = reimpressao && !reimpressao->isEmpty();
    if (db::Param* p = q.findParam(QStringLiteral("ID_REGISTRO_ABATE"))) {
        if (reimpressao) p->setAsFloat(temLinha ? reimpressao->fieldByName(QStringLiteral("ID_REGISTRO_ABATE")).asFloat() : 0);
        else p->setAsFloat(RegistroAbate.idRegistroAbate.toDouble());
    }
    if (db::Param* p = q.findParam(QStringLiteral("CRACHA"))) {
        if (reimpressao) p->setAsString(temLinha ? reimpressao->fieldByName(QStringLiteral("CRACHA")).asString() : QString());
        else p->setAsString(RegistroAbate.numeroCracha.toString());
    }
    if (db::Param* p = q.findParam(QStringLiteral("DATA_ABATE"))) p->setAsDateTime(QDateTime(DataAbate(), QTime(0, 0)));
    if (db::Param* p = q.findParam(QStringLiteral("EMPRESA"))) p->setAsFloat(Parametros.defaultCompany.toDouble());
}

void TF_PontoControleRastreabilidade1::ImprimeLayout(const QString& sql, const db::Query* reimpressao, int novoLayout,
                                                     const QString& porta, double idLayout) {
    Q_SQL.close();
    // The text is set before the binding because findParam looks for the parameters that text
    // declares. The line path receives the text once more, as it wraps it in a second query.
    Q_SQL.sql().setText(sql);
    VinculaParametrosEtiqueta(Q_SQL, reimpressao);
    if (novoLayout == 1) U_EtiquetaZPLD7::ImprimeEtiquetaZPL(Q_SQL, porta, idLayout);
    else ImprimeLayoutLinha(sql, reimpressao, porta, idLayout);
}

// Chooses the animal from the flags: neither set means the one just recorded, ultimaEtiqueta the
// last of the date, and segundaVia the typed one, which wins if both are set because it is
// assigned last.
void TF_PontoControleRastreabilidade1::ImprimeEtiquetaIdentificacao() {
    const bool segunda = segundaVia;
    // Lowers the one-shot flags on each way out, so that a later confirmation is not taken for a
    // reprint. The panel is put away only when a typed sequence was being reprinted.
    const auto encerra = [this, segunda] {
        if (segunda) EncerraSegundaVia();
        segundaVia = false;
        ultimaEtiqueta = false;
        vReimprimirEtiquetaIdentificacao = false;
    };
    try {
        const db::Query* reimpressao = nullptr;
        if (ultimaEtiqueta) {
            Q_UltimaEtiqueta.close();
            Q_UltimaEtiqueta.paramByName(QStringLiteral("data_abate")).setAsDate(DataAbate());
            Q_UltimaEtiqueta.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(Parametros.defaultCompany.toDouble());
            Q_UltimaEtiqueta.open();
            reimpressao = &Q_UltimaEtiqueta;
        }
        if (segunda) {
            if (!AbreSegundaVia()) {
                encerra();
                return;
            }
            reimpressao = &Q_SegundaVia;
        }
        const QString sql = SqlDoLayout(Parametros.idLayoutEtqIdentificaAbate, Parametros.layout_etiqueta_ativo, false);
        ImprimeLayout(sql, reimpressao, Parametros.novo_layout.toInt(), Parametros.portaImpressora,
                      Parametros.idLayoutEtqIdentificaAbate.toDouble());
    } catch (...) {
        // Has to come before FalhaEtiqueta, which rethrows the error and does not return.
        encerra();
        FalhaEtiqueta(std::current_exception());
    }
    encerra();
}

void TF_PontoControleRastreabilidade1::ImprimeEtiquetaCouro() {
    const bool segunda = segundaVia;
    const bool reimpressao = segunda || ultimaEtiqueta;
    const auto encerra = [this, segunda] {
        if (segunda) EncerraSegundaVia();
        segundaVia = false;
        ultimaEtiqueta = false;
        vReimprimirEtiquetaCouro = false;
    };
    // At confirmation the request flag is not looked at; in a reprint it must be set. This way out
    // is silent but still goes through encerra, so the flags do not carry over to the next animal.
    if (Parametros.imprimir_etiqueta_couro_p1.toInt() == 0 || (reimpressao && !vReimprimirEtiquetaCouro) ||
        RegistroAbate.ImprimirEtiquetaCouro == 0) {
        encerra();
        return;
    }
    try {
        const db::Query* animal = nullptr;
        if (ultimaEtiqueta && !segunda) {
            Q_UltimaEtiqueta.close();
            Q_UltimaEtiqueta.paramByName(QStringLiteral("data_abate")).setAsDate(DataAbate());
            Q_UltimaEtiqueta.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(Parametros.defaultCompany.toDouble());
            Q_UltimaEtiqueta.open();
            // Tested before the row's imprimir_etiqueta_couro is read below. Having no animal ends
            // in a notice and a normal return, so the caller sees no error.
            if (Q_UltimaEtiqueta.isEmpty()) {
                MostraAviso(tr("Atenção! Nenhum Animal localizado para esta Data de Abate %1!")
                                .arg(DataAbate().toString(QStringLiteral("dd/MM/yyyy"))),
                            kFonteAviso, false);
                encerra();
                return;
            }
            if (Q_UltimaEtiqueta.fieldByName(QStringLiteral("imprimir_etiqueta_couro")).asInteger() == 0) {
                MostraAviso(tr("Atenção! Animal sequência %1 não pertence a um Lote com Impressão de Etiqueta do Couro Ativa!")
                                .arg(Q_UltimaEtiqueta.fieldByName(QStringLiteral("sequencia_abate")).asString()),
                            kFonteAviso, false);
                encerra();
                return;
            }
            animal = &Q_UltimaEtiqueta;
        }
        if (segunda) {
            if (!AbreSegundaVia()) {
                encerra();
                return;
            }
            if (Q_SegundaVia.fieldByName(QStringLiteral("imprimir_etiqueta_couro")).asInteger() == 0) {
                MostraAviso(tr("Atenção! Animal sequência %1 não pertence a um Lote com Impressão de Etiqueta do Couro Ativa!")
                                .arg(db::displayText(QVariant(SequenciaSegundaVia()))),
                            kFonteAviso, false);
                encerra();
                return;
            }
            animal = &Q_SegundaVia;
        }
        const QString sql = SqlDoLayout(Parametros.layout_etiqueta_couro, Parametros.layout_etiqueta_couro_ativo, true);
        ImprimeLayout(sql, animal, Parametros.novo_layout_etiqueta_couro.toInt(), Parametros.portaImpressoraCouro,
                      Parametros.layout_etiqueta_couro.toDouble());
    } catch (...) {
        encerra();
        FalhaEtiqueta(std::current_exception());
    }
    encerra();
}

// ---- the line printer

// One field of a line layout as a column of the printed query, after the list so far; a
// variable field whose column is of no printable kind gives none. Identifiers and texts
// are quoted; widths and orders are the numbers' own text.
QString TF_PontoControleRastreabilidade1::AdicionaColunaLinha(const QString& lista, const db::Query& campo,
                                                              const db::Query& layout) {
    const QString tipo = campo.fieldByName(QStringLiteral("TIPO")).asString();
    const QString conteudo = campo.fieldByName(QStringLiteral("CONTEUDO")).asString();
    const QString formato = campo.fieldByName(QStringLiteral("FORMATO")).asString();
    const QString tamanho = QString::number(campo.fieldByName(QStringLiteral("TAMANHO")).asInteger());
    const QString apelido = QStringLiteral(" AS X") + QString::number(campo.fieldByName(QStringLiteral("ORDEM_REGISTRO")).asInteger());
    QString coluna;
    if (tipo != QLatin1String("V")) {
        // RPAD cuts as well as pads, so each piece takes a fixed width. The fixed text ABC with
        // TAMANHO 5 and ORDEM_REGISTRO 3 gives RPAD('ABC', 5) AS X3, that is ABC and two blanks.
        coluna = QStringLiteral("RPAD(") + db::quotedLiteral(conteudo) + QStringLiteral(", ") + tamanho + u')' + apelido;
    } else {
        const QString nome = db::quotedIdentifier(conteudo);
        // The kind comes from the layout query's own result, so that query must be open by now and
        // CONTEUDO must name one of its columns.
        switch (layout.fieldByName(conteudo).dataType()) {
        // 1,234.50 comes out as 1.234,50: TRANSLATE swaps both marks in one pass, which two
        // successive replacements would not do. TRIM drops the leading blank TO_CHAR leaves for
        // the sign, and works inside RPAD so that it does not remove the padding.
        case db::FieldType::Integer:
        case db::FieldType::Float:
        case db::FieldType::Decimal:
            // The server's own separators swapped: decimal comma, thousands dot.
            coluna = QStringLiteral("RPAD(TRIM(TRANSLATE(TO_CHAR(") + nome + QStringLiteral(", ") + db::quotedLiteral(formato) +
                     QStringLiteral("), ',.', '.,')), ") + tamanho + u')' + apelido;
            break;
        case db::FieldType::DateTime:
        case db::FieldType::Date:
            coluna = QStringLiteral("RPAD(TO_CHAR(") + nome + QStringLiteral(" , ") + db::quotedLiteral(formato) + QStringLiteral("), ") +
                     tamanho + u')' + apelido;
            break;
        case db::FieldType::String:
            coluna = QStringLiteral("RPAD(") + nome + QStringLiteral(", ") + tamanho + u')' + apelido;
            break;
        default:
            // The list goes back untouched, so after a skipped first field the next printable one
            // still opens with SELECT.
            return lista;
        }
    }
    return lista.isEmpty() ? QStringLiteral("SELECT ") + coluna : lista + QStringLiteral(", ") + coluna;
}

// Opens Q_SQL twice: first the layout query as it stands, for its column types, then a query
// wrapped around it that formats and pads each field. The rows are gathered into one block of
// bytes before the port is opened, so a query that fails sends nothing to the printer.
void TF_PontoControleRastreabilidade1::ImprimeLayoutLinha(const QString& sql, const db::Query* reimpressao, const QString& porta,
                                                          double idLayout) {
    std::exception_ptr erro;
    try {
        Q_SQL.open();  // the layout query's column types
        Q_Campos.close();
        Q_Campos.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setAsInteger(static_cast<qint64>(idLayout));
        Q_Campos.open();
        QString lista;
        for (Q_Campos.first(); !Q_Campos.eof(); Q_Campos.next()) lista = AdicionaColunaLinha(lista, Q_Campos, Q_SQL);
        Q_SQL.close();
        // The line break before the closing parenthesis keeps a layout text that ends in a "--"
        // comment from swallowing it. With no printable field the query still has one column,
        // LINHA, so it can run.
        Q_SQL.sql().setText(lista.isEmpty() ? QStringLiteral("SELECT NULL LINHA FROM (") + sql + QStringLiteral("\n) LAYOUT")
                                            : lista + QStringLiteral("   FROM (") + sql + QStringLiteral("\n) LAYOUT"));
        VinculaParametrosEtiqueta(Q_SQL, reimpressao);
        Q_SQL.open();

        // Each layout record's pieces share their column's key: one line per record, per row.
        QByteArray documento;
        // Trimming the joined line drops the padding of its last piece, and leading blanks too;
        // the padding between pieces stays and keeps them aligned.
        const auto escreve = [&documento](const QString& linha) { documento += toCodePage1252(linha.trimmed()) + "\r\n"; };
        for (Q_SQL.first(); !Q_SQL.eof(); Q_SQL.next()) {
            if (Q_SQL.fieldCount() == 0) continue;
            QString linha;
            QString chave = chaveDaColuna(Q_SQL.field(0).fieldName());
            for (int i = 0; i < Q_SQL.fieldCount(); ++i) {
                const db::Field& coluna = Q_SQL.field(i);
                const QString chaveColuna = chaveDaColuna(coluna.fieldName());
                // Only neighbouring columns are joined. X1, X1_1, X2 put the first two on one line
                // and start the next with X2. A line is written when the key changes, so the last
                // one is written after the loop.
                if (chaveColuna != chave) {
                    escreve(linha);
                    linha = coluna.asString();
                } else {
                    linha += coluna.asString();
                }
                chave = chaveColuna;
            }
            escreve(linha);
        }

        try {
            PrinterPort impressora(porta);
            impressora.open();
            // A failed write is kept so that the port is closed before the error goes on. If
            // close() fails too, its error is the one reported.
            std::optional<PrinterPortError> erroEscrita;
            try {
                if (!documento.isEmpty()) impressora.write(documento);
            } catch (const PrinterPortError& e) {
                erroEscrita = e;
            }
            impressora.close();
            if (erroEscrita) throw *erroEscrita;
        } catch (const PrinterPortError& e) {
            throw std::runtime_error(U_EtiquetaZPLD7::MensagemPorta(e.stage(), porta).toStdString());
        }
    } catch (...) {
        erro = std::current_exception();
    }
    // Runs after a failed print too, which is why the error is held in erro. It then goes on to
    // the label method, which lowers the flags and calls FalhaEtiqueta.
    U_EtiquetaZPLD7::MarcaUsoLayout(idLayout);
    if (erro) std::rethrow_exception(erro);
}
