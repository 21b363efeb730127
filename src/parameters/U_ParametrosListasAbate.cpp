/*
 * Runs six lists of the parameters window, each a query, a data source and a grid. The constructor
 * only prepares them: SQL, update statements, hooks, columns and buttons. Rows arrive later,
 * through AbreEstadosELinhas and AbreListasAbate, which take the company from the window's current
 * MainTable row. Edits to lines, states, tares, weighing users and a product's species are posted
 * through their own query and reach GravaListaJa. Marking a product and granting a freight
 * permission instead update a flag elsewhere, after which the list is reopened to show the result.
 */
#include "parameters/U_ParametrosListasAbate.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "parameters/U_ParametrosListas.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

using namespace ListasParametros;

namespace {

// The context must match the one in TXT_LISTAS and Botao, or the marked texts would not be found
// in the translations.
QString traduz(const char* texto) { return QCoreApplication::translate("TListasParametros", texto); }

// In these lookups the code or user name comes first, and it is the value the handlers store; the
// quoted aliases are the column names of the result.
const char* const kGrupos =
    "SELECT ID_GRUPO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM ZORVE_PEC.GRUPO_ESPECIE ORDER BY DESCRICAO";
const char* const kUsuariosSemPermissaoPesagem =
    "SELECT F.USERNAME \"Usuário\", F.NOME \"Nome\" FROM ZORVE_RH.FUNCIONARIO F "
    "WHERE F.USERNAME IS NOT NULL AND F.SITUACAO = 'A' "
    "AND NOT EXISTS (SELECT 1 FROM ZORVE_PEC.PARAMETROS_PERMITE_ALT_PESAGEM P WHERE P.USUARIO = F.USERNAME)";
// Removing a product from the cupim list sets its flag to 0, which brings it back into this
// lookup.
const char* const kProdutosNaoCupim =
    "SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\" FROM ZORVE_VEN.PRODUTO WHERE PRODUTO_CUPIM = 0";
const char* const kEspeciesAtivas =
    "SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\" FROM ZORVE_PEC.ESPECIE_GADO WHERE ATIVO = 1 ORDER BY DESCRICAO";
const char* const kFuncionariosAtivos =
    "SELECT F.USERNAME \"Usuário\", F.NOME \"Nome\" FROM ZORVE_RH.V_FUNCIONARIO_ATIVO F "
    "JOIN ZORVE_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE "
    "WHERE F.USERNAME IS NOT NULL AND F.SITUACAO = 'A'";

DBGrid* grade(TF_ParametrosCompraGadoDetalhe* j, const char* nome) { return j->controle<DBGrid>(nome); }

bool sim(const char* pergunta) {
    return Dialogs::confirm(traduz(pergunta), {}, Dialogs::YesNo) == Dialogs::Button::Yes;
}

}  // namespace

// The data sources point at the queries, which are declared before them and so are built first and
// destroyed last. The window is the QObject parent and owns this object.
TListasAbate::TListasAbate(TF_ParametrosCompraGadoDetalhe* janela)
    : QObject(janela),
      Q_LinhaProducao(Data_Base()),
      Q_Imprime_GTA(Data_Base()),
      qryTaraGrupoEspecie(Data_Base()),
      qryUsuario(Data_Base()),
      Q_Produto(Data_Base()),
      qryUsuarioFrete(Data_Base()),
      DS_LinhaProducao(&Q_LinhaProducao),
      DS_Imprime_GTA(&Q_Imprime_GTA),
      DS_TaraGrupoEspecie(&qryTaraGrupoEspecie),
      DS_Usuario(&qryUsuario),
      DS_Produto(&Q_Produto),
      DS_UsuarioFrete(&qryUsuarioFrete),
      j_(janela) {
    // The window's grids must already exist in their layouts here, because the setup methods find
    // them by name and most of them move the grid into a container with its buttons.
    MontaLinhasEEstados();
    MontaTara();
    MontaUsuariosPesagem();
    MontaProdutosCupim();
    MontaUsuariosFrete();
}

// Read afresh at each call, so parameters and new rows follow the company the window shows at that
// moment.
QVariant TListasAbate::empresa() const { return j_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value(); }

// The lambda drops the checked flag that clicked carries, which lets plain member functions
// without parameters serve as actions.
void TListasAbate::LigaBotao(QPushButton* b, void (TListasAbate::*acao)()) {
    connect(b, &QPushButton::clicked, this, guard([this, acao] { (this->*acao)(); }));
}

// Closing first makes the SELECT run again, which is how changes made by separate UPDATE
// statements reach the grid.
void TListasAbate::Reabre(db::Query& q) {
    q.close();
    q.open();
}

void TListasAbate::AbreEstadosELinhas() {
    Q_Imprime_GTA.close();
    Q_LinhaProducao.close();
    // Only the lines depend on the company; the states query has no parameter. The value is set
    // between close and open so that the new rows belong to the current company.
    Q_LinhaProducao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
    db::Query::openTogether({&Q_Imprime_GTA, &Q_LinhaProducao});
}

void TListasAbate::AbreListasAbate() {
    // Only these two lists are filtered by company. The cupim products and freight users carry no
    // company parameter and are just closed and read again.
    for (db::Query* q : {&qryUsuario, &qryTaraGrupoEspecie}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
    }
    Q_Produto.close();
    qryUsuarioFrete.close();
    db::Query::openTogether({&qryUsuario, &qryTaraGrupoEspecie, &Q_Produto, &qryUsuarioFrete});
    // The state of the box is derived from the rows: with one user listed it is ticked and both
    // buttons are enabled, with none it is unticked and they are disabled. It must therefore come
    // after the open.
    const bool usuarios = TemLinhas(qryUsuarioFrete);
    ckbUtilizaPermissaoInformarValorAdicionalFrete->setChecked(usuarios);
    BtnIncluirUsuarioValorAdicionalFrete->setEnabled(usuarios);
    BtnExcluirUsuarioValorAdicionalFrete->setEnabled(usuarios);
}

// ---- production lines and GTA states ------------------------------------------------------------

void TListasAbate::MontaLinhasEEstados() {
    Q_LinhaProducao.sql().setLines({QStringLiteral("SELECT ID_LINHA_PRODUCAO, DESCRICAO, PESAGEM_ITEM_RECEBIMENTO"),
                                    QStringLiteral("  FROM ZORVE_PCP.LINHA_PRODUCAO"),
                                    QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                    QStringLiteral(" ORDER BY ID_LINHA_PRODUCAO")});
    // There is only an update statement, since lines are neither added nor removed here; the
    // weighing flag is the one column it writes.
    updLinha_.modifySql = {QStringLiteral("UPDATE ZORVE_PCP.LINHA_PRODUCAO"),
                           QStringLiteral("   SET PESAGEM_ITEM_RECEBIMENTO = :PESAGEM_ITEM_RECEBIMENTO"),
                           QStringLiteral(" WHERE ID_LINHA_PRODUCAO = :OLD_ID_LINHA_PRODUCAO")};
    GravaAoPostar(j_, Q_LinhaProducao, updLinha_);
    DBGrid* linhas = grade(j_, "grdLinhasProducao");
    linhas->setDataSource(&DS_LinhaProducao);
    linhas->addColumn(QStringLiteral("ID_LINHA_PRODUCAO"), traduz(TXT_LISTAS("Código"))).setReadOnly(true);
    linhas->addColumn(QStringLiteral("DESCRICAO"), traduz(TXT_LISTAS("Linha de Produção"))).setReadOnly(true);
    // Ticked stores 1 and unticked 0. The other two columns are read-only, so this check is all
    // the user can change in the grid.
    linhas->addColumn(QStringLiteral("PESAGEM_ITEM_RECEBIMENTO"), traduz(TXT_LISTAS("Pesar Recebimento"))).setCheck(1, 0);

    // NVL turns a null flag into 0, the unticked value of the check column. The alias keeps the
    // field name that the update statement's parameter uses.
    Q_Imprime_GTA.sql().setLines({QStringLiteral("SELECT UF, NOME, NVL(IMPRIME_GTA_NOTA, 0) IMPRIME_GTA_NOTA"),
                                  QStringLiteral("  FROM ZORVE_MAT.ESTADO"), QStringLiteral(" ORDER BY UF")});
    updGTA_.modifySql = {QStringLiteral("UPDATE ZORVE_MAT.ESTADO SET IMPRIME_GTA_NOTA = :IMPRIME_GTA_NOTA WHERE UF = :OLD_UF")};
    // This SELECT has no CODIGO_EMPRESA parameter, so GravaAoPostar finds nothing to type and only
    // attaches the statements and hooks.
    GravaAoPostar(j_, Q_Imprime_GTA, updGTA_);
    DBGrid* estados = grade(j_, "grdEstadosGTA");
    estados->setDataSource(&DS_Imprime_GTA);
    estados->addColumn(QStringLiteral("UF"), traduz(TXT_LISTAS("UF"))).setReadOnly(true);
    estados->addColumn(QStringLiteral("NOME"), traduz(TXT_LISTAS("Descrição"))).setReadOnly(true);
    estados->addColumn(QStringLiteral("IMPRIME_GTA_NOTA"), traduz(TXT_LISTAS("Imprimir"))).setCheck(1, 0);
}

// ---- tare per species group ---------------------------------------------------------------------

void TListasAbate::MontaTara() {
    db::Query& q = qryTaraGrupoEspecie;
    // The left join keeps a tare row whose group is not found. GRUPO_DESCRICAO is there for
    // display only: the insert and update statements write ID_GRUPO_ESPECIE and leave the
    // description out.
    q.sql().setLines({QStringLiteral("SELECT T.ID_TARA_GRUPO_ESPECIE, T.ID_GRUPO_ESPECIE, T.TARA, T.CODIGO_EMPRESA,"),
                      QStringLiteral("       G.DESCRICAO GRUPO_DESCRICAO"),
                      QStringLiteral("  FROM ZORVE_PEC.TARA_GRUPO_ESPECIE T"),
                      QStringLiteral("  LEFT JOIN ZORVE_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = T.ID_GRUPO_ESPECIE"),
                      QStringLiteral(" WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                      QStringLiteral(" ORDER BY T.ID_TARA_GRUPO_ESPECIE")});
    updTara_.modifySql = {QStringLiteral("UPDATE ZORVE_PEC.TARA_GRUPO_ESPECIE"),
                          QStringLiteral("   SET ID_GRUPO_ESPECIE = :ID_GRUPO_ESPECIE, TARA = :TARA, CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          QStringLiteral(" WHERE ID_TARA_GRUPO_ESPECIE = :OLD_ID_TARA_GRUPO_ESPECIE")};
    updTara_.insertSql = {
        QStringLiteral("INSERT INTO ZORVE_PEC.TARA_GRUPO_ESPECIE (ID_TARA_GRUPO_ESPECIE, ID_GRUPO_ESPECIE, TARA, CODIGO_EMPRESA)"),
        QStringLiteral("VALUES (:ID_TARA_GRUPO_ESPECIE, :ID_GRUPO_ESPECIE, :TARA, :CODIGO_EMPRESA)")};
    updTara_.deleteSql = {
        QStringLiteral("DELETE FROM ZORVE_PEC.TARA_GRUPO_ESPECIE WHERE ID_TARA_GRUPO_ESPECIE = :OLD_ID_TARA_GRUPO_ESPECIE")};
    GravaAoPostar(j_, q, updTara_);
    // The format is applied after each open, when the field is there to receive it, and shows the
    // tare with three decimals.
    q.afterOpen = [this](db::Dataset&) {
        qryTaraGrupoEspecie.fieldByName(QStringLiteral("TARA")).setDisplayFormat(QStringLiteral("0.000"));
    };
    q.afterInsert = [this](db::Dataset&) { qryTaraGrupoEspecieAfterInsert(); };

    DBGrid* g = grade(j_, "grdTaraGrupoEspecie");
    g->setDataSource(&DS_TaraGrupoEspecie);
    g->addColumn(QStringLiteral("GRUPO_DESCRICAO"), traduz(TXT_LISTAS("Grupo Espécie"))).setButton();
    g->addColumn(QStringLiteral("TARA"), traduz(TXT_LISTAS("Tara Pesagem Carcaça")));
    // Text typed over the description would not change ID_GRUPO_ESPECIE, so the group can only be
    // chosen through the cell's button or F3. TARA stays open to typing.
    SemDigitacao(g, QStringLiteral("GRUPO_DESCRICAO"));
    F3AbreBotao(g);
    connect(g, &DBGrid::buttonClicked, this, guard([this](int, const GridColumn&) { grdTaraPesagemDBTableView1Column1PropertiesButtonClick(); }));
    btnInserirTaraPesagem = Botao(j_, "btnInserirTaraPesagem", TXT_LISTAS("Inclui"), TXT_LISTAS("Inclui Usuário"));
    btnExcluirTaraPesagem = Botao(j_, "btnExcluirTaraPesagem", TXT_LISTAS("Exclui"), TXT_LISTAS("Exclui Usuário"));
    BotoesAoLado(g, {btnInserirTaraPesagem, btnExcluirTaraPesagem});
    LigaBotao(btnInserirTaraPesagem, &TListasAbate::btnInserirTaraPesagemClick);
    LigaBotao(btnExcluirTaraPesagem, &TListasAbate::btnExcluirTaraPesagemClick);
}

// Runs as soon as a row is appended, so the key, the company and a tare of 0 are in place before
// the user fills in the rest. The key comes from the sequence at this point, even if the row is
// cancelled afterwards.
void TListasAbate::qryTaraGrupoEspecieAfterInsert() {
    db::Query& q = qryTaraGrupoEspecie;
    q.fieldByName(QStringLiteral("ID_TARA_GRUPO_ESPECIE")).setAsFloat(ProximoSequencial(QStringLiteral("zorve_pec.sq_tara_grupo_especie")));
    q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
    q.fieldByName(QStringLiteral("TARA")).setAsInteger(0);
}

void TListasAbate::btnInserirTaraPesagemClick() {
    // Comes before the append, so if it throws no new row is left in the grid.
    j_->GravaParametrosAntes();
    qryTaraGrupoEspecie.append();
    // The button takes no focus itself; the grid gets it so the user can go straight on to the new
    // row.
    grade(j_, "grdTaraGrupoEspecie")->setFocus();
}

// A row still being inserted is not in the table yet, so cancelling it is the whole deletion. For
// a stored row, pending edits are dropped first and then the row is removed, which fires
// afterDelete. No confirmation is asked here, unlike in the other lists.
void TListasAbate::btnExcluirTaraPesagemClick() {
    db::Query& q = qryTaraGrupoEspecie;
    if (!TemLinhas(q)) return;
    if (q.state() == db::Dataset::State::Insert) {
        q.cancel();
        return;
    }
    if (q.isEditing()) q.cancel();
    q.remove();
}

// A cancelled lookup returns null and leaves the row untouched. A chosen group fills both the code
// and its description but does not post, so the tare can still be typed before the row is written.
void TListasAbate::grdTaraPesagemDBTableView1Column1PropertiesButtonClick() {
    const QVariant grupo = Pesquisa(kGrupos, {}, 1, 2, 3);
    if (grupo.isNull()) return;
    EscreveEscolha(qryTaraGrupoEspecie, "ID_GRUPO_ESPECIE", grupo, "GRUPO_DESCRICAO", "ZORVE_PEC.GRUPO_ESPECIE", "ID_GRUPO_ESPECIE");
}

// ---- weighing-change users ----------------------------------------------------------------------

void TListasAbate::MontaUsuariosPesagem() {
    db::Query& q = qryUsuario;
    // The statement is set before GravaAoPostar, which looks in it for the company parameter to
    // type.
    q.sql().setLines({QStringLiteral("SELECT ID_PARAM_PERMITE_ALT_PESAGEM, CODIGO_EMPRESA, USUARIO"),
                      QStringLiteral("  FROM ZORVE_PEC.PARAMETROS_PERMITE_ALT_PESAGEM"),
                      QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"), QStringLiteral(" ORDER BY USUARIO")});
    updUsuario_.modifySql = {
        QStringLiteral("UPDATE ZORVE_PEC.PARAMETROS_PERMITE_ALT_PESAGEM"),
        QStringLiteral("   SET ID_PARAM_PERMITE_ALT_PESAGEM = :ID_PARAM_PERMITE_ALT_PESAGEM, CODIGO_EMPRESA = :CODIGO_EMPRESA,"),
        QStringLiteral("       USUARIO = :USUARIO"),
        QStringLiteral(" WHERE ID_PARAM_PERMITE_ALT_PESAGEM = :OLD_ID_PARAM_PERMITE_ALT_PESAGEM")};
    updUsuario_.insertSql = {
        QStringLiteral("INSERT INTO ZORVE_PEC.PARAMETROS_PERMITE_ALT_PESAGEM (ID_PARAM_PERMITE_ALT_PESAGEM, CODIGO_EMPRESA, USUARIO)"),
        QStringLiteral("VALUES (:ID_PARAM_PERMITE_ALT_PESAGEM, :CODIGO_EMPRESA, :USUARIO)")};
    updUsuario_.deleteSql = {QStringLiteral(
        "DELETE FROM ZORVE_PEC.PARAMETROS_PERMITE_ALT_PESAGEM WHERE ID_PARAM_PERMITE_ALT_PESAGEM = :OLD_ID_PARAM_PERMITE_ALT_PESAGEM")};
    GravaAoPostar(j_, q, updUsuario_);
    // The key and company are filled at post time here, not at insertion as in the tare list,
    // since the Inclui button appends and posts in one go.
    q.beforePost = [this](db::Dataset&) { qryUsuarioBeforePost(); };

    DBGrid* g = grade(j_, "grdUsuariosPesagem");
    g->setDataSource(&DS_Usuario);
    // The grid shows users but never edits them; rows come and go through the two buttons.
    g->setReadOnly(true);
    g->addColumn(QStringLiteral("USUARIO"), traduz(TXT_LISTAS("Usuários Autorizados")));
    B_AdicionaUsuario = Botao(j_, "B_AdicionaUsuario", TXT_LISTAS("Inclui"), TXT_LISTAS("Inclui Usuário"));
    B_ExcluiUsuario = Botao(j_, "B_ExcluiUsuario", TXT_LISTAS("Exclui"), TXT_LISTAS("Exclui Usuário"));
    BotoesAoLado(g, {B_AdicionaUsuario, B_ExcluiUsuario});
    LigaBotao(B_AdicionaUsuario, &TListasAbate::B_AdicionaUsuarioClick);
    LigaBotao(B_ExcluiUsuario, &TListasAbate::B_ExcluiUsuarioClick);
}

// Draws a new key from the sequence at every post, which fits a list whose rows are only added or
// removed. Code that edited and posted an existing row would change its key as well.
void TListasAbate::qryUsuarioBeforePost() {
    qryUsuario.fieldByName(QStringLiteral("ID_PARAM_PERMITE_ALT_PESAGEM"))
        .setAsFloat(ProximoSequencial(QStringLiteral("zorve_pec.sq_param_permite_alt_pesagem")));
    qryUsuario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa());
}

// The lookup runs before the append, so cancelling it leaves no blank row behind. The post then
// fires qryUsuarioBeforePost, which completes the row, and afterPost, which passes the list to
// GravaListaJa.
void TListasAbate::B_AdicionaUsuarioClick() {
    const QVariant usuario = Pesquisa(kUsuariosSemPermissaoPesagem, {}, 1, 2, 3);
    if (usuario.isNull()) return;
    qryUsuario.append();
    qryUsuario.fieldByName(QStringLiteral("USUARIO")).setValue(usuario);
    qryUsuario.post();
}

void TListasAbate::B_ExcluiUsuarioClick() {
    // The question is asked only when there is a row to delete, because the test on the left is
    // made first.
    if (!TemLinhas(qryUsuario) || !sim(TXT_LISTAS("Deseja excluir registro?"))) return;
    qryUsuario.remove();
}

// ---- cupim products -----------------------------------------------------------------------------

void TListasAbate::MontaProdutosCupim() {
    db::Query& q = Q_Produto;
    // The list is the set of products whose PRODUTO_CUPIM is 1, not a table of its own. Including
    // or excluding a product therefore changes that flag, and a species may be absent, which the
    // left join allows.
    q.sql().setLines({QStringLiteral("SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.ID_ESPECIE_GADO_CUPIM,"),
                      QStringLiteral("       E.DESCRICAO DESCRICAO_ESPECIE"),
                      QStringLiteral("  FROM ZORVE_VEN.PRODUTO P"),
                      QStringLiteral("  LEFT JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_CUPIM"),
                      QStringLiteral(" WHERE P.PRODUTO_CUPIM = 1"), QStringLiteral(" ORDER BY P.CODIGO_PRODUTO")});
    // Only the species is written through this query. The flag goes through AtualizaProdutoCupim,
    // so no insert or delete statement is given.
    updProduto_.modifySql = {QStringLiteral("UPDATE ZORVE_VEN.PRODUTO SET id_especie_gado_cupim = :ID_ESPECIE_GADO_CUPIM"),
                             QStringLiteral(" WHERE sequencial_produto = :OLD_SEQUENCIAL_PRODUTO")};
    GravaAoPostar(j_, q, updProduto_);

    DBGrid* g = grade(j_, "grdProdutosCupim");
    g->setDataSource(&DS_Produto);
    g->addColumn(QStringLiteral("CODIGO_PRODUTO"), traduz(TXT_LISTAS("Código"))).setReadOnly(true);
    g->addColumn(QStringLiteral("DESCRICAO"), traduz(TXT_LISTAS("Descrição"))).setReadOnly(true);
    g->addColumn(QStringLiteral("ID_ESPECIE_GADO_CUPIM"), traduz(TXT_LISTAS("Espécie Origem"))).setButton();
    g->addColumn(QStringLiteral("DESCRICAO_ESPECIE"), traduz(TXT_LISTAS("Descrição"))).setReadOnly(true);
    // Typing is off in the whole grid, as the species is the only value that can change and it
    // comes from the lookup.
    SemDigitacao(g);
    F3AbreBotao(g);
    connect(g, &DBGrid::buttonClicked, this, guard([this](int, const GridColumn&) { cxRemocaoCupimIDEspeciePropertiesButtonClick(); }));
    btnIncluirProduto = Botao(j_, "btnIncluirProduto", TXT_LISTAS("Inclui"), TXT_LISTAS("Inclui Produto"));
    btnExcluiProduto = Botao(j_, "btnExcluiProduto", TXT_LISTAS("Exclui"), TXT_LISTAS("Exclui Produto"));
    BotoesAoLado(g, {btnIncluirProduto, btnExcluiProduto});
    LigaBotao(btnIncluirProduto, &TListasAbate::btnIncluirProdutoClick);
    LigaBotao(btnExcluiProduto, &TListasAbate::btnExcluiProdutoClick);
}

// Runs its own statement, apart from Q_Produto and its hooks, so the caller has to reopen the list
// to see the change. The code is bound as text, and tipo is stored as given.
void TListasAbate::AtualizaProdutoCupim(int tipo, const QString& codigo_produto) {
    db::Query q(Data_Base(), {QStringLiteral("UPDATE ZORVE_VEN.PRODUTO SET PRODUTO_CUPIM = :TIPO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO")});
    q.paramByName(QStringLiteral("TIPO")).setAsInteger(tipo);
    q.paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigo_produto);
    q.execSql();
}

void TListasAbate::btnIncluirProdutoClick() {
    const QVariant produto = Pesquisa(kProdutosNaoCupim, {}, 1, 2, 3);
    if (produto.isNull()) return;
    // With the flag at 1 the product now meets the WHERE of Q_Produto, so reopening is what makes
    // it appear.
    AtualizaProdutoCupim(1, produto.toString());
    Reabre(Q_Produto);
}

// The code is read from the current row before the list is reopened. Only the flag goes to 0;
// ID_ESPECIE_GADO_CUPIM is left alone, so a product included again comes back with its earlier
// species.
void TListasAbate::btnExcluiProdutoClick() {
    if (!TemLinhas(Q_Produto) || !sim(TXT_LISTAS("Deseja excluir registro?"))) return;
    AtualizaProdutoCupim(0, Q_Produto.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString());
    Reabre(Q_Produto);
}

void TListasAbate::cxRemocaoCupimIDEspeciePropertiesButtonClick() {
    const QVariant especie = Pesquisa(kEspeciesAtivas, {}, 1, 2, 3);
    if (especie.isNull()) return;
    EscreveEscolha(Q_Produto, "ID_ESPECIE_GADO_CUPIM", especie, "DESCRICAO_ESPECIE", "ZORVE_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO");
    // Nothing else in the row needs filling, so it is posted at once and reaches GravaListaJa. The
    // description was already set in the row, so no reopening is needed.
    Q_Produto.post();
}

// ---- users allowed an extra freight value -------------------------------------------------------

void TListasAbate::MontaUsuariosFrete() {
    // A null permission counts as 0 and leaves the employee out. The query has no update
    // statements, because permissions are changed through the TF_ParametrosCompraGado window.
    qryUsuarioFrete.sql().setLines({QStringLiteral("SELECT USERNAME FROM ZORVE_RH.FUNCIONARIO"),
                                    QStringLiteral(" WHERE NVL(PERMITE_VALOR_ADICIONAL_FRETE, 0) = 1"),
                                    QStringLiteral(" ORDER BY USERNAME")});
    DBGrid* g = grade(j_, "grdUsuariosFrete");
    g->setDataSource(&DS_UsuarioFrete);
    g->setReadOnly(true);
    g->addColumn(QStringLiteral("USERNAME"), traduz(TXT_LISTAS("Usuário")));
    // The check box already belongs to the window and is only looked up, while the two buttons are
    // created here.
    ckbUtilizaPermissaoInformarValorAdicionalFrete = j_->controle<QCheckBox>("chkPermissaoValorAdicionalFrete");
    // Connected to clicked, which setChecked does not emit. AbreListasAbate can thus set the box
    // from the data without running the handler, which may remove permissions.
    connect(ckbUtilizaPermissaoInformarValorAdicionalFrete, &QCheckBox::clicked, this,
            guard([this] { ckbUtilizaPermissaoInformarValorAdicionalFreteClick(); }));
    BtnIncluirUsuarioValorAdicionalFrete =
        Botao(j_, "BtnIncluirUsuarioValorAdicionalFrete", TXT_LISTAS("Inclui"), TXT_LISTAS("Inclui Usuário CCE"));
    BtnExcluirUsuarioValorAdicionalFrete =
        Botao(j_, "BtnExcluirUsuarioValorAdicionalFrete", TXT_LISTAS("Exclui"), TXT_LISTAS("Exclui Usuário CCE"));
    BotoesAoLado(g, {BtnIncluirUsuarioValorAdicionalFrete, BtnExcluirUsuarioValorAdicionalFrete});
    LigaBotao(BtnIncluirUsuarioValorAdicionalFrete, &TListasAbate::BtnIncluirUsuarioValorAdicionalFreteClick);
    LigaBotao(BtnExcluirUsuarioValorAdicionalFrete, &TListasAbate::BtnExcluirUsuarioValorAdicionalFreteClick);
}

// Closing the list when off also makes TemLinhas false for it, so the actions that need a row stop
// at once.
void TListasAbate::HabilitaUsuariosValorAdicionalFrete(bool on) {
    BtnIncluirUsuarioValorAdicionalFrete->setEnabled(on);
    BtnExcluirUsuarioValorAdicionalFrete->setEnabled(on);
    if (on) Reabre(qryUsuarioFrete);
    else qryUsuarioFrete.close();
}

namespace {
// The cast gives null when the window has no parent or one of another type. The global
// F_ParametrosCompraGado is used then, and must exist in that case.
TF_ParametrosCompraGado& listaDe(TF_ParametrosCompraGadoDetalhe* j) {
    auto* lista = qobject_cast<TF_ParametrosCompraGado*>(j->parentWidget());
    return lista ? *lista : *F_ParametrosCompraGado;
}
}  // namespace

// Ticking writes nothing: it enables the buttons and opens the list, and a permission is stored
// only when a user is included. If none is, the next AbreListasAbate finds no rows and unticks the
// box.
void TListasAbate::ckbUtilizaPermissaoInformarValorAdicionalFreteClick() {
    if (ckbUtilizaPermissaoInformarValorAdicionalFrete->isChecked()) {
        HabilitaUsuariosValorAdicionalFrete(true);
        return;
    }
    // This has to run before the list is closed, since TemLinhas is false for a closed query and
    // the removal would be skipped.
    if (TemLinhas(qryUsuarioFrete)) listaDe(j_).AtualizaPermissaoUsuarioValorAdicionalFrete(QString(), TF_ParametrosCompraGado::puExcluir);
    HabilitaUsuariosValorAdicionalFrete(false);
}

void TListasAbate::BtnIncluirUsuarioValorAdicionalFreteClick() {
    const QVariant usuario = Pesquisa(kFuncionariosAtivos, {}, 1, 2, 1);
    if (usuario.isNull()) return;
    db::Query entidade(Data_Base(), {QStringLiteral("SELECT ID_ENTIDADE FROM ZORVE_RH.V_FUNCIONARIO_ATIVO WHERE USERNAME = :USERNAME")});
    entidade.paramByName(QStringLiteral("USERNAME")).setAsString(usuario.toString());
    entidade.open();
    // A user name with no row in the view is passed on as entity 0. Any answer other than 1 counts
    // as inactive and refuses the user.
    if (EntidadeAtiva(entidade.isEmpty() ? 0 : entidade.field(0).asFloat()) != 1) {
        Dialogs::error(traduz(TXT_LISTAS("Atenção! Esse Usuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")));
        // Leaves the handler after the message, so the permission is not written and the list is
        // not reopened.
        throw Abort();
    }
    listaDe(j_).AtualizaPermissaoUsuarioValorAdicionalFrete(usuario.toString(), TF_ParametrosCompraGado::puIncluir);
    Reabre(qryUsuarioFrete);
}

// The user name is taken from the current row before the list is reopened. The handler itself does
// not touch the box or the buttons, even when the last listed user is removed.
void TListasAbate::BtnExcluirUsuarioValorAdicionalFreteClick() {
    if (!TemLinhas(qryUsuarioFrete) || !sim(TXT_LISTAS("Deseja excluir a permissão do usuário?"))) return;
    listaDe(j_).AtualizaPermissaoUsuarioValorAdicionalFrete(qryUsuarioFrete.fieldByName(QStringLiteral("USERNAME")).asString(),
                                                            TF_ParametrosCompraGado::puExcluir);
    Reabre(qryUsuarioFrete);
}
