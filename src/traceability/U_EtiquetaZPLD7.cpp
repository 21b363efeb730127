/*
 * Turns a stored layout into ZPL labels on a printer port. ImprimeEtiquetaZPL only gathers a
 * query's parameters; ImprimeLayoutZPL does the work, choosing the template by the station's
 * resolution, checking and binding the parameters, then filling the template for each row and
 * sending it. A bad layout or parameter stops the print before the first label, while a failure at
 * a later row leaves the earlier labels already sent.
 */
#include "traceability/U_EtiquetaZPLD7.h"

#include "framework/C_Global.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/io/CodePage1252.h"
#include "platform/io/PrinterPort.h"
#include "traceability/U_Global_Library.h"
#include "traceability/U_ZORVE7.h"

#include <QCoreApplication>

#include <exception>
#include <optional>
#include <stdexcept>

// Each entry has its own allocation, so pointers given out by Get and GetParam survive the
// vector's growth. Repeated names are kept, and GetParam then finds the first.
int TParametrosEtiquetaList::Add(TParametrosEtiqueta valor) {
    itens_.push_back(std::make_unique<TParametrosEtiqueta>(std::move(valor)));
    return Count() - 1;
}

// An index out of range throws; a negative one becomes a huge size_t and throws as well.
PParametrosEtiqueta TParametrosEtiquetaList::Get(int index) const { return itens_.at(static_cast<size_t>(index)).get(); }

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString& ParamName) const {
    const QString nome = ParamName.toUpper();
    for (const auto& item : itens_)
        if (item->nome.toUpper() == nome) return item.get();
    return nullptr;
}

namespace U_EtiquetaZPLD7 {

namespace {

QString tr(const char* texto) { return QCoreApplication::translate("U_EtiquetaZPLD7", texto); }

[[noreturn]] void falha(const QString& mensagem) { throw std::runtime_error(mensagem.toStdString()); }

// "12" for 12, "12,5" for 12.5.
QString textoId(double idLayout) { return db::displayText(QVariant(idLayout)); }

// The station's printer resolution: "1" (203 dpi) when the station has no row.
QString Resolucao(const QString& estacao) {
    // The company comes from the database session, not from a parameter, so the session's company
    // must be set before printing.
    db::Query q(DBXConnection(), {QStringLiteral("select B.RESOLUCAO_IMPRESSORA_ZEBRA"),
                                  QStringLiteral("from zorve_pcp.parametro_balanca b"),
                                  QStringLiteral("where b.codigo_empresa = zorve.pkg_zorve_get_empresa()"),
                                  QStringLiteral("and b.estacao = :estacao")});
    q.paramByName(QStringLiteral("estacao")).setAsString(estacao);
    q.open();
    // Only a missing row gets the default. A row holding something other than 1, 2 or 3 is
    // returned as it is, and LeLayout refuses it.
    return q.isEmpty() ? QStringLiteral("1") : q.field(0).asString();
}

struct Layout {
    QString sql;
    QString modelo;
};

// The layout's query and the template of the resolution; refuses what cannot print.
Layout LeLayout(double idLayout, const QString& resolucao, const QString& estacao) {
    db::Query q(DBXConnection(), {QStringLiteral("SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi"),
                                  QStringLiteral("FROM ZORVE_VEN.LAYOUT_EXP L"),
                                  QStringLiteral("WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP"), QStringLiteral("AND L.NOVO_LAYOUT = 1")});
    q.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayout);
    q.open();
    const QString id = textoId(idLayout);
    if (q.isEmpty()) falha(tr("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(id));
    Layout layout{q.field(0).asString(), {}};
    if (layout.sql.trimmed().isEmpty())
        falha(tr("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.").arg(id));
    static const char* const kDpi[] = {"203 dpi", "300 dpi", "600 dpi"};
    // The number is both the field's position in the select above and, less one, the index in
    // kDpi: "2" reads LAYOUT_ETIQUETA_300dpi and names "300 dpi" in the error. Changing the order
    // of the selected columns would pick the wrong template.
    const int coluna = resolucao == QStringLiteral("1") ? 1 : resolucao == QStringLiteral("2") ? 2 : resolucao == QStringLiteral("3") ? 3 : 0;
    // A resolution the station's row cannot mean would print nothing and report success.
    if (coluna == 0)
        falha(tr("Resolução da impressora (%1) da estação %2 não prevista: informe 1 (203 dpi), 2 (300 dpi) ou 3 (600 dpi). "
                 "Por favor verifique.")
                  .arg(resolucao, estacao));
    layout.modelo = q.field(coluna).asString();
    if (layout.modelo.trimmed().isEmpty())
        falha(tr("O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.")
                  .arg(QString::fromLatin1(kDpi[coluna - 1]), id));
    return layout;
}

// Checks in one direction only: each parameter of the layout's SQL needs an entry, while entries
// that the SQL does not use are ignored.
void ConfereParametros(db::Query& etiqueta, const TParametrosEtiquetaList& parametros, double idLayout) {
    for (int i = 0; i < etiqueta.paramCount(); ++i) {
        const QString nome = etiqueta.param(i).name();
        if (!parametros.GetParam(nome))
            falha(tr("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão")
                      .arg(nome, textoId(idLayout)));
    }
}

void VinculaParametros(db::Query& etiqueta, const TParametrosEtiquetaList& parametros) {
    for (int i = 0; i < etiqueta.paramCount(); ++i) {
        db::Param& param = etiqueta.param(i);
        // Not null here, because ConfereParametros has already refused a name without an entry; it
        // must run first on the same SQL and list.
        const PParametrosEtiqueta entrada = parametros.GetParam(param.name());
        param.setValue(entrada->valor);
        param.setDataType(entrada->tipoDados);
    }
}

// Column by column, in order: a placeholder found as written is replaced in any case, and a
// value is inserted as it is (a later column's placeholder inside it is replaced in turn).
QString MontaEtiqueta(const QString& modelo, const db::Dataset& linha) {
    QString texto = modelo;
    for (int i = 0; i < linha.fieldCount(); ++i) {
        const db::Field& campo = linha.field(i);
        const QString nome = campo.fieldName().toUpper();
        const QString valor = campo.asString();
        const QString simples = QStringLiteral("<<") + nome + QStringLiteral(">>");
        // The test looks for the upper-case form only. For a column "peso" worth "12,5",
        // "<<PESO>>" becomes "12,5", and a "<<peso>>" in the same text is replaced along with it;
        // a template with only "<<peso>>" stays as it is.
        if (texto.contains(simples)) texto.replace(simples, valor, Qt::CaseInsensitive);
        // The plain pass above cannot touch this form, since "<<UNICODE PESO>>" does not contain
        // "<<PESO>>". Exactly one space is expected before the column name.
        const QString unicode = QStringLiteral("<<UNICODE ") + nome + QStringLiteral(">>");
        if (texto.contains(unicode)) texto.replace(unicode, U_ZORVE7::HexParaTexto(toCodePage1252(valor)), Qt::CaseInsensitive);
    }
    return texto;
}

}  // namespace

bool ImprimeEtiquetaZPL(db::Query& query, const QString& porta, double idLayout) {
    TParametrosEtiquetaList parametros;
    for (int i = 0; i < query.paramCount(); ++i) {
        const db::Param& param = query.param(i);
        // Name, value and type are copied into the list, so the caller's query is neither opened
        // nor changed.
        parametros.Add({param.name(), param.value(), param.dataType()});
    }
    return ImprimeLayoutZPL(parametros, porta, idLayout);
}

bool ImprimeLayoutZPL(const TParametrosEtiquetaList& parametros, const QString& porta, double idLayout) {
    const QString estacao = NomeEstacao();
    // Read outside the try: when the layout is missing or cannot print, the error leaves at once
    // and no use is stamped.
    const Layout layout = LeLayout(idLayout, Resolucao(estacao), estacao);
    std::exception_ptr erro;
    try {
        db::Query etiqueta(DBXConnection());
        etiqueta.sql().setText(layout.sql);
        ConfereParametros(etiqueta, parametros, idLayout);
        VinculaParametros(etiqueta, parametros);
        etiqueta.open();
        // The port is opened and closed again for each row. A query without rows sends nothing and
        // still counts as success.
        for (etiqueta.first(); !etiqueta.eof(); etiqueta.next()) EnviaTextoImpressora(MontaEtiqueta(layout.modelo, etiqueta), porta);
    } catch (...) {
        erro = std::current_exception();
    }
    // Stamped before the saved error is raised again, so a failed print also counts as use. An
    // error from the stamping itself would take the saved one's place.
    MarcaUsoLayout(idLayout);
    if (erro) std::rethrow_exception(erro);
    return true;
}

QString MensagemPorta(PrinterPortError::Stage etapa, const QString& porta) {
    switch (etapa) {
    case PrinterPortError::Stage::Assign: return tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta);
    case PrinterPortError::Stage::Open: return tr("Problemas ao abrir a porta %1 da impressora !").arg(porta);
    case PrinterPortError::Stage::Write: return tr("Problemas ao enviar dados para a impressora !");
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enumeration.
    case PrinterPortError::Stage::Close: break;
    }
    return tr("Problemas ao fechar a conexão com a impressora !");
}

void EnviaTextoImpressora(const QString& texto, const QString& porta) {
    // Returns before the port is touched, so a blank label cannot raise a port error.
    if (texto.trimmed().isEmpty()) return;
    try {
        PrinterPort impressora(porta);
        impressora.open();
        std::optional<PrinterPortError> erroEscrita;
        try {
            impressora.write(texto.toUtf8() + "\r\n");
        } catch (const PrinterPortError& e) {
            // Held back instead of leaving at once, so that the port is still closed after a
            // failed write.
            erroEscrita = e;
        }
        impressora.close();  // a failure to close replaces a failed write
        if (erroEscrita) throw *erroEscrita;
    } catch (const PrinterPortError& e) {
        // Only port errors are turned into the operator's message; other exceptions pass through
        // unchanged.
        falha(MensagemPorta(e.stage(), porta));
    }
}

QString NomeEstacao() {
    // The terminal client's name is read through a buffer of 15 characters: a longer one
    // is taken as no name.
    const QString nome = qEnvironmentVariable("ClientName").trimmed();
    // The two excluded names are compared exactly as written, before upper-casing. "pc01" gives
    // "PC01", while "pc1" is too short and the computer's name is used.
    if (nome.isEmpty() || nome.size() > 15 || nome == QStringLiteral("Console") || nome == QStringLiteral("MS Sans Serif") ||
        nome.size() < 4)
        return NomeComputador();
    return nome.toUpper();
}

// The qualifier is required: without it the function would call itself.
void MarcaUsoLayout(double idLayout) { U_ZORVE7::MarcaUsoLayout(idLayout); }

}  // namespace U_EtiquetaZPLD7
