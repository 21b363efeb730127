/*
 * Finds, checks and stores the bank accounts of a cattle producer, and runs the window that edits
 * the account of one purchase order. The free functions at the top build and run the SQL on the
 * account registry and the supplier record, each with values bound by name. The window holds no
 * data of its own: its controls are bound to the detail window's Q_AcertoContasBancarias, and
 * Campo reaches the same row. Saving validates first, then lets the detail window write, then
 * closes; closing by another way cancels the pending edit.
 */
#include "purchase/U_OrdemCompraContaFavorecido.h"

#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"
#include "framework/C_SingleFormKeys.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

// The producer's active registry accounts, then his supplier record's account when no
// registry account of his holds exactly that bank, branch and account; numbered as "Seq".
QString ContasDoProdutor(bool comChave) {
    // The key column is optional and stands just before "Seq", so it moves "Seq" from column 12 to
    // 13; PesquisaContaDoProdutor relies on these positions.
    const QString chave = comChave ? QStringLiteral(", C.\"ID Conta Corrente\"") : QString();
    // ORIGEM puts the registry accounts before the supplier's: two of the first and one of the
    // second are numbered 1, 2 and 3. A null ATIVA counts as active. The NOT EXISTS does not look
    // at ATIVA, so an inactive registry account also keeps the same supplier account out. IS NOT
    // DISTINCT FROM treats two nulls as equal, which lets accounts without check digits match. The
    // supplier branch has no registry key and gives null for it.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3362*/ C."Banco", C."Descrição", C."Agência", C."Dígito Agência", C."Conta",
       C."Dígito Conta", C."Favorecido", C."CNPJ/CPF", C."Código Favorecido", C."Tipo Conta", C."Tipo Pessoa"%1,
       CAST(ROW_NUMBER() OVER (ORDER BY C.ORIGEM, C."Banco", C."Agência", C."Conta") AS NUMERIC(10)) AS "Seq"
  FROM (SELECT 1 AS ORIGEM, CC.CODIGO_BANCO AS "Banco", B.NOME AS "Descrição", CC.AGENCIA AS "Agência",
               CC.DIGITO_AGENCIA AS "Dígito Agência", CC.CONTA AS "Conta", CC.DIGITO_CONTA AS "Dígito Conta",
               CC.NOME AS "Favorecido", COALESCE(CC.CNPJ_CPF_FAVORECIDO, E.CPF_CNPJ) AS "CNPJ/CPF",
               CC.ID_ENTIDADE AS "Código Favorecido", CC.TIPO_CONTA AS "Tipo Conta",
               CC.TIPO_PESSOA_FAVORECIDO AS "Tipo Pessoa", CC.ID_CONTA_CORRENTE_ENTIDADE AS "ID Conta Corrente"
          FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE CC
          JOIN ZORVE_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO
          JOIN ZORVE_VEN.ENTIDADE E ON E.ID_ENTIDADE = CC.ID_ENTIDADE
         WHERE CC.ID_ENTIDADE = :ID_ENTIDADE
           AND COALESCE(CC.ATIVA, 1) = 1
        UNION ALL
        SELECT 2, F.CODIGO_BANCO, B.NOME, F.CODIGO_AGENCIA, F.DIGITO_AGENCIA, F.CONTA_CORRENTE_FORNECEDOR,
               F.DIGITO_CONTA_CORRENTE, F.RAZAO_SOCIAL, F.CGC, F.ID_ENTIDADE, F.TIPO_CONTA, 'J', NULL
          FROM ZORVE_MAT.FORNECEDOR F
          JOIN ZORVE_FIN.BANCO B ON B.CODIGO_BANCO = F.CODIGO_BANCO
         WHERE F.ID_ENTIDADE = :ID_ENTIDADE
           AND NOT EXISTS (SELECT 1 FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE CC
                            WHERE CC.ID_ENTIDADE = F.ID_ENTIDADE
                              AND CC.CODIGO_BANCO = F.CODIGO_BANCO
                              AND CC.AGENCIA IS NOT DISTINCT FROM F.CODIGO_AGENCIA
                              AND CC.DIGITO_AGENCIA IS NOT DISTINCT FROM F.DIGITO_AGENCIA
                              AND CC.CONTA IS NOT DISTINCT FROM F.CONTA_CORRENTE_FORNECEDOR
                              AND CC.DIGITO_CONTA IS NOT DISTINCT FROM F.DIGITO_CONTA_CORRENTE)) C)SQL")
        .arg(chave);
}

// Returns a query with its values bound but not yet run; the caller owns it and chooses between
// open and execSql. Values are matched by name, so the order of the pairs is free.
std::unique_ptr<db::Query> consultaComValores(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
    auto q = std::make_unique<db::Query>(Data_Base(), sql.split(u'\n'));
    for (const auto& [nome, valor] : valores) q->paramByName(QLatin1String(nome)).setValue(valor);
    return q;
}

}  // namespace

// ---- shared account helpers -------------------------------------------------------------------

void ExecutaComValores(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
    // For statements without a result. No transaction is started or committed here, so that stays
    // with the caller. The query lives until the end of this statement, long enough for execSql.
    consultaComValores(QString::fromUtf8(sql), valores)->execSql();
}

// Returns the code of the bank picked, and the caller has to test for null, as SpeedButton12Click
// does.
QVariant PesquisaBanco() {
    return F_PesquisaGlobal5->Open(QStringLiteral("SELECT codigo_banco AS \"Banco\", nome AS \"Nome\" FROM zorve_fin.banco"), 1, 2,
                                   3, pgWordSearch);
}

QVariant NomeBanco(const QVariant& codigo) {
    // A null code gives a null name without asking the database.
    if (codigo.isNull()) return {};
    return PesquisaValor(QStringLiteral("ZORVE_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), codigo);
}

// Works in two passes. The search window hands back only the "Seq" of the row picked; the same SQL
// is then wrapped in a filter on that number to read the whole account. Both passes must use the
// same text and the same producer, or the number would point at another account.
std::optional<ContaEscolhida> PesquisaContaDoProdutor(const QVariant& id_entidade, bool comChave) {
    const QString sql = ContasDoProdutor(comChave);
    // The position of "Seq" depends on comChave: 13 with the key column, 12 without it.
    const QVariant seq = F_PesquisaGlobal5->Open(sql, {{QStringLiteral("ID_ENTIDADE"), id_entidade}}, comChave ? 13 : 12, 2, 1,
                                                 pgWordSearch);
    // Nothing was picked.
    if (seq.isNull()) return std::nullopt;
    auto q = consultaComValores(QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") S WHERE S.\"Seq\" = :SEQ"),
                                {{"ID_ENTIDADE", id_entidade}, {"SEQ", seq}});
    q->open();
    // The list can change between the two reads, and the number may then have no row; the caller
    // gets the same answer as for no choice.
    if (q->isEmpty()) return std::nullopt;
    // The column names carry accents, so they are read as UTF-8 and not as Latin-1.
    auto v = [&q](const char* nome) { return q->fieldByName(QString::fromUtf8(nome)).value(); };
    ContaEscolhida c;
    // Filled by position, so this list must follow the member order of DadosDaConta. The empty
    // eighth value is one that the query does not supply.
    c.dados = {v("Banco"), v("Agência"), v("Dígito Agência"), v("Conta"), v("Dígito Conta"), v("Tipo Conta"),
               v("Favorecido"), {}, v("CNPJ/CPF"), v("Tipo Pessoa")};
    // The query has this column only when the key was asked for. Even then it is null for the
    // account taken from the supplier record.
    if (comChave) c.id_conta_corrente_entidade = v("ID Conta Corrente");
    return c;
}

// Exactly "F" selects the CPF mask; an empty or other value gets the CNPJ one, the same rule that
// MostraTipoPessoa uses for its label.
QString MascaraCnpjCpf(const QString& tipo_pessoa) {
    return ValorConfiguracao(tipo_pessoa == QLatin1String("F") ? QStringLiteral("MASCARA_CPF") : QStringLiteral("MASCARA_CNPJ"))
        .toString();
}

// Keeps the label and the edit mask on the same person type. Both depend on the text alone, so a
// row without a type is shown as CNPJ.
void MostraTipoPessoa(const QString& tipo_pessoa, QLabel* rotulo, db::DataSource* ds, db::Field& cnpj) {
    const bool fisica = tipo_pessoa == QLatin1String("F");
    rotulo->setText(fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
    cnpj.setEditMask(MascaraCnpjCpf(tipo_pessoa));
    // The edit takes the field's new mask as it shows the field again.
    emit ds->dataChanged(cnpj.dataset().currentRow(), &cnpj);
}

// Looks for the account by bank, branch, number and holder; the check digits are not compared, and
// inactive accounts are found as well. Several matches give the lowest key, none gives a null
// variant. A null bank, branch or number matches nothing, because = is not true for null in SQL.
QVariant ContaNoCadastro(const QVariant& id_entidade, const DadosDaConta& conta) {
    auto q = consultaComValores(QStringLiteral(R"SQL(SELECT /*PRG# 3362*/ ID_CONTA_CORRENTE_ENTIDADE
  FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE
 WHERE CODIGO_BANCO = :CODIGO_BANCO
   AND CONTA = :CONTA
   AND AGENCIA = :AGENCIA
   AND ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY ID_CONTA_CORRENTE_ENTIDADE
 LIMIT 1)SQL"),
                                {{"CODIGO_BANCO", conta.banco}, {"CONTA", conta.conta}, {"AGENCIA", conta.agencia}, {"ID_ENTIDADE", id_entidade}});
    q->open();
    return q->isEmpty() ? QVariant() : q->fieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).value();
}

// The caller supplies the key. The account is stored as active, and nothing here looks for an
// equal one; ContaNoCadastro answers that question beforehand.
void IncluiContaNoCadastro(const QVariant& chave, const QVariant& id_entidade, const DadosDaConta& conta) {
    ExecutaComValores(R"SQL(INSERT /*PRG# 3362*/ INTO ZORVE_FIN.CONTA_CORRENTE_ENTIDADE (
       ID_CONTA_CORRENTE_ENTIDADE, CODIGO_BANCO, ID_ENTIDADE, CONTA, AGENCIA, NOME, ATIVA, TIPO, TIPO_CONTA,
       CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, DIGITO_AGENCIA, DIGITO_CONTA)
VALUES (:ID_CONTA_CORRENTE_ENTIDADE, :CODIGO_BANCO, :ID_ENTIDADE, :CONTA, :AGENCIA, :NOME, 1, :TIPO, :TIPO_CONTA,
       :CNPJ_CPF_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :DIGITO_AGENCIA, :DIGITO_CONTA))SQL",
                      {{"ID_CONTA_CORRENTE_ENTIDADE", chave}, {"CODIGO_BANCO", conta.banco}, {"ID_ENTIDADE", id_entidade},
                       {"CONTA", conta.conta}, {"AGENCIA", conta.agencia}, {"NOME", conta.nome}, {"TIPO", conta.tipo},
                       {"TIPO_CONTA", conta.tipo_conta}, {"CNPJ_CPF_FAVORECIDO", conta.cnpj_cpf},
                       {"TIPO_PESSOA_FAVORECIDO", conta.tipo_pessoa}, {"DIGITO_AGENCIA", conta.digito_agencia},
                       {"DIGITO_CONTA", conta.digito_conta}});
}

// Touches the one row with this key and no other column. A null key matches no row, so the
// statement then changes nothing.
void AtualizaCnpjDaConta(const QVariant& chave, const QVariant& cnpj_cpf) {
    ExecutaComValores(R"SQL(UPDATE /*PRG# 3362*/ ZORVE_FIN.CONTA_CORRENTE_ENTIDADE
   SET CNPJ_CPF_FAVORECIDO = :CNPJ_CPF_FAVORECIDO
 WHERE ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE)SQL",
                      {{"CNPJ_CPF_FAVORECIDO", cnpj_cpf}, {"ID_CONTA_CORRENTE_ENTIDADE", chave}});
}

// The supplier code serves as proof that the record exists: a null answer from the lookup means
// that the entity has none.
bool PossuiFornecedor(const QVariant& id_entidade) {
    return !PesquisaValor(QStringLiteral("ZORVE_MAT.FORNECEDOR"), QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                          id_entidade)
                .isNull();
}

// Through the routine that checks the user's right in the purchase order windows: the
// application role cannot write the supplier's bank columns itself.
void AtualizaContaDoFornecedor(const QVariant& id_entidade, const DadosDaConta& conta) {
    // The casts tell the database the type of each argument, so that the routine is found even
    // when a value such as a check digit is null. The call is a SELECT, which is why it runs with
    // open, and its result is not read.
    consultaComValores(QStringLiteral(R"SQL(SELECT /*PRG# 3362*/ ZORVE_MAT.FORNECEDOR_ATUALIZA_CONTA_ENTIDADE(
       CAST(:ID_ENTIDADE AS NUMERIC), CAST(:CODIGO_BANCO AS NUMERIC), CAST(:CODIGO_AGENCIA AS VARCHAR),
       CAST(:DIGITO_AGENCIA AS VARCHAR), CAST(:CONTA_CORRENTE_FORNECEDOR AS VARCHAR), CAST(:DIGITO_CONTA_CORRENTE AS VARCHAR),
       CAST(:TIPO_CONTA AS NUMERIC)) FROM DUAL)SQL"),
                        {{"CODIGO_BANCO", conta.banco}, {"CONTA_CORRENTE_FORNECEDOR", conta.conta}, {"CODIGO_AGENCIA", conta.agencia},
                        {"DIGITO_CONTA_CORRENTE", conta.digito_conta}, {"DIGITO_AGENCIA", conta.digito_agencia},
                        {"TIPO_CONTA", conta.tipo_conta}, {"ID_ENTIDADE", id_entidade}})
        ->open();
}

// Changes every registry account of the entity, active or not, because the person type belongs to
// the holder and not to one account.
void AtualizaTipoPessoaDasContas(const QVariant& id_entidade, const QVariant& tipo_pessoa) {
    ExecutaComValores(R"SQL(UPDATE /*PRG# 3362*/ ZORVE_FIN.CONTA_CORRENTE_ENTIDADE
   SET TIPO_PESSOA_FAVORECIDO = :TIPO_PESSOA_FAVORECIDO
 WHERE ID_ENTIDADE = :ID_ENTIDADE)SQL",
                      {{"TIPO_PESSOA_FAVORECIDO", tipo_pessoa}, {"ID_ENTIDADE", id_entidade}});
}

// ---- the account window -----------------------------------------------------------------------

TF_OrdemCompraContaFavorecido::TF_OrdemCompraContaFavorecido(TF_OrdemCompraDetalhe* detalhe)
    : TF_Global_Form5(detalhe), detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_OrdemCompraContaFavorecido"));
    setWindowTitle(tr("Contas Bancárias do Favorecido"));
    B_Grava = addToolButton(QStringLiteral("B_Grava"), tr("&Grava"), tr("Gravar e fechar a tela"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));
    // Without focus on click, the cursor stays in the edit being typed in; B_GravaClick counts on
    // this when it commits the focused edit.
    for (QPushButton* b : {B_Grava, B_Sair}) b->setFocusPolicy(Qt::NoFocus);
    // Creates the controls that the lines below connect, so it has to run before them.
    MontaJanela(&detalhe->DS_AcertoContasBancarias);
    connect(B_Grava, &QPushButton::clicked, this, guard([this] { B_GravaClick(); }));
    connect(B_Sair, &QPushButton::clicked, this, guard([this] { B_SairClick(); }));
    connect(SpeedButton12, &QPushButton::clicked, this, guard([this] { SpeedButton12Click(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, guard([this] { SpeedButton3Click(); }));
    connect(rdgTipoFavorecido, &DBRadioGroup::changed, this, guard([this](int) { rdgTipoFavorecidoClick(); }));
    // Leaving the bank edit checks the code and refreshes the bank name. The search button calls
    // the same handler.
    DBEdit3->onExit = [this] { DBEdit3Exit(); };
    DBEdit3->setLookupButton(SpeedButton12);
    new EnterMovesOn(this, true, EnterMovesOn::InGrid::NextColumnSameRow);
}

// Builds the controls in code and binds each input to a column of ds, so that typing and the
// values set through Campo meet in the same row.
void TF_OrdemCompraContaFavorecido::MontaJanela(db::DataSource* ds) {
    auto edit = [this, ds](const char* nome, const char* campo, int largura) {
        auto* e = new DBEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->bind(ds, QString::fromUtf8(campo));
        e->setFixedWidth(largura);
        return e;
    };
    auto pesquisa = [this](const char* nome) {
        auto* b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(tr("Pesquisa Bancos"));
        // In a dialog an auto-default button can react to Enter, which here is meant to move on to
        // the next field.
        b->setAutoDefault(false);
        b->setFixedSize(26, 24);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto* grupo = new QGroupBox(tr(" Favorecido "), ClientArea);
    auto* area = new QVBoxLayout(ClientArea);
    area->addWidget(grupo);
    auto* g = new QGridLayout(grupo);
    DBEdit2 = edit("DBEdit2", "FAVORECIDO", 340);
    SpeedButton3 = pesquisa("SpeedButton3");
    DBEdit3 = edit("DBEdit3", "CODIGO_BANCO", 70);
    SpeedButton12 = pesquisa("SpeedButton12");
    DBTextBanco = new DBText(this);
    DBTextBanco->setObjectName(QStringLiteral("DBTextBanco"));
    // Shows the name that DBEdit3Exit puts into DESCRICAO; it is not typed in.
    DBTextBanco->bind(ds, QStringLiteral("DESCRICAO"));
    DBTextBanco->setFrameShape(QFrame::StyledPanel);
    DBTextBanco->setMinimumWidth(220);
    DBEdit4 = edit("DBEdit4", "AGENCIA", 80);
    DBEdit8 = edit("DBEdit8", "DIGITO_AGENCIA", 30);
    DBEdit5 = edit("DBEdit5", "CONTA", 120);
    DBEdit9 = edit("DBEdit9", "DIGITO_CONTA", 30);
    DBRadioGroup1 = new DBRadioGroup(this);
    DBRadioGroup1->setObjectName(QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->setTitle(tr("Tipo"));
    // The second list holds what is stored in TIPO_CONTA for each caption, in the same order: the
    // first choice writes "1", the second "2".
    DBRadioGroup1->setItems({tr("Conta Corrente"), tr("Conta Poupança")}, {QStringLiteral("1"), QStringLiteral("2")}, 2);
    DBRadioGroup1->bind(ds, QStringLiteral("TIPO_CONTA"));
    edtCnpjCpf = edit("edtCnpjCpf", "CNPJ_CPF_FAVORECIDO", 160);
    LabelCnpjCpf = new QLabel(QStringLiteral("CNPJ"), this);
    LabelCnpjCpf->setObjectName(QStringLiteral("LabelCnpjCpf"));
    rdgTipoFavorecido = new DBRadioGroup(this);
    rdgTipoFavorecido->setObjectName(QStringLiteral("rdgTipoFavorecido"));
    rdgTipoFavorecido->setTitle(tr("Tipo Favorecido"));
    // The stored letters matter beyond this group: MostraTipoPessoa and MascaraCnpjCpf compare
    // with "F".
    rdgTipoFavorecido->setItems({tr("Pessoa Jurídica"), tr("Pessoa Física")}, {QStringLiteral("J"), QStringLiteral("F")}, 2);
    rdgTipoFavorecido->bind(ds, QStringLiteral("TIPO_PESSOA_FAVORECIDO"));

    // Puts the controls of one row side by side; the stretch at the end keeps them to the left at
    // their own width.
    auto linha = [](std::initializer_list<QWidget*> controles) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : controles) h->addWidget(w);
        h->addStretch();
        return h;
    };
    // The next free grid row, shared by the dado lambda and the two radio groups. The order of the
    // calls below is thus the order on screen, from the name in row 0 to the person type in row 6.
    int n = 0;
    auto dado = [&](QWidget* rotulo, QLayout* conteudo) {
        g->addWidget(rotulo, n, 0);
        g->addLayout(conteudo, n++, 1);
    };
    dado(new QLabel(tr("Nome"), this), linha({DBEdit2, SpeedButton3}));
    dado(new QLabel(tr("Banco"), this), linha({DBEdit3, SpeedButton12, DBTextBanco}));
    dado(new QLabel(tr("Agência"), this), linha({DBEdit4, new QLabel(tr("Dígito"), this), DBEdit8}));
    dado(new QLabel(tr("Conta"), this), linha({DBEdit5, new QLabel(tr("Dígito"), this), DBEdit9}));
    g->addWidget(DBRadioGroup1, n++, 1);
    // This label is kept as a member, unlike the others, because its text changes with the person
    // type.
    dado(LabelCnpjCpf, linha({edtCnpjCpf}));
    g->addWidget(rdgTipoFavorecido, n++, 1);
}

// Gives the field itself and not a copy, so a setValue on it changes the detail window's current
// row.
db::Field& TF_OrdemCompraContaFavorecido::Campo(const char* nome) const {
    return detalhe_->Q_AcertoContasBancarias.fieldByName(QString::fromUtf8(nome));
}

void TF_OrdemCompraContaFavorecido::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    guard([this] {
        // The label and the mask still show the state of the last use, or the initial CNPJ, and
        // must fit the row now being edited.
        rdgTipoFavorecidoClick();
        DBEdit2->setFocus();
    })();
}

void TF_OrdemCompraContaFavorecido::B_GravaClick() {
    // A click on the button does not take the focus away, so text still being typed has not
    // reached its field. It is committed first, or the check and the save would work with the old
    // value.
    if (auto* e = qobject_cast<DBEdit*>(focusWidget())) e->commit();
    // Tests the fields as they stand after the commit, for the producer of the order. A refusal
    // puts the cursor on the bank and leaves the window open with the edit still pending.
    if (!detalhe_->ValidaContaFavorecido(detalhe_->MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).value(),
                                         Campo("CODIGO_BANCO").value(), Campo("AGENCIA").value(), Campo("CONTA").value())) {
        Dialogs::warning(tr("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser "
                            "utilizada, por favor verifique."),
                         tr("Atenção"));
        DBEdit3->setFocus();
        return;
    }
    // Must come before close(), because closing passes through reject(), which cancels an edit
    // still open. When nothing was changed there is nothing to save and the window just closes.
    if (detalhe_->Q_AcertoContasBancarias.isEditing()) detalhe_->GravaContaFavorecido();
    close();
}

// Does nothing unless an edit is pending, so it can be called on each closing, also after a save.
void TF_OrdemCompraContaFavorecido::CancelaEdicao() {
    if (detalhe_->Q_AcertoContasBancarias.isEditing()) detalhe_->Q_AcertoContasBancarias.cancel();
}

// No cancel is needed here, since close() leads to reject().
void TF_OrdemCompraContaFavorecido::B_SairClick() { close(); }

// Every way of closing the window (Esc and the title bar's button included) ends here.
void TF_OrdemCompraContaFavorecido::reject() {
    // The edit belongs to the detail window's query and would outlive this window, so it is
    // cancelled before the base class closes it.
    guard([this] { CancelaEdicao(); })();
    TF_Global_Form5::reject();
}

void TF_OrdemCompraContaFavorecido::SpeedButton12Click() {
    // Puts the cursor on the bank edit before the search opens, so the user goes on from there
    // whether a bank was picked or not.
    DBEdit3->setFocus();
    const QVariant codigo = PesquisaBanco();
    if (codigo.isNull()) return;
    Campo("CODIGO_BANCO").setValue(codigo);
    // Called directly so that the bank name follows the new code at once, without waiting for the
    // edit to be left.
    DBEdit3Exit();
}

void TF_OrdemCompraContaFavorecido::DBEdit3Exit() {
    const db::Field& banco = Campo("CODIGO_BANCO");
    // An empty or zero code brings the message and leaves DESCRICAO as it was; the focus is not
    // forced back.
    if (banco.isNull() || banco.asFloat() == 0) {
        Dialogs::error(tr("Este Banco não existe!"));
        return;
    }
    // The name is a copy in the edited row for display, so it has to be set again after each
    // change of the code.
    Campo("DESCRICAO").setValue(NomeBanco(banco.value()));
}

void TF_OrdemCompraContaFavorecido::SpeedButton3Click() {
    // Asks for the registry key too, since the choice also fills ID_CONTA_CORRENTE_ENTIDADE.
    // Without a choice the row stays as it is.
    const auto escolhida =
        PesquisaContaDoProdutor(detalhe_->MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).value(), true);
    if (escolhida) {
        db::Query& q = detalhe_->Q_AcertoContasBancarias;
        // Fields can be set only while the row is being edited; an edit already open is kept with
        // what was typed so far.
        if (!q.isEditing()) q.edit();
        const DadosDaConta& c = escolhida->dados;
        Campo("FAVORECIDO").setValue(c.nome);
        Campo("CNPJ_CPF_FAVORECIDO").setValue(c.cnpj_cpf);
        Campo("CODIGO_BANCO").setValue(c.banco);
        // Runs once the bank code is in place, since it derives the bank name from it.
        DBEdit3Exit();
        // Null when the account comes from the supplier record, which also clears the key of an
        // account chosen earlier.
        Campo("ID_CONTA_CORRENTE_ENTIDADE").setValue(escolhida->id_conta_corrente_entidade);
        Campo("AGENCIA").setValue(c.agencia);
        Campo("DIGITO_AGENCIA").setValue(c.digito_agencia);
        Campo("CONTA").setValue(c.conta);
        Campo("DIGITO_CONTA").setValue(c.digito_conta);
        Campo("TIPO_CONTA").setValue(c.tipo_conta);
        Campo("TIPO_PESSOA_FAVORECIDO").setValue(c.tipo_pessoa);
    }
    // The person type may have come with the chosen account and not from a click, so the label and
    // the mask are brought in line here.
    rdgTipoFavorecidoClick();
}

// Reads the type from the field and not from the radio group, so the same call serves a click, the
// opening of the window and a chosen account.
void TF_OrdemCompraContaFavorecido::rdgTipoFavorecidoClick() {
    MostraTipoPessoa(Campo("TIPO_PESSOA_FAVORECIDO").asString(), LabelCnpjCpf, &detalhe_->DS_AcertoContasBancarias,
                     Campo("CNPJ_CPF_FAVORECIDO"));
}
