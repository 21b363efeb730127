// Payment codes of the tax tabs of the modality window: the typed code resolved into the
// payment parameter it names (the key kept in the row, its description shown), the lookup
// of codes, and bank 409's GPS code and identification type picked from the constant list.
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QPushButton>

namespace {

// A Decimal is read through its text, other values through QVariant's own conversion, which gives
// 0 for what is not a number. CodigoPagamentoExit therefore treats a code that is not numeric like
// an empty one.
double numeroDoCampo(const db::Field& f) {
    const QVariant v = f.value();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toDouble();
    return v.toDouble();
}

// The edits of the payment code, their lookup button and exit.
struct EditCodigo {
    // Object names, resolved by Controle when LigaCodigosPagamento runs; a wrong name makes that
    // pair be skipped without a message.
    const char* edit;
    const char* botao;
};
const EditCodigo kEditsCodigo[] = {{"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento"},
                                   {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento"},
                                   {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob"},
                                   {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco"},
                                   {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau"}};

}  // namespace

// Names of the controls whose lookup this file builds (kept out of the unbuilt ones).
bool TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaConstruida(const QString& nome) {
    static const QStringList construidas = {QStringLiteral("btnBanrisulTributoCodPagamento"),
                                            QStringLiteral("btnSofisaTributoCodPagamento"),
                                            QStringLiteral("SpBCodigoPagamentoSicoob"), QStringLiteral("psqCodPagGPSUnb"),
                                            QStringLiteral("psqTipoDocUnb"), QStringLiteral("psqCodigoPagamentoBradesco"),
                                            QStringLiteral("psqCodigoPagamentoItau")};
    // Lookups of bank codes are answered by PesquisaDeBancoConstruida. A name that neither knows
    // is handed by the tab builders to TNaoConstruidos, so a lookup added here needs its name in
    // the list above.
    return construidas.contains(nome) || PesquisaDeBancoConstruida(nome);
}

// Every pair of the table shares one exit and one lookup, because these edits all stand for the
// same field, CODIGO_PARAMETRO_PAG_INSS. The GPS pairs get just the button here; their two clicks
// are connected separately since each picks a different column.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaCodigosPagamento() {
    for (const EditCodigo& c : kEditsCodigo) {
        auto* e = Controle<DBEdit>(QLatin1String(c.edit));
        auto* b = Controle<QPushButton>(QLatin1String(c.botao));
        if (!e || !b) continue;
        e->onExit = [this] { CodigoPagamentoExit(); };
        e->setLookupButton(b);
        // The lambda keeps the edit so that the shared lookup can put the focus back on the
        // control whose button was pressed.
        connect(b, &QPushButton::clicked, this, guard([this, e] { PesquisaCodigoPagamento(e); }));
    }
    const std::pair<const char*, const char*> gps[] = {{"dbeReceitaTributoUnb", "psqCodPagGPSUnb"},
                                                       {"dbeTipoDocumentoUnb", "psqTipoDocUnb"}};
    for (const auto& [edit, botao] : gps) {
        auto* e = Controle<DBEdit>(QLatin1String(edit));
        auto* b = Controle<QPushButton>(QLatin1String(botao));
        if (!e || !b) continue;
        e->setLookupButton(b);
    }
    connect(Controle<QPushButton>(QStringLiteral("psqCodPagGPSUnb")), &QPushButton::clicked, this,
            guard([this] { psqCodPagGPSUnbClick(); }));
    connect(Controle<QPushButton>(QStringLiteral("psqTipoDocUnb")), &QPushButton::clicked, this,
            guard([this] { psqTipoDocUnbClick(); }));
}

// The code typed (or picked): its parameter's key and description, or the message and both
// emptied when no parameter has it. Zero or nothing typed changes nothing; a failure of the
// database leaves the fields as they were.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoExit() {
    db::Field& codigo = Campo("CODIGO_PARAMETRO_PAG_INSS");
    // Returning here keeps the key and description already in the row, so clearing the code does
    // not clear them.
    if (codigo.isNull() || codigo.asString().trimmed().isEmpty() || numeroDoCampo(codigo) == 0) return;
    bool achou = false;
    QVariant id, descricao;
    try {
        db::Query q(Data_Base(), {QStringLiteral("SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO"),
                                  QStringLiteral("  FROM ZORVE_RH.PARAMETRO_PAGAMENTO_INSS"),
                                  QStringLiteral(" WHERE CODIGO = CAST(:CODIGO_PARAMETRO_PAG_INSS AS INTEGER)")});
        // A fraction is dropped before the search: 2100.7 looks for 2100.
        q.paramByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setValue(static_cast<qlonglong>(numeroDoCampo(codigo)));
        q.open();
        achou = !q.isEmpty();
        if (achou) {
            // The values are copied out of the query because it goes out of scope at the end of
            // the try block, before the row is written.
            id = q.field(0).value();
            descricao = q.field(1).value();
        }
    } catch (const std::exception&) {
        // No message and no change: a failed search must not be taken for a code that does not
        // exist, which would empty the key below.
        return;
    }
    if (achou) {
        Atribui("ID_PARAMETRO_PAGAMENTO_INSS", id);
        Atribui("DESCRICAO_PARAMETRO_PAG_INSS", descricao);
        return;
    }
    Dialogs::error(tr("Atenção!") + QStringLiteral(" \n") + tr("Código de Pagamento não localizado!"));
    // The typed code itself stays in its field; the key and description go, so the row cannot pair
    // this code with the key of an earlier one.
    Esvazia({"ID_PARAMETRO_PAGAMENTO_INSS", "DESCRICAO_PARAMETRO_PAG_INSS"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::edtBanrisulTributoCodPagamentoExit() { CodigoPagamentoExit(); }
void TF_Titulo_Pagar_Detalhe_Modalidade::edtSofisaTributoCodPagamentoExit() { CodigoPagamentoExit(); }
void TF_Titulo_Pagar_Detalhe_Modalidade::Edt_CodigoPagamentoSicoobExit() { CodigoPagamentoExit(); }

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaCodigoPagamento(QWidget* edit) {
    // The focus goes to the code's edit before the search window opens, not to the button that was
    // clicked.
    edit->setFocus();
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query().close();
    p->Query().sql().setLines({QStringLiteral("SELECT /*PRG #6018 */ codigo \"Código\", substr(descricao,1,250) \"Descrição\""),
                               QStringLiteral("  FROM ZORVE_RH.PARAMETRO_PAGAMENTO_INSS"),
                               QStringLiteral(" WHERE descricao Like :WordSearch"), QStringLiteral(" ORDER BY codigo")});
    // The search hands back column 1, the code. The key is not selected here; CodigoPagamentoExit
    // finds it from the code.
    p->ResultField = 1;
    p->WordSearch = true;
    const QVariant valor = p->Open();
    // A search closed without a choice, or a row not being edited, leaves everything as it was.
    if (valor.isNull() || !Editando()) return;
    Campo("CODIGO_PARAMETRO_PAG_INSS").setValue(static_cast<qlonglong>(valor.toDouble()));
    // The code was set by program, so its resolution is called here to bring the key and
    // description in line with it.
    CodigoPagamentoExit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::btnBanrisulTributoCodPagamentoClick() {
    PesquisaCodigoPagamento(Controle(QStringLiteral("edtBanrisulTributoCodPagamento")));
}
void TF_Titulo_Pagar_Detalhe_Modalidade::btnSofisaTributoCodPagamentoClick() {
    PesquisaCodigoPagamento(Controle(QStringLiteral("edtSofisaTributoCodPagamento")));
}
void TF_Titulo_Pagar_Detalhe_Modalidade::SpBCodigoPagamentoSicoobClick() {
    PesquisaCodigoPagamento(Controle(QStringLiteral("Edt_CodigoPagamentoSicoob")));
}

// The constant GPS list as the lookup's query: code, description and document type.
QVariant TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaGps(QWidget* edit, int coluna) {
    edit->setFocus();
    QStringList linhas;
    db::MemTable& t = SQL_TipoDocUnb;
    // Quotes are doubled because the texts go into the SQL itself: D'AGUA becomes 'D''AGUA'.
    auto literal = [](QString s) { return u'\'' + s.replace(u'\'', QStringLiteral("''")) + u'\''; };
    // The three texts are filled in by one arg call, which replaces the markers together; a
    // description containing %2 is thus kept as it is.
    for (t.first(); !t.eof(); t.next())
        linhas << QStringLiteral("(%1, %2, %3)").arg(literal(t.field(0).asString()), literal(t.field(1).asString()),
                                                     literal(t.field(2).asString()));
    // The walk leaves the table at its end, so the cursor is put back on the first row for its
    // other users.
    t.first();
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query().close();
    p->Query().sql().setLines({QStringLiteral("SELECT * FROM (VALUES %1) T(\"Código\", \"Descrição\", \"Tipo documento\")")
                                   .arg(linhas.join(QStringLiteral(", ")))});
    // Counted from 1 in the order of the VALUES list: 1 for the code, 3 for the document type. The
    // two callers differ in this number and in the field they fill.
    p->ResultField = coluna;
    p->WordSearch = false;
    const QVariant valor = p->Open();
    if (valor.isNull()) return {};
    return p->GetResults(coluna);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqCodPagGPSUnbClick() {
    const QVariant v = PesquisaGps(Controle(QStringLiteral("dbeReceitaTributoUnb")), 1);
    // A null result means nothing was chosen, and the field keeps its value.
    if (!v.isNull()) Atribui("CODIGO_RECEITA_TRIBUTO", v.toString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqTipoDocUnbClick() {
    const QVariant v = PesquisaGps(Controle(QStringLiteral("dbeTipoDocumentoUnb")), 3);
    if (!v.isNull()) Atribui("TIPO_DOCUMENTO", v.toString());
}
