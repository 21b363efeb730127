/*
 * Lets the user narrow down a company's discount tables by four optional codes and copies the
 * matching ones into a purchase order. Leaving a filter or choosing a code from its search runs
 * FiltroExit, which turns the code into a description or rejects it. On confirmation the matching
 * tables are first counted by a query and, once the user agrees, copied by an insert that shares
 * that query's condition and parameters. The order and company are fixed at construction, and the
 * dialog is accepted after the commit, so a caller can take acceptance as a sign that rows were
 * sent to the order.
 */
#include "purchase/U_OrdemCompraDetalheInsereTabelaDesconto.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_NumEdit.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/Values.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The query takes its text as a list of lines, so one literal is cut at its line breaks.
QStringList linhas(const char* sql) { return QString::fromUtf8(sql).split(u'\n'); }

// The company tables of the filter that the order does not carry; each filter at 0 matches
// every value. The insertion runs the same condition.
const char* const kFiltro = R"SQL(  FROM ZORVE_PEC.TABELA_DESCONTO TD
 INNER JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM CP ON CP.ID_CLASSIFICACAO_PESAGEM = TD.ID_CLASSIFICACAO_PESAGEM
 WHERE TD.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (:ID_ESPECIE_GADO = 0 OR CP.ID_ESPECIE_GADO = :ID_ESPECIE_GADO)
   AND (:ID_CLASSIFICACAO_PESAGEM = 0 OR TD.ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM)
   AND (:ID_TIPIFICACAO_GADO = 0 OR TD.ID_TIPIFICACAO_GADO = :ID_TIPIFICACAO_GADO)
   AND (:ID_QUALIDADE_CARCACA = 0 OR TD.ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA)
   AND NOT EXISTS (SELECT 1 FROM ZORVE_PEC.ORDEM_COMPRA_TABELA_DESCONTO O
                    WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
                      AND O.ID_TABELA_DESCONTO = TD.ID_TABELA_DESCONTO))SQL";

// Supplies the number of tables shown in the confirmation. It must keep using kFiltro as the
// insert does, or the number announced would differ from the number copied.
QStringList consulta() {
    return linhas("SELECT /*PRG# 8968*/ TD.ID_TABELA_DESCONTO, TD.CODIGO_EMPRESA, CP.ID_ESPECIE_GADO, TD.ID_CLASSIFICACAO_PESAGEM,\n"
                  "       TD.ID_TIPIFICACAO_GADO, TD.ID_QUALIDADE_CARCACA, TD.PERCENTUAL_DESCONTO")
           << linhas(kFiltro)
           << QStringLiteral(" ORDER BY TD.CODIGO_EMPRESA, CP.ID_ESPECIE_GADO, TD.ID_CLASSIFICACAO_PESAGEM, TD.ID_TIPIFICACAO_GADO,")
           << QStringLiteral("          TD.ID_QUALIDADE_CARCACA");
}

// The NOT EXISTS part of kFiltro is evaluated again when this runs, so a table added to the order
// between the count and the insert is not copied a second time. The percentage is taken from the
// table at that moment, and each copy gets its own key from the sequence.
QStringList insere() {
    return linhas("INSERT INTO /*PRG# 8968*/ ZORVE_PEC.ORDEM_COMPRA_TABELA_DESCONTO\n"
                  "       (ID_OC_TABELA_DESCONTO, ID_TABELA_DESCONTO, ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO, DATA_CRIACAO,\n"
                  "        USUARIO_CRIACAO)\n"
                  "SELECT NEXTVAL('ZORVE_PEC.SQ_ORDEM_COMPRA_TABELA_DESCONT'), TD.ID_TABELA_DESCONTO, :ID_ORDEM_COMPRA_GADO,\n"
                  "       TD.PERCENTUAL_DESCONTO, ZORVE.SYSDATE(), UPPER(SESSION_USER)")
           << linhas(kFiltro) << QStringLiteral(" ORDER BY TD.ID_TABELA_DESCONTO");
}

}  // namespace

// The queries are just built here. The company is read when the window is shown and the tables
// when the user confirms.
TF_OrdemCompraDetalheInsereTabelaDesconto::TF_OrdemCompraDetalheInsereTabelaDesconto(QWidget* owner, const QVariant& id_ordem_compra,
                                                                                     const QVariant& codigo_empresa)
    : TF_Single_Form5(owner),
      Q_Empresa(Data_Base(), linhas(R"SQL(SELECT CODIGO_EMPRESA,
       CAST(LPAD(CAST(CODIGO_EMPRESA AS VARCHAR), 2, '0') || ' - ' || RAZAO_SOCIAL AS VARCHAR(120)) AS RAZAO_SOCIAL
  FROM ZORVE_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"), QStringLiteral("Q_Empresa")),
      Q_Consulta(Data_Base(), consulta(), QStringLiteral("Q_Consulta")),
      vIdOrdemCompra(id_ordem_compra),
      vCodigoEmpresa(codigo_empresa) {
    setObjectName(QStringLiteral("F_OrdemCompraDetalheInsereTabelaDesconto"));
    setWindowTitle(tr("Ordem Compra Inserir Tabela Desconto"));
    setMinimumWidth(520);
    btnConfirma = addToolButton(QStringLiteral("btnConfirma"), tr("&Confirma"), {});
    // The exit button already sits in the toolbar, so it is taken out and put back right after the
    // confirm button. The index is asked for after the removal, because removing an item can shift
    // the positions.
    auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
    barra->removeWidget(B_Sair);
    barra->insertWidget(barra->indexOf(btnConfirma) + 1, B_Sair);

    auto* grade = new QGridLayout(ClientArea);
    grade->addWidget(new QLabel(tr("Empresa"), ClientArea), 0, 0);
    lblEmpresa = new QLabel(ClientArea);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    grade->addWidget(lblEmpresa, 0, 1, 1, 3);
    // One row of the filter grid. The first three members are references to the form's own
    // pointers, so assigning through them in the loop below sets the form's fields. These pointers
    // hold nothing usable until that loop has run.
    struct Filtro {
        TNumEdit*& edit;
        QPushButton*& botao;
        QLabel*& rotulo;
        const char* nome;
        const char* titulo;
        void (TF_OrdemCompraDetalheInsereTabelaDesconto::*saida)();
        void (TF_OrdemCompraDetalheInsereTabelaDesconto::*pesquisa)();
    };
    // QT_TR_NOOP just marks a title for translation; tr in the loop does the translating. The
    // plain name becomes the suffix of the object names, for example nedtEspecie, btnEspecie and
    // lblEspecie.
    const Filtro filtros[] = {
        {nedtEspecie, btnEspecie, lblEspecie, "Especie", QT_TR_NOOP("Espécie"),
         &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtEspecieExit, &TF_OrdemCompraDetalheInsereTabelaDesconto::btnEspecieClick},
        {nedtClassificacao, btnClassificacao, lblClassificacao, "Classificacao", QT_TR_NOOP("Classificação"),
         &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtClassificacaoExit,
         &TF_OrdemCompraDetalheInsereTabelaDesconto::btnClassificacaoClick},
        {nedtTipificacao, btnTipificacao, lblTipificacao, "Tipificacao", QT_TR_NOOP("Tipificação"),
         &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtTipificacaoExit,
         &TF_OrdemCompraDetalheInsereTabelaDesconto::btnTipificacaoClick},
        {nedtQualidade, btnQualidade, lblQualidade, "Qualidade", QT_TR_NOOP("Qualidade"),
         &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtQualidadeExit, &TF_OrdemCompraDetalheInsereTabelaDesconto::btnQualidadeClick},
    };
    // Row 0 holds the company, so the four filters take rows 1 to 4 and the progress bar lands on
    // row 5.
    int linha = 1;
    for (const Filtro& f : filtros) {
        grade->addWidget(new QLabel(tr(f.titulo), ClientArea), linha, 0);
        f.edit = new TNumEdit(ClientArea);
        f.edit->setObjectName(QStringLiteral("nedt") + QLatin1String(f.nome));
        // The filters hold whole-number codes, so no decimals are accepted.
        f.edit->setDecimals(0);
        f.edit->setShowSeparator(true);
        f.botao = new QPushButton(QStringLiteral("..."), ClientArea);
        f.botao->setObjectName(QStringLiteral("btn") + QLatin1String(f.nome));
        f.botao->setToolTip(tr("Pesquisa Acessores"));
        f.botao->setFixedWidth(26);
        f.rotulo = new QLabel(tr("< Todas >"), ClientArea);
        f.rotulo->setObjectName(QStringLiteral("lbl") + QLatin1String(f.nome));
        grade->addWidget(f.edit, linha, 1);
        grade->addWidget(f.botao, linha, 2);
        grade->addWidget(f.rotulo, linha, 3);
        // The handlers run long after the local array is gone, so the method pointers are copied
        // out and captured by value. The button pointer below is copied for the same reason.
        const auto saida = f.saida;
        const auto pesquisa = f.pesquisa;
        f.edit->onExit = [this, saida] { (this->*saida)(); };
        QPushButton* botao = f.botao;
        // F3 goes through the button's click, so the key and the mouse share one guarded path, and
        // a disabled button also disables the key.
        f.edit->onKeyDown = [botao](QKeyEvent* e) {
            if (e->key() == Qt::Key_F3 && botao->isEnabled()) botao->click();
        };
        connect(f.botao, &QPushButton::clicked, this, guard([this, pesquisa] { (this->*pesquisa)(); }));
        ++linha;
    }
    barraDeProgresso = new QProgressBar(ClientArea);
    barraDeProgresso->setObjectName(QStringLiteral("barraDeProgresso"));
    grade->addWidget(barraDeProgresso, linha, 0, 1, 4);
    grade->setColumnStretch(3, 1);
    connect(btnConfirma, &QPushButton::clicked, this, guard([this] { btnConfirmaClick(); }));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    // guard returns a callable, which is invoked at once, so showing the window gets the same
    // wrapper as the button clicks.
    guard([this] { FormShow(); })();
}

// Runs at every show event, so showing the dialog again rereads the company and resets the bar.
// The filters keep what they held.
void TF_OrdemCompraDetalheInsereTabelaDesconto::FormShow() {
    nedtEspecie->setFocus();
    Q_Empresa.close();
    Q_Empresa.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(vCodigoEmpresa);
    Q_Empresa.open();
    lblEmpresa->setText(Q_Empresa.isEmpty() ? QString() : Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
    // A range of 0 to 1 at value 0 draws an empty bar, while 0 to 0 would make Qt show a busy
    // indicator.
    barraDeProgresso->setRange(0, 1);
    barraDeProgresso->setValue(0);
}

// Shared by the four filters, which differ in the table and key column passed in. Those names come
// from literals in this class and not from user input.
void TF_OrdemCompraDetalheInsereTabelaDesconto::FiltroExit(TNumEdit* filtro, QLabel* rotulo, const char* tabela, const char* chave) {
    // A negative code counts as no filter, just as AplicaFiltros sends 0 for it, so the label
    // agrees with what the query will use.
    if (filtro->value() <= Decimal()) {
        rotulo->setText(tr("< Todas > "));
        return;
    }
    const QVariant descricao = PesquisaValor(QLatin1String(tabela), QStringLiteral("DESCRICAO"), QLatin1String(chave),
                                             filtro->value().toString());
    rotulo->setText(descricao.toString());
    // A null description means the code was not found. The label is already blank by then.
    if (!descricao.isNull()) return;
    filtro->setValue(Decimal());
    filtro->setFocus();
    // Abort also ends whatever called the exit, so the caller does not go on with a code that was
    // just rejected.
    throw Abort();
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtEspecieExit() {
    FiltroExit(nedtEspecie, lblEspecie, "ZORVE_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO");
}
void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtClassificacaoExit() {
    FiltroExit(nedtClassificacao, lblClassificacao, "ZORVE_PEC.CLASSIFICACAO_PESAGEM", "ID_CLASSIFICACAO_PESAGEM");
}
void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtTipificacaoExit() {
    FiltroExit(nedtTipificacao, lblTipificacao, "ZORVE_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO");
}
void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtQualidadeExit() {
    FiltroExit(nedtQualidade, lblQualidade, "ZORVE_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA");
}

// A code chosen goes into the filter and the filter's exit runs; a cancelled lookup changes
// nothing.
void TF_OrdemCompraDetalheInsereTabelaDesconto::Pesquisa(TNumEdit* filtro, const QString& sql,
                                                        const std::vector<std::pair<QString, QVariant>>& valores) {
    // Without bound values the shorter Open overload is used. The first column of each statement
    // is the code that the filter stores.
    const QVariant codigo = valores.empty() ? F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch)
                                            : F_PesquisaGlobal5->Open(sql, valores, 1, 2, 3, pgWordSearch);
    if (codigo.isNull() || !codigo.isValid()) return;
    filtro->setValue(db::decimalOf(codigo));
    filtro->setFocus();
    // The exit is called directly because the focus has just been put into the filter, and the
    // description label must follow the new code now rather than when the user leaves it.
    filtro->onExit();
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnEspecieClick() {
    Pesquisa(nedtEspecie, QStringLiteral("SELECT ID_ESPECIE_GADO AS \"Código\", DESCRICAO AS \"Descrição\" "
                                         "FROM ZORVE_PEC.ESPECIE_GADO ORDER BY DESCRICAO"));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnClassificacaoClick() {
    // The text is tested, not the value: a blank species is refused, while a typed 0 passes and
    // lists the classifications of all species.
    if (nedtEspecie->text().trimmed().isEmpty()) {
        Dialogs::warning(tr("É necessário informar a Espécie Gado!"));
        nedtEspecie->setFocus();
        return;
    }
    // The species typed narrows the list, and the company limits it to classifications of its own.
    Pesquisa(nedtClassificacao,
             QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM AS \"Código\", DESCRICAO AS \"Descrição\", PESO_INICIAL AS \"Peso Inicial\", "
                            "PESO_FINAL AS \"Peso Final\" FROM ZORVE_PEC.CLASSIFICACAO_PESAGEM "
                            "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND (:ID_ESPECIE_GADO = 0 OR ID_ESPECIE_GADO = :ID_ESPECIE_GADO) "
                            "ORDER BY DESCRICAO"),
             {{QStringLiteral("CODIGO_EMPRESA"), vCodigoEmpresa},
              {QStringLiteral("ID_ESPECIE_GADO"), QVariant::fromValue(nedtEspecie->value().toInt64())}});
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnTipificacaoClick() {
    Pesquisa(nedtTipificacao, QStringLiteral("SELECT ID_TIPIFICACAO_GADO AS \"Código\", DESCRICAO AS \"Descrição\" "
                                             "FROM ZORVE_PEC.TIPIFICACAO_GADO ORDER BY DESCRICAO"));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnQualidadeClick() {
    Pesquisa(nedtQualidade, QStringLiteral("SELECT ID_QUALIDADE_CARCACA AS \"Código\", DESCRICAO AS \"Descrição\" "
                                           "FROM ZORVE_PEC.QUALIDADE_CARCACA ORDER BY DESCRICAO"));
}

// Serves both the counting query and the insert, which is why the two must declare the same
// parameter names.
void TF_OrdemCompraDetalheInsereTabelaDesconto::AplicaFiltros(db::Query& q) {
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(vCodigoEmpresa);
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(vIdOrdemCompra);
    const std::pair<const char*, TNumEdit*> filtros[] = {{"ID_ESPECIE_GADO", nedtEspecie},
                                                         {"ID_CLASSIFICACAO_PESAGEM", nedtClassificacao},
                                                         {"ID_TIPIFICACAO_GADO", nedtTipificacao},
                                                         {"ID_QUALIDADE_CARCACA", nedtQualidade}};
    // Zero and negative codes become 0, which switches the matching condition off: 7 is sent as 7,
    // -2 as 0. With all four at 0, each company table not yet in the order qualifies.
    for (const auto& [parametro, filtro] : filtros)
        q.paramByName(QLatin1String(parametro)).setAsInteger(filtro->value() > Decimal() ? filtro->value().toInt64() : 0);
}

// Every copy of the confirmation is written in one statement and one transaction: all of
// them or, on a failure, none.
void TF_OrdemCompraDetalheInsereTabelaDesconto::btnConfirmaClick() {
    // The query is closed, bound and opened again at each confirmation, so the count reflects the
    // filters as they stand now.
    Q_Consulta.close();
    AplicaFiltros(Q_Consulta);
    Q_Consulta.open();
    const int total = Q_Consulta.recordCount();
    // Nothing to copy leaves the dialog open, so the filters can be changed. Declining the
    // question below does the same.
    if (total == 0) {
        Dialogs::warning(tr("Não existem registros a serem gerado(s)."));
        return;
    }
    if (Dialogs::confirm(tr("Existem ") + QString::number(total) + tr(" registro(s) a ser(em) gerados. Deseja continuar?")) !=
        Dialogs::Button::Yes)
        return;
    // The copy is a single statement, so the bar has no steps in between: it stays at 0 and jumps
    // to the total after the commit.
    barraDeProgresso->setRange(0, total);
    barraDeProgresso->setValue(0);
    db::Query copias(Data_Base(), insere());
    AplicaFiltros(copias);
    db::Database& base = Data_Base();
    base.startTransaction();
    try {
        copias.execSql();
        base.commit();
    } catch (...) {
        // A failed commit may already have ended the transaction, so the rollback depends on one
        // still being open. The error is then rethrown to the guard around the click.
        if (base.inTransaction()) base.rollback();
        throw;
    }
    barraDeProgresso->setValue(total);
    // Reached after a successful commit; a failure leaves the dialog open and the bar at 0.
    accept();
}
