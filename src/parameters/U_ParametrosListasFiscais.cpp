/*
 * Sets up and runs five editable lists of a purchase-parameters window, tied together by the
 * company code of the window's current main record. The constructor gives each list its SQL, write
 * statements, row hooks, grid and buttons; Abre must then bind the company and open the queries
 * before there is anything to show. User actions travel from a button or grid column to a handler,
 * which may open a picker and changes the query's current row. Row hooks fill in the id and
 * company on insert, and for three of the lists check or complete the row before it is posted,
 * throwing Abort to refuse it.
 */
#include "parameters/U_ParametrosListasFiscais.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "parameters/U_ParametrosListas.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>

using namespace ListasParametros;

namespace {

// The translation context is the fixed name TListasParametros, not this class's name, so texts are
// looked up under that context and a translation filed under another one is not found.
QString traduz(const char* texto) { return QCoreApplication::translate("TListasParametros", texto); }

// Picker statement without a company filter. The quoted aliases become the names of the result
// columns, accents included.
const char* const kCategorias =
    "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\" FROM ZORVE_MAT.CATEGORIA_NOTA_ENTRADA";
const char* const kNaturezas =
    "SELECT CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Descrição\" FROM ZORVE_MAT.NATUREZA_OPERACAO";
const char* const kEspecies = "SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\" FROM ZORVE_PEC.ESPECIE_GADO";
// Offers just the species groups that have no Fundesa row yet for the company, so a group already
// stored cannot be picked a second time. It compares against rows in the database, not against a
// row still being typed.
const char* const kGruposSemFundesa =
    "SELECT G.ID_GRUPO_ESPECIE \"Código\", G.DESCRICAO \"Descrição\" FROM ZORVE_PEC.GRUPO_ESPECIE G "
    "WHERE NOT EXISTS (SELECT 1 FROM ZORVE_PEC.PARAMETROS_FUNDESA F "
    "WHERE F.ID_GRUPO_ESPECIE = G.ID_GRUPO_ESPECIE AND F.CODIGO_EMPRESA = :CODIGO_EMPRESA)";
// NVL turns a null flag into 0, so a category with ATIVA or IMPRIME_NOTA_DEVOLUCAO left null is
// not offered. The NOT EXISTS part drops categories already exempted for this company.
const char* const kCategoriasIsentaveis =
    "SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", C.DESCRICAO \"Descrição\" FROM ZORVE_MAT.CATEGORIA_NOTA_ENTRADA C "
    "WHERE NVL(C.ATIVA, 0) = 1 AND C.VISIBILIDADE = 'F' AND NVL(C.IMPRIME_NOTA_DEVOLUCAO, 0) = 1 "
    "AND NOT EXISTS (SELECT 1 FROM ZORVE_PEC.PARAMETROS_FUNDEINFRA F WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA "
    "AND F.CATEGORIA_ENTRADA_ISENTA = C.SEQUENCIAL_CATEGORIA_ENTRADA)";
// Suppliers with SITUACAO 'A' that this company has not yet exempted. A supplier exempted by
// another company is still offered, because the inner query is tied to CODIGO_EMPRESA.
const char* const kFornecedoresIsentaveis =
    "SELECT FO.CODIGO_FORNECEDOR \"Código\", FO.RAZAO_SOCIAL \"Razão Social\" FROM ZORVE_MAT.FORNECEDOR FO "
    "WHERE FO.SITUACAO = 'A' AND NOT EXISTS (SELECT 1 FROM ZORVE_PEC.PARAMETROS_FUNDEINFRA F "
    "WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA AND F.CODIGO_FORNECEDOR_ISENTO = FO.CODIGO_FORNECEDOR)";

DBGrid* grade(TF_ParametrosCompraGadoDetalhe* j, const char* nome) { return j->controle<DBGrid>(nome); }

}  // namespace

// The window is passed as the QObject parent, so Qt deletes this object along with it. Each data
// source holds the address of a query member of this same object, so neither may be moved or
// outlive the other's use.
TListasFiscais::TListasFiscais(TF_ParametrosCompraGadoDetalhe* janela)
    : QObject(janela),
      Q_Paramentros_Natureza_Operacao(Data_Base()),
      Q_TFSA(Data_Base()),
      Q_Fundesa(Data_Base()),
      Q_Fundeinfra_Categoria(Data_Base()),
      Q_Fundeinfra_Fornecedor(Data_Base()),
      DS_Paramentros_Natureza_Operacao(&Q_Paramentros_Natureza_Operacao),
      DS_TFSA(&Q_TFSA),
      DS_Fundesa(&Q_Fundesa),
      DS_Fundeinfra_Categoria(&Q_Fundeinfra_Categoria),
      DS_Fundeinfra_Fornecedor(&Q_Fundeinfra_Fornecedor),
      DS_TipoTFSA(&Q_TipoTFSA),
      j_(janela) {
    // These calls look up grids and create buttons through j_, so they run once the members are
    // initialised. They prepare the lists but open none of the five database queries; that is left
    // to Abre.
    MontaNaturezas();
    MontaTFSA();
    MontaFundesa();
    MontaFundeinfra();
}

// The query and data source members are destroyed after this body but before the QObject base
// drops its connections. Cutting the link here keeps a late state change from running a handler
// that reads the query and the buttons.
TListasFiscais::~TListasFiscais() { DS_Paramentros_Natureza_Operacao.disconnect(this); }

// Read from the main record at each call and not cached, so new rows and pickers follow whichever
// company that record holds at that moment.
QVariant TListasFiscais::empresa() const { return j_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value(); }

// Takes a pointer to a member so that one helper serves several buttons. Having this as the
// receiver ends the connection when the object is destroyed.
void TListasFiscais::LigaBotao(QPushButton* b, void (TListasFiscais::*acao)()) {
    connect(b, &QPushButton::clicked, this, guard([this, acao] { (this->*acao)(); }));
}

// The grid has one buttonClicked signal for its button columns, so each connection made here
// filters on its own field name, ignoring case. Three calls on one grid give three listeners, of
// which one acts per click. The column pointer is kept as it is, not copied, so it must be a
// string literal or live as long as the connection.
void TListasFiscais::LigaColuna(DBGrid* g, const char* coluna, std::function<void()> acao) {
    connect(g, &DBGrid::buttonClicked, this, guard([g, coluna, acao](int, const GridColumn& c) {
                if (c.fieldName().compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) acao();
            }));
}

// The grid's focused row is the query's current row; a row still being inserted is dropped.
void TListasFiscais::ExcluiFocada(db::Query& q) {
    if (!TemLinhas(q)) return;
    // A row still being inserted has not been written yet, so cancelling it is enough and no
    // DELETE is needed.
    if (q.state() == db::Dataset::State::Insert) {
        q.cancel();
        return;
    }
    // A pending edit is discarded first, so half-typed values on a row about to be deleted are not
    // carried into the removal.
    if (q.isEditing()) q.cancel();
    q.remove();
}

// Loads the lists for the company of the current main record. MainTable must already be on that
// record, and this has to be called again when the company changes, since the parameter is a copy
// taken here.
void TListasFiscais::Abre() {
    for (db::Query* q : {&Q_Paramentros_Natureza_Operacao, &Q_TFSA, &Q_Fundesa, &Q_Fundeinfra_Categoria, &Q_Fundeinfra_Fornecedor}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
    }
    // Opened after the loop, when the five queries are closed and hold the new company, so no list
    // is loaded with the previous one.
    db::Query::openTogether(
        {&Q_Paramentros_Natureza_Operacao, &Q_TFSA, &Q_Fundesa, &Q_Fundeinfra_Categoria, &Q_Fundeinfra_Fornecedor});
    // The heading of the index column is data, taken from the main record, so it is set at each
    // load and not when the column is created.
    grade(j_, "grdFundesa")
        ->columnByField(QStringLiteral("VALOR_INDICE"))
        ->setTitle(j_->MainTable->fieldByName(QStringLiteral("FUNDESA_DESCRICAO_INDICE_GRID")).asString());
    // Sets the two exemption delete buttons from the freshly loaded rows, so an empty list starts
    // with its button disabled.
    HabilitaExclusaoIsencao(Q_Fundeinfra_Categoria, btnDeleteCategoriaEntrada);
    HabilitaExclusaoIsencao(Q_Fundeinfra_Fornecedor, btnDeleteFornecedor);
}

// ---- operation natures ------------------------------------------------------------------------

void TListasFiscais::MontaNaturezas() {
    db::Query& q = Q_Paramentros_Natureza_Operacao;
    // The LEFT JOIN keeps a parameter row in the list even when its category is not found; its
    // description is then null. DESCRICAO_CATEGORIA exists for display and appears in none of the
    // write statements below.
    q.sql().setLines({QStringLiteral("SELECT /*PRG #6102*/ PNO.ID_PARAMETROS_NAT_OPERACAO, PNO.CODIGO_EMPRESA,"),
                      QStringLiteral("       PNO.SEQUENCIAL_CATEGORIA_ENTRADA, PNO.NATUREZA_DENTRO_ESTADO,"),
                      QStringLiteral("       PNO.NATUREZA_FORA_ESTADO, PNO.GERA_FINANCEIRO, CNE.DESCRICAO DESCRICAO_CATEGORIA"),
                      QStringLiteral("  FROM ZORVE_PEC.PARAMETROS_NATUREZA_OPERACAO PNO"),
                      QStringLiteral("  LEFT JOIN ZORVE_MAT.CATEGORIA_NOTA_ENTRADA CNE"),
                      QStringLiteral("    ON CNE.SEQUENCIAL_CATEGORIA_ENTRADA = PNO.SEQUENCIAL_CATEGORIA_ENTRADA"),
                      QStringLiteral(" WHERE PNO.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                      QStringLiteral(" ORDER BY PNO.ID_PARAMETROS_NAT_OPERACAO")});
    // The SET list writes the key as well, so the WHERE clause uses the OLD_ value, the id the row
    // had before the edit, to find the stored record.
    updNatureza_.modifySql = {
        QStringLiteral("UPDATE ZORVE_PEC.PARAMETROS_NATUREZA_OPERACAO"),
        QStringLiteral("   SET ID_PARAMETROS_NAT_OPERACAO = :ID_PARAMETROS_NAT_OPERACAO, CODIGO_EMPRESA = :CODIGO_EMPRESA,"),
        QStringLiteral("       SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA,"),
        QStringLiteral("       NATUREZA_DENTRO_ESTADO = :NATUREZA_DENTRO_ESTADO, NATUREZA_FORA_ESTADO = :NATUREZA_FORA_ESTADO,"),
        QStringLiteral("       GERA_FINANCEIRO = :GERA_FINANCEIRO"),
        QStringLiteral(" WHERE ID_PARAMETROS_NAT_OPERACAO = :OLD_ID_PARAMETROS_NAT_OPERACAO")};
    updNatureza_.insertSql = {
        QStringLiteral("INSERT INTO ZORVE_PEC.PARAMETROS_NATUREZA_OPERACAO (ID_PARAMETROS_NAT_OPERACAO, CODIGO_EMPRESA,"),
        QStringLiteral("       SEQUENCIAL_CATEGORIA_ENTRADA, NATUREZA_DENTRO_ESTADO, NATUREZA_FORA_ESTADO, GERA_FINANCEIRO)"),
        QStringLiteral("VALUES (:ID_PARAMETROS_NAT_OPERACAO, :CODIGO_EMPRESA, :SEQUENCIAL_CATEGORIA_ENTRADA,"),
        QStringLiteral("        :NATUREZA_DENTRO_ESTADO, :NATUREZA_FORA_ESTADO, :GERA_FINANCEIRO)")};
    // Deletes by id and also by the category the row had when loaded. If the stored category no
    // longer matches, or is null, the statement touches no row.
    updNatureza_.deleteSql = {
        QStringLiteral("DELETE FROM ZORVE_PEC.PARAMETROS_NATUREZA_OPERACAO"),
        QStringLiteral(" WHERE ID_PARAMETROS_NAT_OPERACAO = :OLD_ID_PARAMETROS_NAT_OPERACAO"),
        QStringLiteral("   AND SEQUENCIAL_CATEGORIA_ENTRADA = :OLD_SEQUENCIAL_CATEGORIA_ENTRADA")};
    GravaAoPostar(j_, q, updNatureza_);
    q.afterInsert = [this](db::Dataset&) { Q_Paramentros_Natureza_OperacaoAfterInsert(); };
    q.beforePost = [this](db::Dataset&) { Q_Paramentros_Natureza_OperacaoBeforePost(); };
    // Passing this as the context object is what lets the destructor remove the connection with
    // disconnect(this).
    connect(&DS_Paramentros_Natureza_Operacao, &db::DataSource::stateChanged, this,
            [this] { DS_Paramentros_Natureza_OperacaoStateChange(); });

    DBGrid* g = grade(j_, "grdNaturezaOperacao");
    g->setDataSource(&DS_Paramentros_Natureza_Operacao);
    // This column can be filled in two ways: typing a code, which runs the accept callback, or the
    // cell button, which opens the picker. Both end in the same method, which refreshes the
    // description.
    g->addColumn(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), traduz(TXT_LISTAS("Categoria Entrada")))
        .setButton()
        .setOnAccepted([this] { cxGrid2DBTableView1Column1PropertiesValidate(); });
    g->addColumn(QStringLiteral("DESCRICAO_CATEGORIA"), traduz(TXT_LISTAS("Descrição"))).setReadOnly(true).setFocusable(false);
    g->addColumn(QStringLiteral("NATUREZA_DENTRO_ESTADO"), traduz(TXT_LISTAS("CFOP Dentro Estado"))).setButton();
    g->addColumn(QStringLiteral("NATUREZA_FORA_ESTADO"), traduz(TXT_LISTAS("CFOP Fora Estado"))).setButton();
    // Checked stores 1 and unchecked stores 0, which matches the 0 that a new row receives in the
    // after-insert hook.
    g->addColumn(QStringLiteral("GERA_FINANCEIRO"), traduz(TXT_LISTAS("Gerar Financeiro"))).setCheck(1, 0);
    F3AbreBotao(g);
    LigaColuna(g, "SEQUENCIAL_CATEGORIA_ENTRADA", [this] { cxGrid2DBTableView1Column1PropertiesButtonClick(); });
    LigaColuna(g, "NATUREZA_DENTRO_ESTADO", [this] { CfopButtonClick("NATUREZA_DENTRO_ESTADO"); });
    LigaColuna(g, "NATUREZA_FORA_ESTADO", [this] { CfopButtonClick("NATUREZA_FORA_ESTADO"); });

    SpeedButton17 = Botao(j_, "SpeedButton17", TXT_LISTAS("Inclui"), TXT_LISTAS("Inclui Item na Ordem de Compra"));
    SpeedButton18 = Botao(j_, "SpeedButton18", TXT_LISTAS("Altera"), TXT_LISTAS("Altera Item da Ordem de Compra"));
    SpeedButton19 = Botao(j_, "SpeedButton19", TXT_LISTAS("Exclui"), TXT_LISTAS("Exclui Item da Ordem de Compra"));
    BotoesAoLado(g, {SpeedButton17, SpeedButton18, SpeedButton19});
    // Change and delete start disabled because nothing is loaded yet; the data source's state
    // handler turns them on once there are rows.
    SpeedButton18->setEnabled(false);
    SpeedButton19->setEnabled(false);
    LigaBotao(SpeedButton17, &TListasFiscais::SpeedButton17Click);
    LigaBotao(SpeedButton18, &TListasFiscais::SpeedButton18Click);
    LigaBotao(SpeedButton19, &TListasFiscais::SpeedButton19Click);
}

void TListasFiscais::Q_Paramentros_Natureza_OperacaoAfterInsert() {
    db::Query& q = Q_Paramentros_Natureza_Operacao;
    // The id is fetched as soon as the row is started, not when it is posted, so it is already
    // present when the insert statement binds it.
    q.fieldByName(QStringLiteral("ID_PARAMETROS_NAT_OPERACAO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("zorve_pec.sq_parametros_nat_operacao")));
    q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
    q.fieldByName(QStringLiteral("GERA_FINANCEIRO")).setAsInteger(0);
}

// Gatekeeper for new and edited rows. The tests run from cheap to costly in this order: required
// fields, duplicate category, clash with the main record, then existence of both operation codes.
// The first one that fails throws Abort, which stops the post, and later tests are not reached.
void TListasFiscais::Q_Paramentros_Natureza_OperacaoBeforePost() {
    db::Query& q = Q_Paramentros_Natureza_Operacao;
    const db::Field& categoria = q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"));
    const db::Field& dentro = q.fieldByName(QStringLiteral("NATUREZA_DENTRO_ESTADO"));
    const db::Field& fora = q.fieldByName(QStringLiteral("NATUREZA_FORA_ESTADO"));
    // An incomplete row is refused without a message. This has to come first because the tests
    // below convert these fields to decimals.
    if (categoria.isNull() || dentro.isNull() || fora.isNull()) throw Abort();
    // Done for inserts alone: the query does not exclude the row's own id, so an existing row
    // saved with its category unchanged would find itself and be refused.
    if (q.state() == db::Dataset::State::Insert) {
        db::Query existe(Data_Base(), {QStringLiteral("SELECT 1 FROM ZORVE_PEC.PARAMETROS_NATUREZA_OPERACAO"),
                                       QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                       QStringLiteral("   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA")});
        existe.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsDecimal(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asDecimal());
        existe.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsDecimal(categoria.asDecimal());
        existe.open();
        if (!existe.isEmpty()) {
            Dialogs::warning(traduz(TXT_LISTAS("Esta Categoria Entrada ja está parametrizada!")), traduz(TXT_LISTAS("Atenção")));
            throw Abort();
        }
    }
    struct Recusa {
        const char* coluna;
        const char* primeira;
        const char* segunda;
    };
    // Each entry pairs a column of the main record with a two-part message: which use the category
    // already has, and where on the screen it was set. Another reserved category needs just one
    // more entry here.
    const Recusa recusas[] = {
        {"CATEGORIA_A_PRAZO", TXT_LISTAS("Categoria já cadastrada Para Faturamento Entrada - A Prazo. "),
         TXT_LISTAS("Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - Campo A Prazo. ")},
        {"CATEGORIA_A_VISTA", TXT_LISTAS("Categoria já cadastrada Para Faturamento Entrada - A Vista. "),
         TXT_LISTAS("Na Aba Faturamento -  Natureza da Operação / Categoria - Faturamento Entrada - Grupo Categoria - A Vista. ")},
        {"CATEGORIA_DEVOLUCAO_ENTRADA", TXT_LISTAS("Categoria já cadastrada Para Devolução - NF Entrada. "),
         TXT_LISTAS("Na Aba Faturamento -  Natureza da Operação / Categoria - Devolução - Grupo Categoria - NF Entrada. ")},
    };
    // Refuses a category the main record already uses for billing or returns. With
    // CATEGORIA_A_VISTA holding 12, a row with category 12 passes the first entry if that holds
    // another value, then stops at the second. A null column in the record reserves nothing and is
    // skipped.
    for (const Recusa& r : recusas) {
        const db::Field& doRegistro = j_->MainTable->fieldByName(QLatin1String(r.coluna));
        if (!doRegistro.isNull() && doRegistro.asDecimal() == categoria.asDecimal()) {
            Dialogs::warning(traduz(r.primeira) + u'\n' + traduz(r.segunda), traduz(TXT_LISTAS("Atenção")));
            throw Abort();
        }
    }
    // The in-state code is tested first, so when both are unknown the user sees one warning, then
    // the other after correcting the first.
    if (!ValidaNaturezaOperacao(dentro.value(), traduz(TXT_LISTAS("CFOP Dentro do Estado")))) throw Abort();
    if (!ValidaNaturezaOperacao(fora.value(), traduz(TXT_LISTAS("CFOP Fora do Estado")))) throw Abort();
}

// Returns true if the code exists in the operation nature table. Otherwise it warns, using campo
// as the start of the sentence, and returns false; it does not throw, so stopping the post is up
// to the caller.
bool TListasFiscais::ValidaNaturezaOperacao(const QVariant& cfop, const QString& campo) {
    db::Query q(Data_Base(), {QStringLiteral("SELECT 1 FROM ZORVE_MAT.NATUREZA_OPERACAO"),
                              QStringLiteral(" WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO")});
    q.paramByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setAsDecimal(db::decimalOf(cfop));
    q.open();
    if (!q.isEmpty()) return true;
    Dialogs::warning(campo + traduz(TXT_LISTAS(" Não Cadastrada! Por Favor Verifique")), traduz(TXT_LISTAS("Atenção")));
    return false;
}

void TListasFiscais::DS_Paramentros_Natureza_OperacaoStateChange() {
    // Change and delete need rows, and they also follow the include button: while that one is
    // disabled, this handler keeps the other two disabled as well.
    const bool linhas = TemLinhas(Q_Paramentros_Natureza_Operacao) && SpeedButton17->isEnabled();
    SpeedButton18->setEnabled(linhas);
    SpeedButton19->setEnabled(linhas);
}

void TListasFiscais::GravaNaturezaOperacao() {
    // Posts a row left open in the grid, and does nothing if none is being edited. The post goes
    // through the before-post checks, so the row can still be refused here.
    if (Q_Paramentros_Natureza_Operacao.isEditing()) Q_Paramentros_Natureza_Operacao.post();
}

void TListasFiscais::SpeedButton17Click() {
    if (!SpeedButton17->isEnabled()) return;
    // Runs before the append, so the main record is settled by the time the after-insert hook
    // copies the company code from it.
    j_->GravaParametrosAntes();
    Q_Paramentros_Natureza_Operacao.append();
    // Enabled at once so that the row just started can be dropped again; ExcluiFocada cancels it
    // instead of deleting.
    SpeedButton19->setEnabled(true);
    grade(j_, "grdNaturezaOperacao")->setFocus();
}

void TListasFiscais::SpeedButton18Click() {
    if (!SpeedButton18->isEnabled()) return;
    j_->GravaParametrosAntes();
    Q_Paramentros_Natureza_Operacao.edit();
}

void TListasFiscais::SpeedButton19Click() {
    if (!SpeedButton19->isEnabled()) return;
    ExcluiFocada(Q_Paramentros_Natureza_Operacao);
}

void TListasFiscais::cxGrid2DBTableView1Column1PropertiesButtonClick() {
    const QVariant escolhida = Pesquisa(kCategorias, {}, 1, 1, 1);
    // A null result means nothing was chosen, so the method returns before the row is put into
    // edit mode and the row stays as it was.
    if (escolhida.isNull()) return;
    db::Query& q = Q_Paramentros_Natureza_Operacao;
    if (!q.isEditing()) q.edit();
    q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(escolhida);
    // The value was set by code and not typed in the cell, so the description refresh is called
    // explicitly.
    cxGrid2DBTableView1Column1PropertiesValidate();
}

// Looks up the description for the category code now in the row and writes it into the joined
// column. The row must already be in edit or insert mode, as a field is set here. Without this the
// grid would keep showing the previous category's text until the list is reloaded.
void TListasFiscais::cxGrid2DBTableView1Column1PropertiesValidate() {
    db::Query& q = Q_Paramentros_Natureza_Operacao;
    q.fieldByName(QStringLiteral("DESCRICAO_CATEGORIA"))
        .setValue(PesquisaValor(QStringLiteral("ZORVE_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                                q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value()));
}

// Shared by the in-state and out-of-state columns; coluna decides which field receives the chosen
// code. Whether the row as a whole is acceptable is decided later, when it is posted.
void TListasFiscais::CfopButtonClick(const char* coluna) {
    const QVariant escolhida = Pesquisa(kNaturezas, {}, 1, 1, 1);
    if (escolhida.isNull()) return;
    db::Query& q = Q_Paramentros_Natureza_Operacao;
    if (!q.isEditing()) q.edit();
    q.fieldByName(QLatin1String(coluna)).setValue(escolhida);
}

// ---- TFSA -------------------------------------------------------------------------------------

void TListasFiscais::MontaTFSA() {
    db::Query& q = Q_TFSA;
    // The inner join to PARAMETROS supplies no column but acts as a filter: rows appear only if
    // the company has a record there. The quoted alias is also the field name used by the grid
    // column and by the picker handler, so the three must stay identical.
    q.sql().setLines({QStringLiteral("SELECT T.ID_PARAMETROS_TFSA, T.CODIGO_EMPRESA, T.ID_ESPECIE_GADO, T.ALIQUOTA, T.TIPO,"),
                      QStringLiteral("       E.DESCRICAO \"Descrição Espécie\""),
                      QStringLiteral("  FROM ZORVE_PEC.PARAMETROS_TFSA T"),
                      QStringLiteral("  JOIN ZORVE_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
                      QStringLiteral("  LEFT JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = T.ID_ESPECIE_GADO"),
                      QStringLiteral(" WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                      QStringLiteral(" ORDER BY T.ID_PARAMETROS_TFSA")});
    updTFSA_.modifySql = {QStringLiteral("UPDATE ZORVE_PEC.PARAMETROS_TFSA"),
                          QStringLiteral("   SET ID_PARAMETROS_TFSA = :ID_PARAMETROS_TFSA, CODIGO_EMPRESA = :CODIGO_EMPRESA,"),
                          QStringLiteral("       ID_ESPECIE_GADO = :ID_ESPECIE_GADO, ALIQUOTA = :ALIQUOTA, TIPO = :TIPO"),
                          QStringLiteral(" WHERE ID_PARAMETROS_TFSA = :OLD_ID_PARAMETROS_TFSA")};
    updTFSA_.insertSql = {
        QStringLiteral("INSERT INTO ZORVE_PEC.PARAMETROS_TFSA (ID_PARAMETROS_TFSA, CODIGO_EMPRESA, ID_ESPECIE_GADO, ALIQUOTA, TIPO)"),
        QStringLiteral("VALUES (:ID_PARAMETROS_TFSA, :CODIGO_EMPRESA, :ID_ESPECIE_GADO, :ALIQUOTA, :TIPO)")};
    updTFSA_.deleteSql = {QStringLiteral("DELETE FROM ZORVE_PEC.PARAMETROS_TFSA WHERE ID_PARAMETROS_TFSA = :OLD_ID_PARAMETROS_TFSA")};
    GravaAoPostar(j_, q, updTFSA_);
    // Set on every open, when the result's fields are available. It affects display alone: a rate
    // of 0.5 is shown with six decimals and its stored value is unchanged.
    q.afterOpen = [this](db::Dataset&) {
        Q_TFSA.fieldByName(QStringLiteral("ALIQUOTA")).setDisplayFormat(QStringLiteral("##,###,##0.000000"));
    };
    q.afterInsert = [this](db::Dataset&) { Q_TFSAAfterInsert(); };
    q.beforePost = [this](db::Dataset&) { Q_TFSABeforePost(); };

    // An in-memory table that feeds the type column's lookup. The fields have to be defined before
    // it is opened, and it must be open before rows are appended. A translated description has to
    // fit in 40 characters.
    Q_TipoTFSA.addField(QStringLiteral("TIPO"), db::FieldType::String, 1);
    Q_TipoTFSA.addField(QStringLiteral("DESCRICAO"), db::FieldType::String, 40);
    Q_TipoTFSA.open();
    for (const auto& [tipo, descricao] : {std::pair{"A", TXT_LISTAS("Por Animal Abatido")},
                                          std::pair{"V", TXT_LISTAS("Por Valor do Animal Abatido")}}) {
        Q_TipoTFSA.append();
        Q_TipoTFSA.fieldByName(QStringLiteral("TIPO")).setAsString(QLatin1String(tipo));
        Q_TipoTFSA.fieldByName(QStringLiteral("DESCRICAO")).setAsString(traduz(descricao));
        Q_TipoTFSA.post();
    }

    DBGrid* g = grade(j_, "grdTFSA");
    g->setDataSource(&DS_TFSA);
    g->addColumn(QStringLiteral("ID_ESPECIE_GADO"), traduz(TXT_LISTAS("Código Espécie"))).setButton();
    g->addColumn(QStringLiteral("Descrição Espécie"), traduz(TXT_LISTAS("Descrição Espécie"))).setReadOnly(true).setFocusable(false);
    g->addColumn(QStringLiteral("ALIQUOTA"), traduz(TXT_LISTAS("Alíquota")));
    // The row stores the one-letter type while the grid shows the matching description from the
    // in-memory table.
    g->addColumn(QStringLiteral("TIPO"), traduz(TXT_LISTAS("Tipo")))
        .setLookup(&DS_TipoTFSA, QStringLiteral("TIPO"), QStringLiteral("DESCRICAO"));
    F3AbreBotao(g);
    LigaColuna(g, "ID_ESPECIE_GADO", [this] { cxGridTFSADBTableView1Column1PropertiesButtonClick(); });

    b_Adiciona = Botao(j_, "bAdicionaTFSA", TXT_LISTAS("Inclui"), TXT_LISTAS("Inclui Vencimento"));
    b_Exclui = Botao(j_, "bExcluiTFSA", TXT_LISTAS("Exclui"), TXT_LISTAS("Exclui Vencimento"));
    b_Exclui->setEnabled(false);
    BotoesAoLado(g, {b_Adiciona, b_Exclui});
    LigaBotao(b_Adiciona, &TListasFiscais::b_AdicionaClick);
    LigaBotao(b_Exclui, &TListasFiscais::b_ExcluiClick);
    // The grid's menu: "&Adiciona" (Ins) and "&Exclui" (Ctrl+Del) run the two buttons.
    j_->Modifica1->setVisible(false);
    // Moves the three actions from the window to this grid, so that they and their shortcuts
    // belong to the TFSA list. Modifica1 has been hidden just above because this list has no
    // change button; its cells are edited directly.
    for (QAction* a : {j_->Adiciona1, j_->Modifica1, j_->Exclui1}) {
        j_->removeAction(a);
        g->addAction(a);
    }
    // The menu actions call the handlers directly and do not pass through the buttons. A disabled
    // button therefore does not block them, and the isEnabled test at the top of each handler
    // does.
    connect(j_->Adiciona1, &QAction::triggered, this, guard([this] { b_AdicionaClick(); }));
    connect(j_->Exclui1, &QAction::triggered, this, guard([this] { b_ExcluiClick(); }));
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point relative to the widget while popup expects screen coordinates,
    // hence the conversion.
    connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint& ponto) { j_->PopupMenu2->popup(g->mapToGlobal(ponto)); });
}

void TListasFiscais::Q_TFSAAfterInsert() {
    Q_TFSA.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
    // The default type matches the first row of the lookup table, so a new row shows a description
    // straight away.
    Q_TFSA.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("A"));
    Q_TFSA.fieldByName(QStringLiteral("ID_PARAMETROS_TFSA")).setAsFloat(ProximoSequencial(QStringLiteral("zorve_pec.sq_parametros_tfsa")));
}

// Allows one rate per species within a company, for inserts and edits alike, because the row's own
// id is excluded from the search. If row 7 is posted with species 3 while row 5 already has
// species 3, row 5 is found and the post is refused; with row 7 alone the result is empty and it
// goes through.
void TListasFiscais::Q_TFSABeforePost() {
    db::Query outra(Data_Base(), {QStringLiteral("SELECT 1 FROM ZORVE_PEC.PARAMETROS_TFSA"),
                                  QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                  QStringLiteral("   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
                                  QStringLiteral("   AND ID_PARAMETROS_TFSA <> :ID_PARAMETROS_TFSA")});
    // The parameter names equal the field names, so one loop copies the three values across.
    for (const char* campo : {"CODIGO_EMPRESA", "ID_ESPECIE_GADO", "ID_PARAMETROS_TFSA"})
        outra.paramByName(QLatin1String(campo)).setAsDecimal(Q_TFSA.fieldByName(QLatin1String(campo)).asDecimal());
    outra.open();
    if (outra.isEmpty()) return;
    Dialogs::warning(traduz(TXT_LISTAS("Somente é permitido um parametro para cada Espécie de Gado!")), traduz(TXT_LISTAS("Atenção")));
    throw Abort();
}

void TListasFiscais::b_AdicionaClick() {
    if (!b_Adiciona->isEnabled()) return;
    j_->GravaParametrosAntes();
    Q_TFSA.append();
    grade(j_, "grdTFSA")->setFocus();
    b_Exclui->setEnabled(true);
}

void TListasFiscais::b_ExcluiClick() {
    if (!b_Exclui->isEnabled()) return;
    ExcluiFocada(Q_TFSA);
}

void TListasFiscais::cxGridTFSADBTableView1Column1PropertiesButtonClick() {
    const QVariant escolhida = Pesquisa(kEspecies, {}, 1, 2, 3);
    if (escolhida.isNull()) return;
    // Passes the code column and the description column together, along with the table and key for
    // the lookup, so that the species text in the grid goes with the new code.
    EscreveEscolha(Q_TFSA, "ID_ESPECIE_GADO", escolhida, "Descrição Espécie", "ZORVE_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO");
}

// ---- Fundesa ----------------------------------------------------------------------------------

void TListasFiscais::MontaFundesa() {
    db::Query& q = Q_Fundesa;
    // VALOR_CABECA is computed, not stored: the row's index amount times today's value of the
    // company's index, rounded to 4 places. For example 2.5 times 24.1234 gives 60.3085. If the
    // index has no value for today the subquery yields null, so the row still appears but with an
    // empty amount.
    q.sql().setLines({QStringLiteral("SELECT F.ID_PARAMETROS_FUNDESA, F.CODIGO_EMPRESA, F.ID_GRUPO_ESPECIE, F.VALOR_INDICE,"),
                      QStringLiteral("       G.DESCRICAO DESCRICAO_GRUPO_ESPECIE,"),
                      QStringLiteral("       ROUND(F.VALOR_INDICE * (SELECT V.VALOR FROM ZORVE_FIN.VALOR_INDICE V"),
                      QStringLiteral("                                WHERE V.CODIGO_INDICE = P.FUNDESA_CODIGO_INDICE"),
                      QStringLiteral("                                  AND V.DATA = TRUNC(zorve.sysdate())), 4) VALOR_CABECA"),
                      QStringLiteral("  FROM ZORVE_PEC.PARAMETROS_FUNDESA F"),
                      QStringLiteral("  JOIN ZORVE_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA"),
                      QStringLiteral("  JOIN ZORVE_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = F.ID_GRUPO_ESPECIE"),
                      QStringLiteral(" WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                      QStringLiteral(" ORDER BY F.ID_GRUPO_ESPECIE")});
    // VALOR_CABECA and the group description are left out of the write statements, as they come
    // from the calculation and the join.
    updFundesa_.modifySql = {
        QStringLiteral("UPDATE ZORVE_PEC.PARAMETROS_FUNDESA"),
        QStringLiteral("   SET ID_PARAMETROS_FUNDESA = :ID_PARAMETROS_FUNDESA, CODIGO_EMPRESA = :CODIGO_EMPRESA,"),
        QStringLiteral("       ID_GRUPO_ESPECIE = :ID_GRUPO_ESPECIE, VALOR_INDICE = :VALOR_INDICE"),
        QStringLiteral(" WHERE ID_PARAMETROS_FUNDESA = :OLD_ID_PARAMETROS_FUNDESA")};
    updFundesa_.insertSql = {
        QStringLiteral("INSERT INTO ZORVE_PEC.PARAMETROS_FUNDESA (ID_PARAMETROS_FUNDESA, CODIGO_EMPRESA, ID_GRUPO_ESPECIE, VALOR_INDICE)"),
        QStringLiteral("VALUES (:ID_PARAMETROS_FUNDESA, :CODIGO_EMPRESA, :ID_GRUPO_ESPECIE, :VALOR_INDICE)")};
    updFundesa_.deleteSql = {
        QStringLiteral("DELETE FROM ZORVE_PEC.PARAMETROS_FUNDESA WHERE ID_PARAMETROS_FUNDESA = :OLD_ID_PARAMETROS_FUNDESA")};
    GravaAoPostar(j_, q, updFundesa_);
    q.afterOpen = [this](db::Dataset&) {
        Q_Fundesa.fieldByName(QStringLiteral("VALOR_INDICE")).setDisplayFormat(QStringLiteral("##,###,##0.0000"));
    };
    q.afterInsert = [this](db::Dataset&) { Q_FundesaAfterInsert(); };
    q.beforePost = [this](db::Dataset&) { Q_FundesaBeforePost(); };

    DBGrid* g = grade(j_, "grdFundesa");
    g->setDataSource(&DS_Fundesa);
    // The group cannot be typed; it is set by the include button's picker, which filters out
    // groups already in use. VALOR_INDICE is the one column open to editing.
    g->addColumn(QStringLiteral("ID_GRUPO_ESPECIE"), traduz(TXT_LISTAS("Grupo Espécie"))).setReadOnly(true);
    g->addColumn(QStringLiteral("DESCRICAO_GRUPO_ESPECIE"), traduz(TXT_LISTAS("Descrição"))).setReadOnly(true);
    g->addColumn(QStringLiteral("VALOR_INDICE"), traduz(TXT_LISTAS("Valor Índice")));
    g->addColumn(QStringLiteral("VALOR_CABECA"), traduz(TXT_LISTAS("Valor Cabeça R$"))).setReadOnly(true);
    bfundesaGrupoEspecie = Botao(j_, "bfundesaGrupoEspecie", TXT_LISTAS("Inclui"), TXT_LISTAS("Inclui Vencimento"));
    SpeedButton25 = Botao(j_, "SpeedButton25", TXT_LISTAS("Exclui"), TXT_LISTAS("Exclui Vencimento"));
    BotoesAoLado(g, {bfundesaGrupoEspecie, SpeedButton25});
    LigaBotao(bfundesaGrupoEspecie, &TListasFiscais::bfundesaGrupoEspecieClick);
    LigaBotao(SpeedButton25, &TListasFiscais::SpeedButton25Click);
}

void TListasFiscais::Q_FundesaAfterInsert() {
    Q_Fundesa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
    Q_Fundesa.fieldByName(QStringLiteral("ID_PARAMETROS_FUNDESA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("zorve_pec.sq_parametros_fundesa")));
}

// Repeats the query's calculation so that the grid shows the new amount without reloading the
// list. It uses the quotation held in the main record, where the query reads today's value from
// the index table. Ties round away from zero, as Oracle's ROUND does for numbers: 24.1235 times
// 2.5 is 60.30875 and becomes 60.3088.
void TListasFiscais::Q_FundesaBeforePost() {
    const Decimal cotacao = j_->MainTable->fieldByName(QStringLiteral("FUNDESA_COTACAO_INDICE")).asDecimal();
    const Decimal indice = Q_Fundesa.fieldByName(QStringLiteral("VALOR_INDICE")).asDecimal();
    Q_Fundesa.fieldByName(QStringLiteral("VALOR_CABECA")).setAsDecimal((cotacao * indice).round(4, RoundingMode::HalfAwayFromZero));
}

void TListasFiscais::bfundesaGrupoEspecieClick() {
    // Comes before the isEnabled test, so that test sees the button in the state this call leaves
    // it in.
    j_->GravaParametrosAntes();
    if (!bfundesaGrupoEspecie->isEnabled()) return;
    const QVariant grupo = Pesquisa(kGruposSemFundesa, {{QStringLiteral("CODIGO_EMPRESA"), empresa()}}, 1, 1, 1);
    if (grupo.isNull()) return;
    // The row is started after a group has been chosen, so closing the picker without a choice
    // leaves no empty row behind.
    Q_Fundesa.append();
    EscreveEscolha(Q_Fundesa, "ID_GRUPO_ESPECIE", grupo, "DESCRICAO_GRUPO_ESPECIE", "ZORVE_PEC.GRUPO_ESPECIE", "ID_GRUPO_ESPECIE");
    grade(j_, "grdFundesa")->setFocus();
}

void TListasFiscais::SpeedButton25Click() {
    if (!TemLinhas(Q_Fundesa)) return;
    ExcluiFocada(Q_Fundesa);
}

// ---- Fundeinfra exemptions --------------------------------------------------------------------

void TListasFiscais::MontaFundeinfra() {
    // Describes one exemption list. Both lists live in the same table and differ in the column
    // they use, so the loop below builds them from two such entries. The buttons are given as
    // pointers to the member pointers because the loop itself creates them and stores them there.
    struct Isencao {
        db::Query* q;
        db::UpdateSql* upd;
        db::DataSource* ds;
        const char* coluna;
        const char* select;
        const char* grade;
        QPushButton** incluir;
        QPushButton** excluir;
        const char* nomeIncluir;
        const char* nomeExcluir;
        const char* candidatos;
    };
    // The select text continues the column list and carries its own FROM and JOIN. The inner join
    // also separates the two lists: a row that exempts a supplier has no category to match, so it
    // does not show up among the categories, and the reverse holds too.
    const Isencao isencoes[] = {
        {&Q_Fundeinfra_Categoria, &updCategoria_, &DS_Fundeinfra_Categoria, "CATEGORIA_ENTRADA_ISENTA",
         "C.DESCRICAO descricao_Categoria FROM ZORVE_PEC.PARAMETROS_FUNDEINFRA F JOIN ZORVE_MAT.CATEGORIA_NOTA_ENTRADA C "
         "ON C.SEQUENCIAL_CATEGORIA_ENTRADA = F.CATEGORIA_ENTRADA_ISENTA",
         "grdFundeinfraCategoria", &btnInsertCategoriaEntrada, &btnDeleteCategoriaEntrada, "btnInsertCategoriaEntrada",
         "btnDeleteCategoriaEntrada", kCategoriasIsentaveis},
        {&Q_Fundeinfra_Fornecedor, &updFornecedor_, &DS_Fundeinfra_Fornecedor, "CODIGO_FORNECEDOR_ISENTO",
         "FO.RAZAO_SOCIAL FROM ZORVE_PEC.PARAMETROS_FUNDEINFRA F JOIN ZORVE_MAT.FORNECEDOR FO "
         "ON FO.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR_ISENTO",
         "grdFundeinfraFornecedor", &btnInsertFornecedor, &btnDeleteFornecedor, "btnInsertFornecedor", "btnDeleteFornecedor",
         kFornecedoresIsentaveis},
    };
    for (const Isencao& i : isencoes) {
        db::Query& q = *i.q;
        const QString coluna = QLatin1String(i.coluna);
        // Here %1 is the exemption column and %2 the rest of the statement up to the WHERE. For
        // the first list this gives F.CATEGORIA_ENTRADA_ISENTA followed by C.DESCRICAO and its
        // joins.
        q.sql().setLines({QStringLiteral("SELECT F.ID_PARAMETROS_FUNDEINFRA, F.CODIGO_EMPRESA, F.%1, %2").arg(coluna, QLatin1String(i.select)),
                          QStringLiteral(" WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          QStringLiteral(" ORDER BY F.ID_PARAMETROS_FUNDEINFRA")});
        // Names just this list's own column, so the insert leaves the other exemption column of
        // the shared table unset.
        i.upd->insertSql = {
            QStringLiteral("INSERT INTO ZORVE_PEC.PARAMETROS_FUNDEINFRA (ID_PARAMETROS_FUNDEINFRA, CODIGO_EMPRESA, %1)").arg(coluna),
            QStringLiteral("VALUES (:ID_PARAMETROS_FUNDEINFRA, :CODIGO_EMPRESA, :%1)").arg(coluna)};
        i.upd->modifySql = {
            QStringLiteral("UPDATE ZORVE_PEC.PARAMETROS_FUNDEINFRA"),
            QStringLiteral("   SET ID_PARAMETROS_FUNDEINFRA = :ID_PARAMETROS_FUNDEINFRA, CODIGO_EMPRESA = :CODIGO_EMPRESA, %1 = :%1").arg(coluna),
            QStringLiteral(" WHERE ID_PARAMETROS_FUNDEINFRA = :OLD_ID_PARAMETROS_FUNDEINFRA")};
        i.upd->deleteSql = {QStringLiteral(
            "DELETE FROM ZORVE_PEC.PARAMETROS_FUNDEINFRA WHERE ID_PARAMETROS_FUNDEINFRA = :OLD_ID_PARAMETROS_FUNDEINFRA")};
        GravaAoPostar(j_, q, *i.upd);
        // The hooks run long after this function has returned, when the local array is gone. So
        // they capture a copy of this pointer, which leads to a member, and never the loop
        // variable i. The reference q is fine to capture as it refers to a member query.
        QPushButton** excluir = i.excluir;
        q.afterInsert = [this, &q](db::Dataset&) {
            q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
            q.fieldByName(QStringLiteral("ID_PARAMETROS_FUNDEINFRA"))
                .setAsFloat(ProximoSequencial(QStringLiteral("ZORVE_PEC.SQ_PARAMETROS_FUNDEINFRA")));
        };
        // Shared by post and delete: the change is passed to GravaListaJa right away, then the
        // delete button is set again, as the last row may have just gone or the first one arrived.
        const auto aplica = [this, &q, excluir](db::Dataset&) {
            j_->GravaListaJa(q);
            HabilitaExclusaoIsencao(q, *excluir);
        };
        q.afterPost = aplica;
        q.afterDelete = aplica;
        q.afterScroll = [this, &q, excluir](db::Dataset&) { HabilitaExclusaoIsencao(q, *excluir); };

        DBGrid* g = grade(j_, i.grade);
        g->setDataSource(i.ds);
        // Exemptions are not edited in place; rows enter and leave through the two buttons.
        g->setReadOnly(true);
        g->addColumn(coluna, traduz(TXT_LISTAS("Código")));
        // The field name has to match what the select text of the same entry returns, the alias
        // for categories and the plain column for suppliers.
        g->addColumn(i.q == &Q_Fundeinfra_Categoria ? QStringLiteral("descricao_Categoria") : QStringLiteral("RAZAO_SOCIAL"),
                     traduz(TXT_LISTAS("Descrição")));
        *i.incluir = Botao(j_, i.nomeIncluir, TXT_LISTAS("Inclui"), TXT_LISTAS("Inclui Item na Ordem de Compra"));
        *i.excluir = Botao(j_, i.nomeExcluir, TXT_LISTAS("Exclui"), TXT_LISTAS("Exclui Item da Ordem de Compra"));
        (*i.excluir)->setEnabled(false);
        BotoesAoLado(g, {*i.incluir, *i.excluir});
        // Copied out of the array entry for the same reason as the button pointer above; the texts
        // they point to are constants that last for the whole run.
        const char* candidatos = i.candidatos;
        const char* colunaIsenta = i.coluna;
        connect(*i.incluir, &QPushButton::clicked, this,
                guard([this, &q, candidatos, colunaIsenta] { InsereIsencao(q, candidatos, colunaIsenta); }));
        connect(*i.excluir, &QPushButton::clicked, this, guard([this, &q] { ExcluiIsencao(q); }));
    }
}

// btnInsertCategoriaEntradaClick and btnInsertFornecedorClick.
void TListasFiscais::InsereIsencao(db::Query& q, const char* sql, const char* coluna) {
    // Candidates already exempted for the company are filtered out by the SQL, which is what
    // prevents duplicates; there is no further check before the post.
    const QVariant escolhido = Pesquisa(sql, {{QStringLiteral("CODIGO_EMPRESA"), empresa()}}, 1, 2, 1);
    if (escolhido.isNull()) return;
    // Called after the choice, so leaving the picker without one changes nothing.
    j_->GravaParametrosAntes();
    q.append();
    q.fieldByName(QLatin1String(coluna)).setValue(escolhido);
    q.post();
    // The new row holds the code but not the description, which comes from the join. Closing and
    // reopening the query with the company parameter it already has fetches that text.
    q.close();
    q.open();
}

// btnDeleteCategoriaEntradaClick and btnDeleteFornecedorClick.
void TListasFiscais::ExcluiIsencao(db::Query& q) {
    // Tested before the question, so the user is not asked to confirm a deletion on an empty list.
    if (!TemLinhas(q)) return;
    // Any answer other than Yes keeps the row.
    if (Dialogs::confirm(traduz(TXT_LISTAS("Deseja excluir registro?")), {}, Dialogs::YesNo) != Dialogs::Button::Yes) return;
    ExcluiFocada(q);
}

void TListasFiscais::HabilitaExclusaoIsencao(const db::Query& q, QPushButton* excluir) {
    // A null button is skipped. MontaFundeinfra installs the hooks that lead here before it
    // creates the buttons they refer to.
    if (excluir) excluir->setEnabled(TemLinhas(q));
}
