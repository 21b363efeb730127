// The modality window's remaining options: the supplier account or PIX key written back into
// the supplier registry, the FGTS boxes, the payee name's exit, the clear buttons of the
// collection bar codes and the payment codes of banks 237 CNAB 240 and 341.
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_DataModule_Library.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

double numeroDe(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toDouble();
    return v.toDouble();
}

QString L(const char* nome) { return QLatin1String(nome); }

// The FGTS boxes of the accounts-and-taxes pages of banks 41, 637 and 756.
const std::pair<const char*, const char*> kFgtsDaLista[] = {{"tabBanrisulContasTributosComCodigoBarras", "cxDBCheckBox2"},
                                                            {"tabSofisaContasTributosComCodigoBarras", "cxDBCheckBox1"},
                                                            {"TbSContasTributosComCodigoBarrasSicoob", "CkBPgtoFGTSSicoob"}};

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaFornecedor() {
    db::DataSource* ds = &titulo_->DS_Titulo_Modalidade;
    connect(B_AtualizaCadForn, &QPushButton::clicked, this, guard([this] { B_AtualizaCadFornClick(); }));

    for (const auto& [pagina, nome] : kFgtsDaLista) {
        QWidget* p = Controle(L(pagina));
        if (!p) continue;
        auto* c = new DBCheckBox(p);
        c->setObjectName(L(nome));
        c->setText(tr("Pagamento FGTS"));
        c->bind(ds, QStringLiteral("PAGAMENTO_FGTS"));
        c->setValues(QStringLiteral("1"), QStringLiteral("0"));
        auto* v = static_cast<QBoxLayout*>(p->layout());
        v->insertWidget(v->count() - 1, c);
        Registra(c);
    }
    // The box writes the row as it is clicked; the screen follows.
    for (const char* nome : {"ckPagFGTSBB", "ckPagFGTSReal", "cxDBCheckBox2", "cxDBCheckBox1", "CkBPgtoFGTSSicoob"})
        if (auto* c = Controle<DBCheckBox>(L(nome)))
            connect(c, &QCheckBox::clicked, this, guard([this] { CkBPgtoFGTSSicoobPropertiesChange(); }));

    for (const char* nome : {"dbeFavorecidoBanrisul", "dbeFavorecidoSafra", "dbeFavorecidoSofisa"})
        if (auto* e = Controle<DBEdit>(L(nome))) e->onExit = [this] { DBEdit32Exit(); };

    // The clear buttons of the collection bar codes.
    const std::pair<const char*, const char*> limpa[] = {{"edtCodBarraSantanderCtaTriComCodigoBarra", "SpeedButton24"},
                                                         {"edtCodBarraBradescoCtaTriComCodigoBarra", "SpeedButton27"}};
    for (const auto& [edit, botao] : limpa) {
        auto* e = Controle<QLineEdit>(L(edit));
        if (!e) continue;
        auto* b = new QPushButton(tr("Limpar"), e->parentWidget());
        b->setObjectName(L(botao));
        auto* h = static_cast<QBoxLayout*>(e->parentWidget()->layout());
        h->insertWidget(h->indexOf(e) + 1, b);
        Registra(b);
        const QString nomeEdit = L(edit);
        connect(b, &QPushButton::clicked, this, guard([this, nomeEdit] { LimpaCodBarTributos(nomeEdit.toLatin1().constData()); }));
    }
}

// ---- the supplier registry ----------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick() {
    if (!MainTable || !MainTable->active()) return;
    if (Dialogs::confirm(tr("Confirma a atualização dos dados referente \n a banco, agência e conta-corrente no cadastro do "
                            "fornecedor?"),
                         {}, Dialogs::YesNo) != Dialogs::Button::Yes)
        return;
    const int banco = static_cast<int>(numeroDe(Campo("CODIGO_BANCO_MODALIDADE").value()));
    const QString forma = Texto("MODALIDADE_PAGAMENTO");
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) && (forma == u"45" || forma == u"47");
    try {
        // The window's update right, checked again here (the database checks it too).
        if (NO_Update) throw Abort();
        if (pix) AtualizaChavePixFornecedor();
        else AtualizaContaFornecedor();
    } catch (const std::exception&) {
        Dialogs::warning(tr("Não foi possível atualizar os dados no cad. do forncedor!"));
        throw Abort();
    }
}

// The modality's supplier account into the title supplier's registry row. The database
// refuses a user without the right, an empty bank, branch or account, a branch or account
// with other than digits, and a supplier without a registry row; numbers are kept as typed.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor() {
    db::Query q(Data_Base(),
                {QStringLiteral("SELECT /*PRG #6018 */ zorve_mat.fornecedor_atualiza_conta(CAST(:fornecedor AS numeric),"),
                 QStringLiteral("       CAST(:banco AS numeric), CAST(:agencia AS varchar), CAST(:digito_agencia AS varchar),"),
                 QStringLiteral("       CAST(:conta AS varchar), CAST(:digito_conta AS varchar))")});
    q.paramByName(QStringLiteral("fornecedor")).setValue(Titulo("CODIGO_FORNECEDOR"));
    q.paramByName(QStringLiteral("banco")).setValue(Campo("CODIGO_BANCO_FORNECEDOR").value());
    q.paramByName(QStringLiteral("agencia")).setAsString(Texto("CODIGO_AGENCIA_FORNECEDOR"));
    q.paramByName(QStringLiteral("digito_agencia")).setAsString(Texto("DIGITO_AGENCIA_FORNECEDOR"));
    q.paramByName(QStringLiteral("conta")).setAsString(Texto("CONTA_CORRENTE_FORNECEDOR"));
    q.paramByName(QStringLiteral("digito_conta")).setAsString(Texto("DIGITO_CONTA_FORNECEDOR"));
    q.database()->runCommitted([&q] { q.execSql(); });
    Dialogs::warning(tr("Dados atualizados!"));
}

// The PIX key, after the key check of its type (upper case), into the registry row.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaChavePixFornecedor() {
    const QString tipo = Texto("TIPO_CHAVE").trimmed();
    ChecaChavePix(tipo.isEmpty() ? -1 : tipo.toInt() - 1);
    db::Query q(Data_Base(), {QStringLiteral("SELECT /*PRG #6018 */ zorve_mat.fornecedor_atualiza_pix(CAST(:fornecedor AS numeric),"),
                              QStringLiteral("       CAST(:tipo_chave AS varchar), CAST(:chave_pix AS varchar))")});
    q.paramByName(QStringLiteral("fornecedor")).setValue(Titulo("CODIGO_FORNECEDOR"));
    q.paramByName(QStringLiteral("tipo_chave")).setAsString(tipo);
    q.paramByName(QStringLiteral("chave_pix")).setAsString(Texto("CHAVE_PIX").trimmed().toUpper());
    q.database()->runCommitted([&q] { q.execSql(); });
}

// ---- FGTS, payee, clear buttons ---------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::CkBPgtoFGTSSicoobPropertiesChange() {
    if (!Editando()) return;
    if (Inserindo() && Texto("PAGAMENTO_FGTS") == u"1") Campo("TIPO_CONTRIBUINTE").setAsString(QStringLiteral("2"));
    ConfiguraTelaBanco();
}

// A payee name left filled makes the payee an individual; the kind is chosen after the name.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit32Exit() {
    if (!Vazio("RAZAO_SOCIAL_FAVORECIDO")) Atribui("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarTributos(const char* edit) {
    auto* e = Controle<QLineEdit>(L(edit));
    if (!e) return;
    e->clear();
    e->setFocus();
    Esvazia({"CODIGO_BARRA_BOLETO"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton24Click() { LimpaCodBarTributos("edtCodBarraSantanderCtaTriComCodigoBarra"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton27Click() { LimpaCodBarTributos("edtCodBarraBradescoCtaTriComCodigoBarra"); }

// ---- payment codes of banks 237 CNAB 240 and 341 ---------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::dbtCodigoPagamentoBradescoExit() { CodigoPagamentoExit(); }
void TF_Titulo_Pagar_Detalhe_Modalidade::dbtCodigoPagamentoItauExit() { CodigoPagamentoExit(); }
void TF_Titulo_Pagar_Detalhe_Modalidade::psqCodigoPagamentoBradescoClick() {
    PesquisaCodigoPagamento(Controle(QStringLiteral("dbtCodigoPagamentoBradesco")));
}
void TF_Titulo_Pagar_Detalhe_Modalidade::psqCodigoPagamentoItauClick() {
    PesquisaCodigoPagamento(Controle(QStringLiteral("dbtCodigoPagamentoItau")));
}
