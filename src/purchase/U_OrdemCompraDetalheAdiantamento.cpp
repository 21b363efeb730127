// The "Adiantamentos" and "Contas Bancárias" tabs of the purchase order detail window: the
// order's advances through the advance dialog, each with the producer's account registry (and,
// when asked, his supplier record) written in the advance's own transaction; the payable title
// of an advance; the bank accounts linked to the order through the account window.
#include "framework/C_Global.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraAdiantamento.h"
#include "purchase/U_OrdemCompraContaFavorecido.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <stdexcept>

namespace {

// kChave finds the advance again after the rows are reloaded. kTitulo has a second role here:
// while it is null the advance has no payable title, and that alone decides between generating and
// modifying one.
const QString kChave = QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO");
const QString kTitulo = QStringLiteral("SEQUENCIAL_TITULO_PAGAR");

// Null, an empty string and blanks only all count as not filled in, so an agency typed as three
// spaces is refused just like a null one, while "0" passes.
bool vazio(const db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

// Splits the statement at its newlines, because the query takes its text as a list of lines, binds
// the pairs by name and answers whether at least one row came back. Each name in the list must be
// a parameter of the statement.
bool existe(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
    db::Query q(Data_Base(), QString::fromUtf8(sql).split(u'\n'));
    for (const auto& [nome, valor] : valores) q.paramByName(QLatin1String(nome)).setValue(valor);
    q.open();
    return !q.isEmpty();
}

// The unified chart's check of an advance's commitment.
const char* const kEmpenhoDoPlano = R"SQL(SELECT /*PRG# 3362*/ 1
  FROM ZORVE_GER.EMPENHO E
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND EXISTS (SELECT 1 FROM ZORVE_FIS.CONTA_CONTABIL CC
                WHERE CC.CONTA = E.CODIGO_EMPENHO
                  AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
                       OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL F
                                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
                  AND ZORVE_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0))SQL";

}  // namespace

// Connects the two tabs once for the window. The buttons, menu entries and double click of the
// advances all end in SpeedButton18Click. The dataset events carry the defaults and checks, and
// OnCommit lets the dialog's save write the producer's account together with the advance.
void TF_OrdemCompraDetalhe::LigaAdiantamentos() {
    F_OrdemCompraAdiantamento = new TF_OrdemCompraAdiantamento(this);
    F_OrdemCompraAdiantamento->OnCommit = [this](bool excluindo) { GravaAdiantamentoNaTransacao(excluindo); };
    // The loop variable is captured by value, so each connection passes its own button and the
    // shared handler can tell include, change and delete apart by the sender.
    for (QPushButton* b : {SpeedButton18, SpeedButton19, SpeedButton20})
        connect(b, &QPushButton::clicked, this, guard([this, b] { SpeedButton18Click(b); }));
    for (QAction* a : {Adiciona2, Modifica2, Exclui2})
        connect(a, &QAction::triggered, this, guard([this, a] { SpeedButton18Click(a); }));
    // A double click on a row passes SpeedButton19 as the sender, which the handler treats as a
    // change of the current advance.
    connect(DBGrid15, &QAbstractItemView::doubleClicked, this, guard([this] { SpeedButton18Click(SpeedButton19); }));
    connect(DBGrid15, &DBGrid::titleClicked, this, guard([this](const GridColumn& c) { DBGrid15TitleClick(c); }));
    connect(SpeedButton7, &QPushButton::clicked, this, guard([this] { SpeedButton7Click(); }));
    DBGrid15->addColumn(kTitulo, tr("Chave"), 80);
    Q_Adiantamento.afterInsert = [this](db::Dataset&) { Q_AdiantamentoAfterInsert(); };
    Q_Adiantamento.beforePost = [this](db::Dataset&) { Q_AdiantamentoBeforePost(); };
    Q_Adiantamento.beforeDelete = [this](db::Dataset&) { Q_AdiantamentoBeforeDelete(); };
    Q_Adiantamento.afterScroll = [this](db::Dataset&) { Q_AdiantamentoAfterScroll(); };
    // Opening runs the scroll handler too, so the title button's caption is also set when the
    // advances are loaded or turn out to be empty.
    Q_Adiantamento.afterOpen = [this](db::Dataset&) { Q_AdiantamentoAfterScroll(); };
    Q_Total_Adiantamento.afterOpen = [this](db::Dataset&) { Q_Total_AdiantamentoAfterOpen(); };

    // The totals below the advances.
    auto total = [this](const char* nome, const char* campo) {
        auto* t = new DBText(TabSheet5);
        t->setObjectName(QLatin1String(nome));
        t->bind(&DS_Total_Adiantamento, QString::fromUtf8(campo));
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(120);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return t;
    };
    DBTextTotalAdiantado = total("DBTextTotalAdiantado", "Valor Total");
    DBTextTotalDeduzir = total("DBTextTotalDeduzir", "TOTAL SIM");
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(new QLabel(tr("Total do Valor Adiantado:"), TabSheet5));
    linha->addWidget(DBTextTotalAdiantado);
    linha->addSpacing(16);
    linha->addWidget(new QLabel(tr("Total a Deduzir do Acerto Final:"), TabSheet5));
    linha->addWidget(DBTextTotalDeduzir);
    // The totals row goes right after the grid in the tab's column: with the grid at index 1 it is
    // inserted at index 2, and whatever followed the grid moves down by one.
    if (auto* coluna = qobject_cast<QBoxLayout*>(TabSheet5->layout()))
        coluna->insertLayout(coluna->indexOf(DBGrid15) + 1, linha);

    btn_NovoContaBancaria->setToolTip(tr("Inclui Conta Bancária na Ordem de Compra"));
    btn_ExcluiContaBancaria->setToolTip(tr("Exclui Conta Bancária da Ordem de Compra"));
    connect(btn_NovoContaBancaria, &QPushButton::clicked, this, guard([this] { btn_NovoContaBancariaClick(); }));
    connect(btn_ExcluiContaBancaria, &QPushButton::clicked, this, guard([this] { btn_ExcluiContaBancariaClick(); }));
    Q_AcertoContasBancarias.afterInsert = [this](db::Dataset&) { Q_AcertoContasBancariasAfterInsert(); };
    Q_AcertoContasBancarias.beforePost = [this](db::Dataset&) { Q_AcertoContasBancariasBeforePost(); };
}

// ---- include, change, delete --------------------------------------------------------------------

void TF_OrdemCompraDetalhe::SpeedButton18Click(QObject* sender) {
    // The order's situation is checked before anything is saved or opened, so a refused order
    // stays untouched.
    if (!lista_->VerificaSituacao(false)) return;
    // Menu entries and the double click also arrive here, so the enabled state of this one button
    // governs every way of including, changing or deleting an advance.
    if (!SpeedButton18->isEnabled()) return;
    // An advance carries the number of its order, so an order still being inserted is saved first.
    // It is then put back into edit mode so that the user can go on with the header.
    if (MainTable->state() == db::Dataset::State::Insert) {
        Grava();
        MainTable->edit();
    }
    TF_OrdemCompraAdiantamento& dialogo = *F_OrdemCompraAdiantamento;
    try {
        // Including is tested first because it is the one action that also works on an empty list.
        // With no rows, the empty branch below makes change and delete do nothing.
        if (sender == SpeedButton18 || sender == Adiciona2) dialogo.NovoRegistro(Q_Adiantamento);
        else if (Q_Adiantamento.isEmpty()) {
        } else if (sender == SpeedButton20 || sender == Exclui2) dialogo.ExcluiRegistro(Q_Adiantamento, true, 0);
        else dialogo.AlteraRegistro(Q_Adiantamento);
    } catch (...) {
        // The advances are refreshed on failure as well as on success, and the exception then goes
        // on to the caller. Dropping this call would leave the grid and totals as the failed
        // dialog left them.
        Ativa_Adiantamento();
        throw;
    }
    Ativa_Adiantamento();
}

void TF_OrdemCompraDetalhe::DBGrid15TitleClick(const GridColumn& coluna) { CliqueTitulo(coluna); }

// ---- the dataset ----------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterInsert() {
    db::Query& q = Q_Adiantamento;
    auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromUtf8(nome)); };
    // The key is drawn as soon as the row is inserted, not when it is saved, so an insert that is
    // given up leaves a number unused. Gaps in the keys are therefore normal.
    campo("ID_ADIANTAMENTO_COMPRA_GADO").setAsFloat(ProximoSequencial(QStringLiteral("ZORVE_PEC.SQ_ADIANTAMENTO_COMPRA_GADO")));
    campo("ID_ORDEM_COMPRA_GADO").setAsFloat(NumeroOrdem());
    campo("Data Pagamento").setAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    campo("DEDUZ_ACERTO_FINAL").setAsInteger(1);
    campo("Deduzir").setAsString(QStringLiteral("Sim"));
    const QVariant empresa = MainTable->fieldByName(QStringLiteral("Empresa")).value();
    // The order's company is the starting value for the advance's local company, and its corporate
    // name is looked up from the same code so that the two agree.
    campo("CODIGO_EMPRESA_LOCAL").setValue(empresa);
    campo("RAZAO_SOCIAL_EMPRESA")
        .setValue(PesquisaValor(QStringLiteral("ZORVE_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                                empresa));
    // The payee starts as the order's producer, with the tax id looked up by the producer's code.
    // Both are only proposals: BeforePost checks the name as it stands when the row is posted.
    campo("Favorecido").setValue(MainTable->fieldByName(QStringLiteral("Pecuarista")).value());
    campo("CNPJ_CPF_FAVORECIDO")
        .setValue(PesquisaValor(QStringLiteral("ZORVE_VEN.ENTIDADE"), QStringLiteral("CPF_CNPJ"), QStringLiteral("CODIGO_ENTIDADE"),
                                MainTable->fieldByName(QStringLiteral("Código Pecuarista")).value()));
    campo("TIPO_CONTA").setAsInteger(1);
    campo("TIPO_PESSOA_FAVORECIDO").setAsString(QStringLiteral("J"));
}

// The checks in their order, then the registry question: nothing is written before the
// dialog's save transaction.
void TF_OrdemCompraDetalhe::Q_AdiantamentoBeforePost() {
    db::Query& q = Q_Adiantamento;
    auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromUtf8(nome)); };
    // The decision of an earlier post is forgotten before any check can abort. Otherwise an old
    // answer to the registry question could be applied to an advance whose account has since
    // changed.
    contaDoAdiantamento_ = ContaDoCadastro::Nada;
    db::Query& especies = F_OrdemCompraAdiantamento->Q_Especie_Titulo;
    // An advance without a title species takes the one on the current row of the dialog's list. A
    // species already chosen is kept, and with the list closed or empty the field stays null.
    if (especies.active() && !especies.isEmpty() && campo("SEQUENCIAL_ESPECIE_TITULO").isNull())
        campo("SEQUENCIAL_ESPECIE_TITULO").setValue(especies.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).value());
    const db::Field& deduz = campo("DEDUZ_ACERTO_FINAL");
    // Null counts as deductible, and so does any number other than zero. The flag is then stored
    // as 1 or 0 with its text beside it: null gives 1 and "Sim", 0 gives 0 and "Não".
    const bool deduzir = deduz.isNull() || deduz.asInteger() != 0;
    campo("DEDUZ_ACERTO_FINAL").setAsInteger(deduzir ? 1 : 0);
    campo("Deduzir").setAsString(deduzir ? QStringLiteral("Sim") : QStringLiteral("Não"));

    // One settlement of this order that uses an advance and is not cancelled is enough to block
    // the post. A null CANCELADO is read as 0, meaning not cancelled.
    if (existe("SELECT /*PRG# 3362*/ 1 FROM ZORVE_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
               "   AND VALOR_ADIANTAMENTO > 0 AND COALESCE(CANCELADO, 0) = 0",
               {{"ID_ORDEM_COMPRA_GADO", NumeroOrdem()}})) {
        Dialogs::warning(tr("ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou "
                            "modificar Adiantamento(s)! "));
        throw Abort();
    }
    // For this type the bank, payee, agency and account are tested together under one message. It
    // comes before the single checks below, so the user sees the specific text rather than the
    // general ones.
    if (campo("Tipo").asString() == QLatin1String("ICMS COMPRA") &&
        (vazio(campo("Favorecido")) || campo("Banco").isNull() || vazio(campo("Agência")) || vazio(campo("Conta Corrente")))) {
        Dialogs::error(tr("Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! "));
        throw Abort();
    }
    VerificaEmpenhoDoPlano();
    // A null bank is refused before the name is looked up; a code for which no name is found is
    // refused with the same message.
    if (campo("Banco").isNull() || NomeBanco(campo("Banco").value()).isNull()) {
        Dialogs::warning(tr("ATENÇÃO: Banco Inexistente ou não informado! "));
        throw Abort();
    }
    const std::pair<const char*, const char*> dadosDoFavorecido[] = {
        {"Favorecido", QT_TR_NOOP("ATENÇÃO: Nome do Favorecido não informado! ")},
        {"Agência", QT_TR_NOOP("ATENÇÃO: Agência do Favorecido não informada! ")},
        {"Conta Corrente", QT_TR_NOOP("ATENÇÃO: Conta Corrente do Favorecido não informada! ")}};
    // The first blank field in the table's order gives the message and aborts, so one message
    // appears at a time. The texts are only marked for translation in the table and translated
    // here.
    for (const auto& [nome, mensagem] : dadosDoFavorecido) {
        if (!vazio(campo(nome))) continue;
        Dialogs::warning(tr(mensagem));
        throw Abort();
    }
    // The question comes last, so the user is asked about the registry only for an advance that
    // passed every check. The answer is just remembered; GravaAdiantamentoNaTransacao acts on it.
    PerguntaContaDoAdiantamento();
}

void TF_OrdemCompraDetalhe::VerificaEmpenhoDoPlano() {
    const db::Field& empenho = Q_Adiantamento.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    // The check applies only with the unified chart of accounts and a filled commitment; otherwise
    // the advance passes without a query.
    if (F_OrdemCompraAdiantamento->plano_contas_unificado != 1 || empenho.isNull()) return;
    // The commitment must be active, of financial type 1 and have a ledger account with the same
    // code and no child accounts. That account may belong to the order's company or to the company
    // that FILIAL lists it under.
    if (existe(kEmpenhoDoPlano, {{"CODIGO_EMPENHO", empenho.value()},
                                 {"CODIGO_EMPRESA", MainTable->fieldByName(QStringLiteral("Empresa")).value()}}))
        return;
    Dialogs::error(tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                      "configurá-la no cadastro de Plano de Contas! "));
    throw Abort();
}

// The values are given by position, so their order must follow the members of DadosDaConta.
// Swapping two of them would still compile, as all are variants. ContaDoVinculo below fills the
// same structure from other column names.
static DadosDaConta ContaDoAdiantamento(db::Query& q) {
    auto v = [&q](const char* nome) { return q.fieldByName(QString::fromUtf8(nome)).value(); };
    return {v("Banco"), v("Agência"), v("DIGITO_AGENCIA"), v("Conta Corrente"), v("DIGITO_CONTA_CORRENTE"), v("TIPO_CONTA"),
            v("Favorecido"), v("Tipo"), v("CNPJ_CPF_FAVORECIDO"), v("TIPO_PESSOA_FAVORECIDO")};
}

// The producer's registry holds the advance's account: its tax id is refreshed; it does not:
// the user says whether it is added.
void TF_OrdemCompraDetalhe::PerguntaContaDoAdiantamento() {
    // The key found here is kept in a member, because the save later refreshes exactly this
    // registry account without searching again.
    chaveContaDoAdiantamento_ =
        ContaNoCadastro(MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).value(), ContaDoAdiantamento(Q_Adiantamento));
    if (!chaveContaDoAdiantamento_.isNull()) {
        // A blank tax id on the advance leaves the decision at Nada, so the one already in the
        // registry is not overwritten with nothing.
        if (!vazio(Q_Adiantamento.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO"))))
            contaDoAdiantamento_ = ContaDoCadastro::AtualizaCnpj;
        return;
    }
    if (Dialogs::confirm(tr("Deseja incluir no cadastro de contas correntes?")) == Dialogs::Button::Yes)
        contaDoAdiantamento_ = ContaDoCadastro::Inclui;
}

void TF_OrdemCompraDetalhe::GravaAdiantamentoNaTransacao(bool excluindo) {
    // Deleting an advance leaves the producer's registry and supplier record alone; the account
    // may still serve other payments.
    if (excluindo) return;
    const QVariant entidade = MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).value();
    const DadosDaConta conta = ContaDoAdiantamento(Q_Adiantamento);
    // Carries out what BeforePost decided: refresh the tax id of the known account, add the
    // account under a new key, or leave the registry as it is.
    switch (contaDoAdiantamento_) {
    case ContaDoCadastro::AtualizaCnpj:
        AtualizaCnpjDaConta(chaveContaDoAdiantamento_, conta.cnpj_cpf);
        break;
    case ContaDoCadastro::Inclui:
        IncluiContaNoCadastro(ProximoSequencial(QStringLiteral("ZORVE_FIN.SQ_CONTA_CORRENTE_ENTIDADE")), entidade, conta);
        break;
    case ContaDoCadastro::Nada:
        break;
    }
    // The decision is used once. The supplier part below does not depend on it and follows only
    // the dialog's check box.
    contaDoAdiantamento_ = ContaDoCadastro::Nada;
    if (!F_OrdemCompraAdiantamento->ChkBxIncluirContaCorrenteEntidade->isChecked()) return;
    AtualizaContaDoFornecedor(entidade, conta);
    AtualizaTipoPessoaDasContas(entidade, conta.tipo_pessoa);
}

void TF_OrdemCompraDetalhe::Q_AdiantamentoBeforeDelete() {
    const db::Field& titulo = Q_Adiantamento.fieldByName(kTitulo);
    // An advance without a title can be deleted at once. With a title, only a settlement date on
    // it blocks the deletion, so an advance whose title is still open passes this check.
    if (titulo.isNull()) return;
    if (PesquisaValor(QStringLiteral("ZORVE_FIN.TITULO_PAGAR"), QStringLiteral("DATA_BAIXA"), kTitulo, titulo.value()).isNull())
        return;
    Dialogs::warning(tr("Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).") +
                         QStringLiteral("\r") + tr("Titulo a Pagar Chave: ") + titulo.asString(),
                     tr("Atenção"));
    throw Abort();
}

void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterScroll() {
    // The empty test comes first so that the title field is read only when there is a row; an
    // empty list shows the caption for generating.
    const bool temTitulo = !Q_Adiantamento.isEmpty() && !Q_Adiantamento.fieldByName(kTitulo).isNull();
    const QString texto = temTitulo ? tr("Modifica Título") : tr("Gera Título");
    SpeedButton7->setText(texto);
    SpeedButton7->setToolTip(texto);
}

void TF_OrdemCompraDetalhe::Q_Total_AdiantamentoAfterOpen() {
    // The totals' controls take the format as they are enabled again.
    Q_Total_Adiantamento.disableControls();
    for (const char* campo : {"Valor Total", "TOTAL SIM"})
        Q_Total_Adiantamento.fieldByName(QString::fromUtf8(campo)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    Q_Total_Adiantamento.enableControls();
}

// ---- the payable title ------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::SpeedButton7Click() {
    if (!lista_->VerificaSituacao(false)) return;
    if (Q_Adiantamento.isEmpty()) return;
    if (Q_Adiantamento.fieldByName(kTitulo).isNull()) GeraTitulo();
    else ModificaTitulo();
}

// The title, the advance's key of it and the title's supplier advance are written by the
// title window's save, in one transaction; a window left without saving writes none.
void TF_OrdemCompraDetalhe::GeraTitulo() {
    db::Query& q = Q_Adiantamento;
    auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromUtf8(nome)); };
    // The key is copied before the title window opens. The callback needs it to link the title,
    // and it is needed again below once the advances have been reloaded.
    const QVariant adiantamento = campo("ID_ADIANTAMENTO_COMPRA_GADO").value();
    const QVariant fornecedor = PesquisaValor(QStringLiteral("ZORVE_MAT.FORNECEDOR"), QStringLiteral("CODIGO_FORNECEDOR"),
                                              QStringLiteral("ID_ENTIDADE"),
                                              MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).value());
    // The user must be allowed the advance's title species. The user name is trimmed and put in
    // upper case before it is compared with the table.
    if (!existe("SELECT /*PRG# 3362*/ 1 FROM ZORVE_FIN.ESPECIE_TITULO_USUARIO\n"
                " WHERE USUARIO = :USUARIO AND ID_ESPECIE_TITULO = :ID_ESPECIE_TITULO",
                {{"USUARIO", UsuarioBanco().trimmed().toUpper()}, {"ID_ESPECIE_TITULO", campo("SEQUENCIAL_ESPECIE_TITULO").value()}})) {
        Dialogs::warning(tr("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
        return;
    }
    AdiantamentoDoTitulo dados;
    dados.codigo_empresa = MainTable->fieldByName(QStringLiteral("Empresa")).asFloat();
    dados.codigo_empresa_local = campo("CODIGO_EMPRESA_LOCAL").asFloat();
    // A producer without a supplier record is passed on as supplier code 0.
    dados.codigo_fornecedor = fornecedor.isNull() ? 0 : db::decimalOf(fornecedor).toString().toDouble();
    dados.data_pagamento = campo("Data Pagamento").asDateTime();
    dados.valor = campo("Valor").asDecimal();
    dados.numero_ordem = MainTable->fieldByName(QStringLiteral("Número Ordem Compra")).asString();
    dados.codigo_empenho = campo("CODIGO_EMPENHO").value();
    dados.sequencial_especie_titulo = campo("SEQUENCIAL_ESPECIE_TITULO").asFloat();
    // The purchase counts as approved unless the parameter is exactly 1: a value of 0 gives true
    // and 1 gives false.
    dados.compra_gado_aprovada = Parametro("APROVACAO_ORDEM_COMPRA") != 1;
    auto titulos = std::make_unique<TF_Titulo_Pagar>(this);
    // The callback receives the key of the new title and captures the advance's key by reference.
    // That holds because the title window is destroyed below while the key is still in scope.
    titulos->GeraTituloAdiantamento(dados, [&adiantamento](const QVariant& chave) {
        db::Query vinculo(Data_Base(), {QStringLiteral("UPDATE /*PRG# 3362*/ ZORVE_PEC.ADIANTAMENTO_COMPRA_GADO"),
                                        QStringLiteral("   SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
                                        QStringLiteral(" WHERE ID_ADIANTAMENTO_COMPRA_GADO = :ID_ADIANTAMENTO_COMPRA_GADO")});
        vinculo.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
        vinculo.paramByName(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO")).setValue(adiantamento);
        vinculo.execSql();
        // The update goes by primary key, so anything but one row means the advance is gone. The
        // exception keeps a title from being saved without its advance.
        if (vinculo.rowsAffected() != 1)
            throw std::runtime_error(tr("O adiantamento foi excluído por outro usuário.").toStdString());
        // MIN returns one row even when it finds nothing, with a null value. The last condition
        // then stops the update, so a title without a supplier advance keeps its field as it was.
        ExecutaComValores(R"SQL(UPDATE /*PRG# 3362*/ ZORVE_FIN.TITULO_PAGAR T
   SET ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR
  FROM (SELECT MIN(ID_ADIANTAMENTO_FORNECEDOR) AS ID_ADIANTAMENTO_FORNECEDOR
          FROM ZORVE_FIN.ADIANTAMENTO_FORNECEDOR
         WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) AF
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND AF.ID_ADIANTAMENTO_FORNECEDOR IS NOT NULL)SQL",
                          {{"SEQUENCIAL_TITULO_PAGAR", chave}});
    });
    titulos.reset();
    Ativa_Adiantamento();
    Q_Adiantamento.locate(kChave, {adiantamento});
}

void TF_OrdemCompraDetalhe::ModificaTitulo() {
    auto titulos = std::make_unique<TF_Titulo_Pagar>(this);
    titulos->AlteraTituloAdiantamento(Q_Adiantamento.fieldByName(kTitulo).asFloat());
}

// ---- payee bank accounts -------------------------------------------------------------------------

bool TF_OrdemCompraDetalhe::ValidaContaFavorecido(const QVariant& CodEntidade, const QVariant& Banco, const QVariant& Agencia,
                                                  const QVariant& Conta) {
    // Only an account registered as inactive for this entity makes the result false. An account
    // that is not registered passes, and a null ATIVA counts as active.
    return !existe(R"SQL(SELECT /*PRG# 3362*/ 1 FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND CODIGO_BANCO = :CODIGO_BANCO
   AND AGENCIA = :AGENCIA
   AND CONTA = :CONTA
   AND COALESCE(ATIVA, 1) = 0)SQL",
                   {{"ID_ENTIDADE", CodEntidade}, {"CODIGO_BANCO", Banco}, {"AGENCIA", Agencia}, {"CONTA", Conta}});
}

void TF_OrdemCompraDetalhe::btn_NovoContaBancariaClick() {
    if (!btn_NovoContaBancaria->isEnabled()) return;
    try {
        // A row already being edited is kept instead of inserting a second one. A fresh insert
        // fires AfterInsert, so the window opens with the key, order and payee filled in.
        if (!Q_AcertoContasBancarias.isEditing()) Q_AcertoContasBancarias.insert();
        TF_OrdemCompraContaFavorecido janela(this);
        showModal(&janela);
    } catch (...) {
        // The links are reopened for the order after an exception just as after a normal close, so
        // the list does not depend on how the window ended.
        AbrePelaOrdem(Q_AcertoContasBancarias, "id_ordem_compra_gado");
        throw;
    }
    AbrePelaOrdem(Q_AcertoContasBancarias, "id_ordem_compra_gado");
}

void TF_OrdemCompraDetalhe::btn_ExcluiContaBancariaClick() {
    if (!btn_ExcluiContaBancaria->isEnabled() || Q_AcertoContasBancarias.isEmpty()) return;
    if (Dialogs::confirm(tr("Deseja reamlmente excluir a conta bancária do favorecido selecionada?")) != Dialogs::Button::Yes)
        return;
    db::Database& base = *Q_AcertoContasBancarias.database();
    base.startTransaction();
    try {
        // The removal is held in the dataset until applyUpdates sends it to the database. If any
        // step fails, the transaction is rolled back and cancelUpdates brings the row back to the
        // grid.
        Q_AcertoContasBancarias.remove();
        Q_AcertoContasBancarias.applyUpdates();
        base.commit();
    } catch (...) {
        if (base.inTransaction()) base.rollback();
        Q_AcertoContasBancarias.cancelUpdates();
        throw;
    }
    // The pending changes are dropped only after the database commit; doing it earlier would leave
    // nothing for cancelUpdates to restore.
    Q_AcertoContasBancarias.commitUpdates();
}

void TF_OrdemCompraDetalhe::Q_AcertoContasBancariasAfterInsert() {
    db::Query& q = Q_AcertoContasBancarias;
    auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromUtf8(nome)); };
    campo("ID_ACERTO_CONTA_BANCARIA").setAsFloat(ProximoSequencial(QStringLiteral("ZORVE_PEC.SQ_ACERTO_CONTA_BANCARIA")));
    campo("ID_ORDEM_COMPRA_GADO").setAsFloat(NumeroOrdem());
    campo("FAVORECIDO").setValue(MainTable->fieldByName(QStringLiteral("Pecuarista")).value());
    campo("CNPJ_CPF_FAVORECIDO")
        .setValue(PesquisaValor(QStringLiteral("ZORVE_VEN.ENTIDADE"), QStringLiteral("CPF_CNPJ"), QStringLiteral("CODIGO_ENTIDADE"),
                                MainTable->fieldByName(QStringLiteral("Código Pecuarista")).value()));
    campo("TIPO_CONTA").setAsString(QStringLiteral("1"));
    campo("TIPO_PESSOA_FAVORECIDO").setAsString(QStringLiteral("J"));
}

static DadosDaConta ContaDoVinculo(db::Query& q) {
    auto v = [&q](const char* nome) { return q.fieldByName(QString::fromUtf8(nome)).value(); };
    return {v("CODIGO_BANCO"), v("AGENCIA"), v("DIGITO_AGENCIA"), v("CONTA"), v("DIGITO_CONTA"), v("TIPO_CONTA"),
            v("FAVORECIDO"), {}, v("CNPJ_CPF_FAVORECIDO"), v("TIPO_PESSOA_FAVORECIDO")};
}

// The checks, and the registry account the link refers to: the producer's own with that
// bank, branch and account, or a new key for the account written with the link.
void TF_OrdemCompraDetalhe::Q_AcertoContasBancariasBeforePost() {
    db::Query& q = Q_AcertoContasBancarias;
    auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromUtf8(nome)); };
    // Cleared before the checks, so that a post that aborts cannot leave the mark of an earlier
    // new account behind.
    contaDoVinculoNova_ = false;
    if (campo("CODIGO_BANCO").isNull() || NomeBanco(campo("CODIGO_BANCO").value()).isNull()) {
        Dialogs::warning(tr("ATENÇÃO: Banco Inexistente ou não informado! "));
        throw Abort();
    }
    const std::pair<const char*, const char*> dadosDoFavorecido[] = {
        {"FAVORECIDO", QT_TR_NOOP("ATENÇÃO: Nome do Favorecido não informado! ")},
        {"AGENCIA", QT_TR_NOOP("ATENÇÃO: Agência do Favorecido não informada! ")},
        {"CONTA", QT_TR_NOOP("ATENÇÃO: Conta Corrente do Favorecido não informada! ")}};
    for (const auto& [nome, mensagem] : dadosDoFavorecido) {
        if (!vazio(campo(nome))) continue;
        Dialogs::warning(tr(mensagem));
        throw Abort();
    }
    QVariant chave = ContaNoCadastro(MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).value(), ContaDoVinculo(q));
    if (chave.isNull()) {
        // Only the key is drawn here, since the link needs it before it is stored. The account
        // itself is written under that same key by GravaContaFavorecido, which the flag tells to
        // insert rather than refresh.
        chave = ProximoSequencial(QStringLiteral("ZORVE_FIN.SQ_CONTA_CORRENTE_ENTIDADE"));
        contaDoVinculoNova_ = true;
    }
    campo("ID_CONTA_CORRENTE_ENTIDADE").setValue(chave);
}

void TF_OrdemCompraDetalhe::GravaContaFavorecido() {
    db::Query& q = Q_AcertoContasBancarias;
    // Posting must come first: it runs the checks and sets the account key and the new-account
    // flag read below. A refused check aborts here, before any transaction is started.
    q.post();
    const QVariant entidade = MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).value();
    const DadosDaConta conta = ContaDoVinculo(q);
    const QVariant chave = q.fieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).value();
    db::Database& base = *q.database();
    if (!base.inTransaction()) base.startTransaction();
    try {
        // The account goes in before applyUpdates sends the link that refers to it. For a known
        // account only the tax id is refreshed, and a blank one is skipped so that it erases
        // nothing.
        if (contaDoVinculoNova_) IncluiContaNoCadastro(chave, entidade, conta);
        else if (!conta.cnpj_cpf.toString().trimmed().isEmpty()) AtualizaCnpjDaConta(chave, conta.cnpj_cpf);
        // A producer without a supplier record is linked all the same.
        if (PossuiFornecedor(entidade)) AtualizaContaDoFornecedor(entidade, conta);
        AtualizaTipoPessoaDasContas(entidade, conta.tipo_pessoa);
        q.applyUpdates();
        base.commit();
    } catch (...) {
        if (base.inTransaction()) base.rollback();
        // The posted row returns to edit mode so that the user can correct it and save again. The
        // next post repeats the checks and decides the account key anew.
        q.edit();
        throw;
    }
    // Reached only after the commit, so the dataset marks its changes as saved once the database
    // really holds them.
    q.commitUpdates();
}
