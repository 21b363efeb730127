/*
 * Runs the bank register: the list of banks, the window for one bank, and the windows opened from
 * it for slip layout rows, layout copy, cheque positions and the slip print procedure. The list's
 * MainTable is the shared state; the bank window and its cheque and procedure dialogs edit that
 * same record and not copies. Layout rows are a query of their own, filtered by the bank's code,
 * so the bank is saved and the query reopened before they are touched. The layout copy works apart
 * from both, straight on the database.
 */
#include "payables/U_Banco.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_NumEdit.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/db/SqlText.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Serves both as field name and as SQL parameter name, so the queries that use it must call their
// parameter CODIGO_BANCO.
const QString kCodigoBanco = QStringLiteral("CODIGO_BANCO");

// The list query also brings NUMERO_CONTA and NOME_CONTA_CORRENTE from the account table. They are
// absent from these commands, since the bank row keeps only SEQUENCIAL_CONTA_CORRENTE. A new
// column of the bank has to be added to both the insert and the update to be saved.
db::UpdateSql ComandosBanco() {
    // Every line and column of a new bank is 0 and it prints one cheque a sheet unless typed.
    db::UpdateSql u;
    // Cheques 2 and 3 have column fields but no line fields. Code, name, home page, account and
    // print procedure get no default and go in as they are, null included.
    u.insertSql = {
        QStringLiteral("INSERT INTO ZORVE_FIN.BANCO (CODIGO_BANCO, NOME, HOME_PAGE, QUANTIDADE_LINHAS, LARGURA, IMPRESSAO_OITAVOS,"),
        QStringLiteral("  LINHA_VALOR, COLUNA_VALOR, LINHA_EXTENSO1, COLUNA_EXTENSO1, LINHA_EXTENSO2, COLUNA_EXTENSO2,"),
        QStringLiteral("  LINHA_NOMINAL, COLUNA_NOMINAL, LINHA_DATA, COLUNA_DATA, LINHA_ANO, COLUNA_ANO, QUANTIDADE_CHEQUES,"),
        QStringLiteral("  COLUNA_VALOR_CHEQUE2, COLUNA_EXTENSO1_CHEQUE2, COLUNA_EXTENSO2_CHEQUE2, COLUNA_NOMINAL_CHEQUE2,"),
        QStringLiteral("  COLUNA_DATA_CHEQUE2, COLUNA_ANO_CHEQUE2, COLUNA_VALOR_CHEQUE3, COLUNA_EXTENSO1_CHEQUE3,"),
        QStringLiteral("  COLUNA_EXTENSO2_CHEQUE3, COLUNA_NOMINAL_CHEQUE3, COLUNA_DATA_CHEQUE3, COLUNA_ANO_CHEQUE3,"),
        QStringLiteral("  SEQUENCIAL_CONTA_CORRENTE, PROCEDURE_IMPRIME_BOLETO)"),
        QStringLiteral("VALUES (:CODIGO_BANCO, :NOME, :HOME_PAGE, NVL(:QUANTIDADE_LINHAS, 0), NVL(:LARGURA, 0), NVL(:IMPRESSAO_OITAVOS, 0),"),
        QStringLiteral("  NVL(:LINHA_VALOR, 0), NVL(:COLUNA_VALOR, 0), NVL(:LINHA_EXTENSO1, 0), NVL(:COLUNA_EXTENSO1, 0),"),
        QStringLiteral("  NVL(:LINHA_EXTENSO2, 0), NVL(:COLUNA_EXTENSO2, 0), NVL(:LINHA_NOMINAL, 0), NVL(:COLUNA_NOMINAL, 0),"),
        QStringLiteral("  NVL(:LINHA_DATA, 0), NVL(:COLUNA_DATA, 0), NVL(:LINHA_ANO, 0), NVL(:COLUNA_ANO, 0), NVL(:QUANTIDADE_CHEQUES, 1),"),
        QStringLiteral("  NVL(:COLUNA_VALOR_CHEQUE2, 0), NVL(:COLUNA_EXTENSO1_CHEQUE2, 0), NVL(:COLUNA_EXTENSO2_CHEQUE2, 0),"),
        QStringLiteral("  NVL(:COLUNA_NOMINAL_CHEQUE2, 0), NVL(:COLUNA_DATA_CHEQUE2, 0), NVL(:COLUNA_ANO_CHEQUE2, 0),"),
        QStringLiteral("  NVL(:COLUNA_VALOR_CHEQUE3, 0), NVL(:COLUNA_EXTENSO1_CHEQUE3, 0), NVL(:COLUNA_EXTENSO2_CHEQUE3, 0),"),
        QStringLiteral("  NVL(:COLUNA_NOMINAL_CHEQUE3, 0), NVL(:COLUNA_DATA_CHEQUE3, 0), NVL(:COLUNA_ANO_CHEQUE3, 0),"),
        QStringLiteral("  :SEQUENCIAL_CONTA_CORRENTE, :PROCEDURE_IMPRIME_BOLETO)")};
    // There are no NVL defaults here: a position cleared in an existing bank is written as null.
    // The row is found by the OLD_ parameter because CODIGO_BANCO is itself among the columns set;
    // searching by the new code would miss a bank whose code changed from 10 to 20.
    u.modifySql = {
        QStringLiteral("UPDATE ZORVE_FIN.BANCO SET CODIGO_BANCO = :CODIGO_BANCO, NOME = :NOME, HOME_PAGE = :HOME_PAGE,"),
        QStringLiteral("  QUANTIDADE_LINHAS = :QUANTIDADE_LINHAS, LARGURA = :LARGURA, IMPRESSAO_OITAVOS = :IMPRESSAO_OITAVOS,"),
        QStringLiteral("  LINHA_VALOR = :LINHA_VALOR, COLUNA_VALOR = :COLUNA_VALOR, LINHA_EXTENSO1 = :LINHA_EXTENSO1,"),
        QStringLiteral("  COLUNA_EXTENSO1 = :COLUNA_EXTENSO1, LINHA_EXTENSO2 = :LINHA_EXTENSO2, COLUNA_EXTENSO2 = :COLUNA_EXTENSO2,"),
        QStringLiteral("  LINHA_NOMINAL = :LINHA_NOMINAL, COLUNA_NOMINAL = :COLUNA_NOMINAL, LINHA_DATA = :LINHA_DATA,"),
        QStringLiteral("  COLUNA_DATA = :COLUNA_DATA, LINHA_ANO = :LINHA_ANO, COLUNA_ANO = :COLUNA_ANO,"),
        QStringLiteral("  QUANTIDADE_CHEQUES = :QUANTIDADE_CHEQUES, COLUNA_VALOR_CHEQUE2 = :COLUNA_VALOR_CHEQUE2,"),
        QStringLiteral("  COLUNA_EXTENSO1_CHEQUE2 = :COLUNA_EXTENSO1_CHEQUE2, COLUNA_EXTENSO2_CHEQUE2 = :COLUNA_EXTENSO2_CHEQUE2,"),
        QStringLiteral("  COLUNA_NOMINAL_CHEQUE2 = :COLUNA_NOMINAL_CHEQUE2, COLUNA_DATA_CHEQUE2 = :COLUNA_DATA_CHEQUE2,"),
        QStringLiteral("  COLUNA_ANO_CHEQUE2 = :COLUNA_ANO_CHEQUE2, COLUNA_VALOR_CHEQUE3 = :COLUNA_VALOR_CHEQUE3,"),
        QStringLiteral("  COLUNA_EXTENSO1_CHEQUE3 = :COLUNA_EXTENSO1_CHEQUE3, COLUNA_EXTENSO2_CHEQUE3 = :COLUNA_EXTENSO2_CHEQUE3,"),
        QStringLiteral("  COLUNA_NOMINAL_CHEQUE3 = :COLUNA_NOMINAL_CHEQUE3, COLUNA_DATA_CHEQUE3 = :COLUNA_DATA_CHEQUE3,"),
        QStringLiteral("  COLUNA_ANO_CHEQUE3 = :COLUNA_ANO_CHEQUE3, SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("  PROCEDURE_IMPRIME_BOLETO = :PROCEDURE_IMPRIME_BOLETO"),
        QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")};
    u.deleteSql = {QStringLiteral("DELETE FROM ZORVE_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")};
    return u;
}

// Same pattern as the bank's commands, but the key is the row's own sequence number, so ORDEM and
// even CODIGO_BANCO can change without losing the row.
db::UpdateSql ComandosConfigBoleto() {
    db::UpdateSql u;
    u.insertSql = {QStringLiteral("INSERT INTO ZORVE_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ORDEM, CODIGO_BANCO, NOME_CAMPO,"),
                   QStringLiteral("  POSICAO, TAMANHO, DESCRICAO, TIPO)"),
                   QStringLiteral("VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ORDEM, :CODIGO_BANCO, :NOME_CAMPO, :POSICAO, :TAMANHO,"),
                   QStringLiteral("  :DESCRICAO, :TIPO)")};
    u.modifySql = {QStringLiteral("UPDATE ZORVE_FIN.CONFIG_BOLETO SET SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO,"),
                   QStringLiteral("  ORDEM = :ORDEM, CODIGO_BANCO = :CODIGO_BANCO, NOME_CAMPO = :NOME_CAMPO, POSICAO = :POSICAO,"),
                   QStringLiteral("  TAMANHO = :TAMANHO, DESCRICAO = :DESCRICAO, TIPO = :TIPO"),
                   QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")};
    u.deleteSql = {QStringLiteral("DELETE FROM ZORVE_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")};
    return u;
}

// Gives the first column of the first row and ignores the rest. No row gives a null QVariant, as a
// null column does, so callers test isNull and cannot tell the two apart.
QVariant Valor(const QStringList& sql, const std::vector<std::pair<QString, QVariant>>& parametros) {
    db::Query q(Data_Base(), sql);
    for (const auto& [nome, valor] : parametros) q.paramByName(nome).setValue(valor);
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

}  // namespace

// The list is built on the first call and returned by reference. The search window and the check
// on leaving the field both take it from here, so a name added once is offered and accepted alike.
const QStringList& CamposConfigBoleto() {
    // The parts of a slip's bar code that the modality record keeps.
    static const QStringList campos = {QStringLiteral("CODIGO_BANCO"),        QStringLiteral("MOEDA"),
                                       QStringLiteral("DIGITO_CODIGO_BARRA"), QStringLiteral("FATOR_VENCIMENTO"),
                                       QStringLiteral("VALOR_DOCUMENTO"),     QStringLiteral("NOSSO_NUMERO"),
                                       QStringLiteral("CARTEIRA"),            QStringLiteral("CAMPO_LIVRE")};
    return campos;
}

// Turns the fixed list into a query, because the search window takes SQL. Each name becomes a row
// of its own, giving VALUES ('CODIGO_BANCO'), ('MOEDA') and so on, so no table is read.
QString SqlCamposConfigBoleto() {
    QStringList linhas;
    for (const QString& campo : CamposConfigBoleto()) linhas << QStringLiteral("(%1)").arg(db::quotedLiteral(campo));
    return QStringLiteral("SELECT C.COLUMN_NAME AS \"Nome do Campo\" FROM (VALUES %1) C(COLUMN_NAME)").arg(linhas.join(QStringLiteral(", ")));
}

// The window lives only for this call: showModal holds it open, and the pointer destroys it on
// return, together with the bank window it owns.
void CadastrarBancos(QWidget* owner) {
    auto janela = std::make_unique<TF_Banco>(owner);
    // With a parent and without this flag, a plain widget would be drawn inside its owner.
    janela->setWindowFlag(Qt::Window);
    showModal(janela.get());
}

// ---- list ---------------------------------------------------------------------------------

TF_Banco::TF_Banco(QWidget* parent) : TCF_Banco(parent) {
    MainTable.setName(QStringLiteral("MainTable"));
    // The left join keeps banks that have no account; an inner join would drop them from the list.
    MainTable.sql().setLines({QStringLiteral("SELECT B.*, C.NUMERO_CONTA, C.NOME AS NOME_CONTA_CORRENTE"),
                              QStringLiteral("  FROM ZORVE_FIN.BANCO B"),
                              QStringLiteral("  LEFT JOIN ZORVE_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
                              QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                              QStringLiteral("ORDER BY B.CODIGO_BANCO")});
    UPD_MainTable = ComandosBanco();
    MainTable.setKeyFields(kCodigoBanco);
    // The account is typed by number but saved by its sequence key, so the translation has to
    // happen on the way to each post.
    MainTable.beforePost = [this](db::Dataset&) { MainTableBeforePost(); };
    // One bank window is made with the list and used again for each bank, so whatever depends on
    // the row is loaded in its FormShow and not in its constructor.
    F_BancoDetalhe = std::make_unique<TF_BancoDetalhe>(this);
    connect(B_Novo, &QPushButton::clicked, this, guard([this] { B_NovoClick(); }));
    // Goes through the button, so a double click does nothing while changing is disabled and
    // otherwise follows the same path as a click.
    connect(Grid, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled()) B_Altera->click();
    });
    connect(Grid, &DBGrid::titleClicked, this, guard([this](const GridColumn& c) { CliqueTitulo(c); }));
}

TF_Banco::~TF_Banco() = default;

// The bank window receives the list's own dataset, so a new bank is inserted directly into
// MainTable.
void TF_Banco::B_NovoClick() { F_BancoDetalhe->NovoRegistro(MainTable); }

// The base class goes first; if it throws, the bank window is not opened.
void TF_Banco::B_AlteraClick() {
    TCF_Banco::B_AlteraClick();
    F_BancoDetalhe->AlteraRegistro(MainTable);
}

void TF_Banco::B_ExcluiClick() {
    TCF_Banco::B_ExcluiClick();
    F_BancoDetalhe->ExcluiRegistro(MainTable, true, 0);
}

// Closing and opening runs the query again, after the base class has done its part of the search.
void TF_Banco::B_LocalizaClick() {
    TCF_Banco::B_LocalizaClick();
    MainTable.close();
    MainTable.open();
}

// The grid is found again by its object name just before printing. That name is set in the list's
// layout, and a different one there would leave Grid null here.
void TF_Banco::B_PrintClick() {
    Grid = findChild<DBGrid*>(QStringLiteral("Grid"));
    TCF_Banco::B_PrintClick();
}

// Looks up the key of the account whose number is in the record and stores it in the column that
// the bank's commands save. With number 5521 belonging to the account with key 8, the bank is
// posted with 8. The key is written only when an account is found; a null number matches none.
void TF_Banco::MainTableBeforePost() {
    const QVariant conta = Valor({QStringLiteral("Select sequencial_conta_corrente from zorve_fin.conta_corrente "),
                                  QStringLiteral("Where numero_conta = :conta")},
                                 {{QStringLiteral("conta"), MainTable.fieldByName(QStringLiteral("NUMERO_CONTA")).value()}});
    if (!conta.isNull()) MainTable.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(conta);
}

// ---- one bank -----------------------------------------------------------------------------

TF_BancoDetalhe::TF_BancoDetalhe(TF_Banco* lista)
    : TCF_BancoDetalhe(lista),
      Q_ConfigBoleto(Data_Base(),
                     {QStringLiteral("SELECT C.SEQUENCIAL_CONFIG_BOLETO, C.ORDEM, C.CODIGO_BANCO, C.NOME_CAMPO, C.POSICAO,"),
                      QStringLiteral("       C.TAMANHO, C.DESCRICAO, C.TIPO"),
                      QStringLiteral("  FROM ZORVE_FIN.CONFIG_BOLETO C"),
                      QStringLiteral(" WHERE C.CODIGO_BANCO = :CODIGO_BANCO"),
                      QStringLiteral(" ORDER BY C.TIPO, C.ORDEM")},
                     QStringLiteral("Q_ConfigBoleto")),
      DS_ConfigBoleto(&Q_ConfigBoleto),
      lista_(lista) {
    // The query is given the address of this member, so the commands must live as long as the
    // query uses them.
    UPD_ConfigBoleto = ComandosConfigBoleto();
    Q_ConfigBoleto.setUpdateObject(&UPD_ConfigBoleto);
    Q_ConfigBoleto.setKeyFields(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"));
    // Defaults are filled when a row is inserted, before its window lets the user see or change
    // them.
    Q_ConfigBoleto.afterInsert = [this](db::Dataset&) { Q_ConfigBoletoAfterInsert(); };
    // The base class built the grid before this data source existed, so it can be connected only
    // now.
    DBGrid1->setDataSource(&DS_ConfigBoleto);
    // Comes after the query is set up, because the row window's constructor points its own data
    // source at Q_ConfigBoleto.
    F_BancoConfigBoleto = std::make_unique<TF_BancoConfigBoleto>(this);

    DBEdit4->onExit = [this] { DBEdit4Exit(); };
    connect(b_conta, &QPushButton::clicked, this, guard([this] { b_contaClick(); }));
    connect(B_AdicionaPagamento, &QPushButton::clicked, this, guard([this] { B_AdicionaPagamentoClick(); }));
    connect(B_ModificaPagamento, &QPushButton::clicked, this, guard([this] { B_ModificaPagamentoClick(); }));
    connect(B_ExcluiPagamento, &QPushButton::clicked, this, guard([this] { B_ExcluiPagamentoClick(); }));
    // The menu and the double click share the buttons' handlers, so the bank is saved first
    // whichever way the user comes.
    connect(Adiciona1, &QAction::triggered, this, guard([this] { B_AdicionaPagamentoClick(); }));
    connect(Modifica1, &QAction::triggered, this, guard([this] { B_ModificaPagamentoClick(); }));
    connect(Exclui1, &QAction::triggered, this, guard([this] { B_ExcluiPagamentoClick(); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, guard([this] { B_ModificaPagamentoClick(); }));
    connect(B_Copia, &QPushButton::clicked, this, guard([this] { B_CopiaClick(); }));
    connect(B_Cheque, &QPushButton::clicked, this, guard([this] { B_ChequeClick(); }));
    connect(B_Boleto, &QPushButton::clicked, this, guard([this] { B_BoletoClick(); }));
}

TF_BancoDetalhe::~TF_BancoDetalhe() = default;

// The data source is given its dataset before the base class shows the form, so the edits have a
// record to display. The layout is opened afterwards because it needs the current bank's code. The
// first tab is chosen each time, since the window is reused and would otherwise keep the tab of
// the previous bank.
void TF_BancoDetalhe::FormShow() {
    DS_Banco.setDataset(MainTable);
    TCF_BancoDetalhe::FormShow();
    AbreConfigBoleto();
    PageControl1->setCurrentWidget(TabSheet1);
}

// The query is closed before its parameter changes, so that opening it reads the new bank's rows.
// A new bank still has a null code, which equals nothing in SQL, and the grid starts empty.
void TF_BancoDetalhe::AbreConfigBoleto() {
    Q_ConfigBoleto.close();
    Q_ConfigBoleto.paramByName(kCodigoBanco).setValue(MainTable->fieldByName(kCodigoBanco).value());
    Q_ConfigBoleto.open();
}

// Offers only accounts whose agency belongs to the current bank.
void TF_BancoDetalhe::b_contaClick() {
    // The click does not move the focus out of the edit being typed in, so this comes before the
    // search reads the bank code from the record.
    ExecutaOnExit();
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT Conta_Corrente.Nome AS \"Conta Corrente\", Conta_Corrente.Numero_Conta AS \"Número Conta\""
                       "  FROM ZORVE_FIN.Conta_Corrente"
                       "  JOIN ZORVE_FIN.Agencia ON Agencia.Sequencial_Agencia = Conta_Corrente.Sequencial_Agencia"
                       " WHERE Agencia.Codigo_Banco = :CODIGO_BANCO"),
        {{kCodigoBanco, MainTable->fieldByName(kCodigoBanco).value()}}, 2, 1, 1, pgWordSearch);
    // No choice leaves the record as it was, without even starting an edit.
    if (escolhido.isNull()) return;
    if (!MainTable->isEditing()) MainTable->edit();
    MainTable->fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(escolhido);
    // Setting the field by code is not an exit from the edit, so the account's name has to be
    // refreshed by hand.
    DBEdit4Exit();
}

// Keeps the name beside the number in step with it. A null number skips the lookup, and a number
// that finds nothing clears the name instead of keeping the last one. The name is for display: the
// bank's commands do not save it.
void TF_BancoDetalhe::DBEdit4Exit() {
    db::Field& numero = MainTable->fieldByName(QStringLiteral("NUMERO_CONTA"));
    const QVariant nome = numero.isNull() ? QVariant()
                                          : PesquisaValor(QStringLiteral("ZORVE_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                                          QStringLiteral("NUMERO_CONTA"), numero.asString());
    if (!MainTable->isEditing()) MainTable->edit();
    // Replaces a null that still carries a type with a plain empty QVariant.
    MainTable->fieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).setValue(nome.isNull() ? QVariant() : nome);
}

// Called before anything that works on the layout rows, the cheque or the print procedure. The
// order matters: pending input goes into the record, the bank is saved, editing resumes so the
// window goes on as before, and the layout is reopened. For a new bank the code was null when the
// window opened; after it is typed as 77 and saved, the reopened query looks for 77. A bank that
// is not being edited has nothing to save and returns at once.
void TF_BancoDetalhe::GravaBancoAntes() {
    if (!MainTable->isEditing()) return;
    ExecutaOnExit();
    Grava();
    MainTable->edit();
    AbreConfigBoleto();
}

// A new row takes its key from the database sequence, type 0 (bar code) and the current bank's
// code. With 14 as the largest order the row gets 15; in an empty table max is null, so COALESCE
// gives 0. The order is only a suggestion that the row window lets the user change.
void TF_BancoDetalhe::Q_ConfigBoletoAfterInsert() {
    Q_ConfigBoleto.fieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).setAsFloat(ProximoSequencial(QStringLiteral("ZORVE_FIN.SQ_CONFIG_BOLETO")));
    Q_ConfigBoleto.fieldByName(QStringLiteral("TIPO")).setAsInteger(0);
    Q_ConfigBoleto.fieldByName(kCodigoBanco).setValue(MainTable->fieldByName(kCodigoBanco).value());
    // The order follows the largest of the whole table, all banks' rows.
    Q_ConfigBoleto.fieldByName(QStringLiteral("ORDEM"))
        .setValue(Valor({QStringLiteral("Select COALESCE(max(ordem) + 1, 0) ordem from Zorve_Fin.Config_Boleto")}, {}));
}

// The bank is saved before the insert because the new row copies its code from the bank's record.
void TF_BancoDetalhe::B_AdicionaPagamentoClick() {
    GravaBancoAntes();
    F_BancoConfigBoleto->NovoRegistro(Q_ConfigBoleto);
}

void TF_BancoDetalhe::B_ModificaPagamentoClick() {
    GravaBancoAntes();
    // Tested after the save, as saving reopens the query and may change what it holds. An empty
    // layout has no row to open.
    if (Q_ConfigBoleto.isEmpty()) return;
    F_BancoConfigBoleto->AlteraRegistro(Q_ConfigBoleto);
}

// The bank itself is saved even when there turns out to be no layout row to delete.
void TF_BancoDetalhe::B_ExcluiPagamentoClick() {
    GravaBancoAntes();
    if (Q_ConfigBoleto.isEmpty()) return;
    F_BancoConfigBoleto->ExcluiRegistro(Q_ConfigBoleto, true, 0);
}

// Takes the code and name from the list's current record and passes them in the labels, from which
// the copy reads the source bank. The grid is not reopened afterwards: a copy to the same bank is
// refused, so this bank's rows are not changed by it.
void TF_BancoDetalhe::B_CopiaClick() {
    TF_BancoCopiaConfigBoleto copia(this);
    copia.L_BancoOrigem->setText(lista_->MainTable.fieldByName(kCodigoBanco).asString());
    copia.L_NomeBancoOrigem->setText(lista_->MainTable.fieldByName(QStringLiteral("NOME")).asString());
    copia.exec();
}

// Saving first leaves the bank in edit mode, and the cheque window goes on with that same record
// through DS_Banco. Positions chosen there stay pending until the bank is next saved.
void TF_BancoDetalhe::B_ChequeClick() {
    GravaBancoAntes();
    TF_BancoDetalheCheque cheque(*MainTable, &DS_Banco, this);
    cheque.exec();
}

// Shares the record in the same way as the cheque window, but its Ok posts the bank by itself.
void TF_BancoDetalhe::B_BoletoClick() {
    GravaBancoAntes();
    TF_BancoNomeProcedureBoleto procedimento(*MainTable, &DS_Banco, this);
    procedimento.exec();
}

// ---- one layout row -----------------------------------------------------------------------

TF_BancoConfigBoleto::TF_BancoConfigBoleto(TF_BancoDetalhe* detalhe) : TCF_BancoConfigBoleto(detalhe), detalhe_(detalhe) {
    // Points at the bank window's query so the edits have a dataset from the start; FormShow sets
    // it again from MainTable.
    DS_ConfigBoleto.setDataset(&detalhe->Q_ConfigBoleto);
    DBEdit2->onExit = [this] { DBEdit2Exit(); };
    connect(B_Campo, &QPushButton::clicked, this, guard([this] { B_CampoClick(); }));
}

// The dataset is set before the base class shows the form, as in the bank window.
void TF_BancoConfigBoleto::FormShow() {
    DS_ConfigBoleto.setDataset(MainTable);
    TCF_BancoConfigBoleto::FormShow();
}

void TF_BancoConfigBoleto::B_CampoClick() {
    // The search button takes no focus. Putting it in the edit means that going on from there runs
    // the check of DBEdit2Exit on the chosen name.
    DBEdit2->setFocus();
    const QVariant escolhido = F_PesquisaGlobal5->Open(SqlCamposConfigBoleto(), 1, 1, 1, pgSingle);
    if (escolhido.isNull()) return;
    if (!MainTable->isEditing()) MainTable->edit();
    MainTable->fieldByName(QStringLiteral("NOME_CAMPO")).setValue(escolhido);
}

// The comparison is exact, so "MOEDA" passes while "moeda" and an empty name are refused.
void TF_BancoConfigBoleto::DBEdit2Exit() {
    if (CamposConfigBoleto().contains(MainTable->fieldByName(QStringLiteral("NOME_CAMPO")).asString())) return;
    Dialogs::error(TextoBanco("Nome de Campo Inválido!"));
    DBEdit2->setFocus();
    // Returning would let the action that took the focus away carry on; the exception stops it and
    // the user stays in the edit.
    throw Abort();
}

// The base class decides first whether the window may close. Only then is the layout read again,
// which puts a new or changed row in its place by type and order.
void TF_BancoConfigBoleto::FormClose(QCloseEvent* event) {
    TCF_BancoConfigBoleto::FormClose(event);
    if (event->isAccepted()) detalhe_->AbreConfigBoleto();
}

// ---- layout copy --------------------------------------------------------------------------

TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(QWidget* parent) : TCF_BancoCopiaConfigBoleto(parent) {
    connect(b_banco, &QPushButton::clicked, this, guard([this] { b_bancoClick(); }));
    NumEdit1->onExit = [this] { NumEdit1Exit(); };
    // F3 clicks the button, so key and mouse run the same guarded handler.
    NumEdit1->onKeyDown = [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_F3) b_banco->click();
    };
    connect(B_Ok, &QPushButton::clicked, this, guard([this] { B_OkClick(); }));
    connect(B_Cancela, &QPushButton::clicked, this, &QDialog::reject);
}

// The focus is set after the base class has handled the event, so the first type box has it each
// time the dialog appears.
void TF_BancoCopiaConfigBoleto::showEvent(QShowEvent* event) {
    TCF_BancoCopiaConfigBoleto::showEvent(event);
    CheckBox1->setFocus();
}

// The choice goes into the number edit, and the exit handler is called by hand because a value set
// by code does not leave the edit.
void TF_BancoCopiaConfigBoleto::b_bancoClick() {
    const QVariant escolhido =
        F_PesquisaGlobal5->Open(QStringLiteral("SELECT Nome AS \"Nome\", codigo_banco AS \"CÓDIGO\" FROM ZORVE_FIN.Banco"), 2, 1, 1, pgWordSearch);
    if (escolhido.isNull()) return;
    NumEdit1->setValue(Decimal::parse(escolhido.toString()));
    NumEdit1Exit();
}

// Shows the name of the typed bank. A value of 0 skips the lookup, and a code that is not
// registered gives a null result, which becomes an empty label.
void TF_BancoCopiaConfigBoleto::NumEdit1Exit() {
    const qint64 codigo = NumEdit1->value().toInt64();
    L_NomeBancoDestino->setText(codigo == 0 ? QString()
                                            : PesquisaValor(QStringLiteral("ZORVE_FIN.BANCO"), QStringLiteral("NOME"),
                                                            QStringLiteral("CODIGO_BANCO"), codigo)
                                                  .toString());
}

// Checks and questions come first, and nothing in the database changes until all are answered. The
// source comes from the label and the destination from the number edit; the type boxes become one
// number that filters the counts, the delete and the copy alike.
void TF_BancoCopiaConfigBoleto::B_OkClick() {
    const QString origemTexto = L_BancoOrigem->text();
    const qint64 origem = origemTexto.toLongLong();
    const qint64 destino = NumEdit1->value().toInt64();
    // A bank cannot be its own destination: the delete below would remove the very rows that were
    // to be copied.
    if (origemTexto == QString::number(destino)) {
        Dialogs::error(TextoBanco("Não é permitido fazer a copia para o mesmo banco!"));
        NumEdit1->setFocus();
        return;
    }
    // Warns and returns true when neither type is ticked. It is used twice, since the loop below
    // can untick boxes.
    auto nenhumTipo = [this] {
        if (CheckBox1->isChecked() || CheckBox2->isChecked()) return false;
        Dialogs::error(TextoBanco("Marque ao menos um Tipo Origem para copiar!"));
        CheckBox1->setFocus();
        return true;
    };
    if (nenhumTipo()) return;
    auto contador = [](qint64 banco, const QString& condicaoTipo, int tipo) {
        return Valor({QStringLiteral("SELECT count(*) contador FROM ZORVE_FIN.CONFIG_BOLETO"),
                      QStringLiteral(" WHERE Codigo_Banco = :codigo_banco AND ") + condicaoTipo},
                     {{QStringLiteral("codigo_banco"), banco}, {QStringLiteral("tipo"), tipo}})
            .toInt();
    };
    // One condition serves one type or both. With 0 it reads Tipo = 0; with 99 it reads Tipo =
    // Tipo, which holds for each row with a type. The name has to open the text because the copy
    // puts an alias and a dot in front of it.
    const QString porTipo = QStringLiteral("Tipo = CASE WHEN CAST(:tipo AS numeric) = 99 THEN Tipo ELSE CAST(:tipo AS numeric) END");
    // Ties each box to the TIPO it stands for and to its question, which is translated only when
    // it is asked.
    struct Caixa {
        QCheckBox* caixa;
        int tipo;
        const char* pergunta;
    };
    // Handles ticked types for which the source has no rows. Any answer but Yes ends the whole
    // copy; Yes unticks the type. If the source has only bar code rows and both boxes are ticked,
    // the second question comes up, and after Yes only type 0 goes on.
    for (const Caixa& c : {Caixa{CheckBox1, 0, "O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?"},
                           Caixa{CheckBox2, 1, "O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?"}}) {
        if (!c.caixa->isChecked() || contador(origem, porTipo, c.tipo) > 0) continue;
        if (Dialogs::confirm(TextoBanco(c.pergunta)) != Dialogs::Button::Yes) return;
        // Unticking also protects the destination: its rows of this type are then neither counted
        // nor deleted.
        c.caixa->setChecked(false);
    }
    // Both types may have been empty in the source and unticked above, leaving nothing to copy.
    if (nenhumTipo()) return;
    // Both boxes give 99, bar code alone 0 and digit line alone 1. The last case needs no test,
    // since at least one box is ticked here.
    const int tipo = CheckBox1->isChecked() && CheckBox2->isChecked() ? 99 : (CheckBox1->isChecked() ? 0 : 1);
    // Counts with the same filter as the delete, so the question is asked only if rows would be
    // replaced. When only type 0 is copied, the destination's type 1 rows raise no question and
    // stay.
    const bool regrava = contador(destino, porTipo, tipo) > 0;
    if (regrava && Dialogs::confirm(TextoBanco("O Banco Destino já possui configurações! Deseja regravá-las?")) != Dialogs::Button::Yes)
        return;

    db::Database& base = Data_Base();
    // Delete and insert share one call, in this order; the other way round the delete would take
    // the new rows too.
    base.runCommitted([&] {
        db::Query apaga(base, {QStringLiteral("DELETE FROM ZORVE_FIN.CONFIG_BOLETO WHERE Codigo_Banco = :codigo_banco AND ") + porTipo});
        apaga.paramByName(QStringLiteral("codigo_banco")).setAsInteger(destino);
        apaga.paramByName(QStringLiteral("tipo")).setAsInteger(tipo);
        if (regrava) apaga.execSql();
        // The copies take new keys from the sequence and the destination's code, and keep order,
        // position, size, description and type. The inner query sorts before the keys are drawn,
        // so the new keys follow type and order.
        db::Query copia(base, {QStringLiteral("INSERT INTO ZORVE_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ORDEM, CODIGO_BANCO,"),
                               QStringLiteral("  NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO)"),
                               QStringLiteral("SELECT nextval('zorve_fin.sq_config_boleto'), O.ORDEM, :destino, O.NOME_CAMPO,"),
                               QStringLiteral("       O.POSICAO, O.TAMANHO, O.DESCRICAO, O.TIPO"),
                               QStringLiteral("  FROM (SELECT C.* FROM ZORVE_FIN.CONFIG_BOLETO C"),
                               QStringLiteral("         WHERE C.codigo_banco = :codigo_banco"),
                               QStringLiteral("           AND C.") + porTipo + QStringLiteral(" -- 99 significa que são todos os tipos"),
                               QStringLiteral("         ORDER BY C.TIPO, C.ORDEM, C.SEQUENCIAL_CONFIG_BOLETO) O")});
        copia.paramByName(QStringLiteral("destino")).setAsInteger(destino);
        copia.paramByName(QStringLiteral("codigo_banco")).setAsInteger(origem);
        copia.paramByName(QStringLiteral("tipo")).setAsInteger(tipo);
        copia.execSql();
    });
    // Reached only when the work above did not throw.
    Dialogs::information(TextoBanco("Copia Efetuada!"));
}

// ---- slip print procedure -----------------------------------------------------------------

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(db::Query& banco, db::DataSource* ds, QWidget* parent)
    : TCF_BancoNomeProcedureBoleto(ds, parent), banco_(banco) {
    // The class keeps a reference to the bank's query besides the data source, because its Ok has
    // to post and not just fill the field.
    connect(B_Ok, &QPushButton::clicked, this, guard([this] { B_OkClick(); }));
    connect(B_Cancela, &QPushButton::clicked, this, [this] {
        DBEdit1->commit();
        reject();
    });
}

// The edit is committed first so the typed name is in the record that gets posted. The bank is
// then put back in edit mode, as the window behind this one is still editing it.
void TF_BancoNomeProcedureBoleto::B_OkClick() {
    DBEdit1->commit();
    if (banco_.isEditing()) banco_.post();
    banco_.edit();
    accept();
}

// ---- cheque -------------------------------------------------------------------------------

TF_BancoDetalheCheque::TF_BancoDetalheCheque(db::Query& banco, db::DataSource* ds, QWidget* parent)
    : TCF_BancoDetalheCheque(ds, parent), banco_(banco) {
    // Each part of the picture opens the dialog for its own pair of line and column fields.
    connect(B_Valor, &QPushButton::clicked, this, guard([this] { B_ValorClick(); }));
    connect(B_Extenso1, &QPushButton::clicked, this, guard([this] { B_Extenso1Click(); }));
    connect(B_Extenso2, &QPushButton::clicked, this, guard([this] { B_Extenso2Click(); }));
    connect(B_Nominal, &QPushButton::clicked, this, guard([this] { B_NominalClick(); }));
    connect(B_Data, &QPushButton::clicked, this, guard([this] { B_DataClick(); }));
    connect(B_Ano, &QPushButton::clicked, this, guard([this] { B_AnoClick(); }));
}

// What was typed in the two edits reaches the record before the window goes.
void TF_BancoDetalheCheque::done(int resultado) {
    DBEdit1->commit();
    DBEdit2->commit();
    TCF_BancoDetalheCheque::done(resultado);
}

// Covers closing by the window's own controls, with the same commits made before the base class
// handles the event.
void TF_BancoDetalheCheque::closeEvent(QCloseEvent* event) {
    DBEdit1->commit();
    DBEdit2->commit();
    TCF_BancoDetalheCheque::closeEvent(event);
}

// The hook is optional and receives the dialog before exec blocks, while its widgets can still be
// reached and changed. The dialog belongs to the caller and only has to live until exec returns.
void TF_BancoDetalheCheque::MostraPosicao(QDialog* dialogo) {
    if (AntesDeMostrar) AntesDeMostrar(dialogo);
    dialogo->exec();
}

// The six handlers differ only in the dialog they create. It stays on the stack for the modal run
// and writes into banco_ as its spin boxes change, so nothing has to be read from it afterwards.
void TF_BancoDetalheCheque::B_ValorClick() {
    TF_BancoDetalheChequeValores d(banco_, this);
    MostraPosicao(&d);
}
void TF_BancoDetalheCheque::B_Extenso1Click() {
    TF_BancoDetalheChequeExtenso1 d(banco_, this);
    MostraPosicao(&d);
}
void TF_BancoDetalheCheque::B_Extenso2Click() {
    TF_BancoDetalheChequeExtenso2 d(banco_, this);
    MostraPosicao(&d);
}
void TF_BancoDetalheCheque::B_NominalClick() {
    TF_BancoDetalheChequeNominal d(banco_, this);
    MostraPosicao(&d);
}
void TF_BancoDetalheCheque::B_DataClick() {
    TF_BancoDetalheChequeData d(banco_, this);
    MostraPosicao(&d);
}
void TF_BancoDetalheCheque::B_AnoClick() {
    TF_BancoDetalheChequeAno d(banco_, this);
    MostraPosicao(&d);
}

// This class and the five after it add no behaviour: each one picks the two fields, the title and
// an object name for the shared dialog. A further cheque item needs such a class, a button in the
// picture, and its fields in the bank's commands.
TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(db::Dataset& banco, QWidget* parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_VALOR"), QStringLiteral("COLUNA_VALOR"),
                                    TextoBanco("Informe os valores..."), parent) {
    setObjectName(QStringLiteral("F_BancoDetalheChequeValores"));
}
// The amount in words prints in two parts, each with its own position; this one is for the first.
TF_BancoDetalheChequeExtenso1::TF_BancoDetalheChequeExtenso1(db::Dataset& banco, QWidget* parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_EXTENSO1"), QStringLiteral("COLUNA_EXTENSO1"),
                                    TextoBanco("Informe os Valores..."), parent) {
    setObjectName(QStringLiteral("F_BancoDetalheChequeExtenso1"));
}
// The second part has separate fields, so it can start at another column than the first.
TF_BancoDetalheChequeExtenso2::TF_BancoDetalheChequeExtenso2(db::Dataset& banco, QWidget* parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_EXTENSO2"), QStringLiteral("COLUNA_EXTENSO2"),
                                    TextoBanco("Informe os Valores..."), parent) {
    setObjectName(QStringLiteral("F_BancoDetalheChequeExtenso2"));
}
TF_BancoDetalheChequeNominal::TF_BancoDetalheChequeNominal(db::Dataset& banco, QWidget* parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_NOMINAL"), QStringLiteral("COLUNA_NOMINAL"),
                                    TextoBanco("Informe o Valor..."), parent) {
    setObjectName(QStringLiteral("F_BancoDetalheChequeNominal"));
}
TF_BancoDetalheChequeData::TF_BancoDetalheChequeData(db::Dataset& banco, QWidget* parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_DATA"), QStringLiteral("COLUNA_DATA"),
                                    TextoBanco("Informe os Valores..."), parent) {
    setObjectName(QStringLiteral("F_BancoDetalheChequeData"));
}
// The year is placed apart from the rest of the date, which has its own pair of fields.
TF_BancoDetalheChequeAno::TF_BancoDetalheChequeAno(db::Dataset& banco, QWidget* parent)
    : TCF_BancoDetalheChequeValores(banco, QStringLiteral("LINHA_ANO"), QStringLiteral("COLUNA_ANO"),
                                    TextoBanco("Informe os Valores..."), parent) {
    setObjectName(QStringLiteral("F_BancoDetalheChequeAno"));
}
