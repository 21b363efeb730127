// The title record window's cost lines ("Distribuição Financeira"): the lines and their
// totals, the checks before a line is stored, the lines an invoice title derives from its
// invoice, and the distribution by an apportionment table.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/U_Titulo_Pagar_Detalhe_CustoSql.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

bool vazio(const db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

// Puts a decimal comma in amounts shown in messages: 12.5 becomes 12,5.
QString texto(const Decimal& valor) { return valor.toString().replace(u'.', u','); }

// A code as the lookup or the database gives it, as text (numbers arrive as Decimal).
QString textoDe(const QVariant& v) {
    // A QVariant holding a custom type gives an empty toString() unless a converter is registered,
    // hence the separate branch for Decimal.
    return v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().toString() : v.toString();
}

}  // namespace

// Ties the queries to their events and the controls to their handlers. The tab, its buttons, Edit2
// and DBEdit7 must exist by then. The events form a chain: moving to another line rereads the
// totals, a new line takes its default value from those totals, and a posted line may lead to
// deriving the invoice's lines again.
void TF_Titulo_Pagar_Detalhe::LigaCusto() {
    Q_Custo_Titulo_Pagar.sql().setLines(CustoSql::Q_Custo_Titulo_Pagar());
    Upd_Custo_Titulo_Pagar = {CustoSql::AlteraCusto(), CustoSql::InsereCusto(), CustoSql::ExcluiCusto()};
    Q_Custo_Titulo_Pagar.setUpdateObject(&Upd_Custo_Titulo_Pagar);
    Q_Custo_Titulo_Pagar.setKeyFields(QStringLiteral("ID_CUSTO_TITULO_PAGAR"));
    Q_Custo_Titulo_Pagar.afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    Q_Custo_Titulo_Pagar.afterInsert = [this](db::Dataset&) { Q_Custo_Titulo_PagarAfterInsert(); };
    Q_Custo_Titulo_Pagar.beforePost = [this](db::Dataset&) { Q_Custo_Titulo_PagarBeforePost(); };
    Q_Custo_Titulo_Pagar.afterPost = [this](db::Dataset&) { GeraCustoTituloPagar(); };
    Q_Custo_Titulo_Pagar.beforeDelete = [this](db::Dataset&) { Q_Custo_Titulo_PagarBeforeDelete(); };
    // The totals are queried again at each move between lines, so whatever is added to
    // AbreTotalCusto is paid for at every scroll.
    Q_Custo_Titulo_Pagar.afterScroll = [this](db::Dataset&) { AbreTotalCusto(); };
    Q_Total_Custo.sql().setLines(CustoSql::Q_Total_Custo());
    Q_Total_Custo.afterOpen = [this](db::Dataset&) { Q_Total_CustoAfterOpen(); };
    DBGrid2->setDataSource(&DS_Custo_Titulo_Pagar);
    // The value's exit derives the invoice's lines before the value's own rules.
    DBEdit7->onExit = [this, regras = DBEdit7->onExit] {
        GeraCustoTituloPagar();
        if (regras) regras();
    };

    // The totals under the grid.
    auto* totais = new QHBoxLayout;
    DBText10 = new DBText(TabSheet2);
    DBText10->setObjectName(QStringLiteral("DBText10"));
    DBText10->bind(&Lista->DS_TituloPagar, QStringLiteral("VALOR"));
    DBText11 = new DBText(TabSheet2);
    DBText11->setObjectName(QStringLiteral("DBText11"));
    DBText11->bind(&DS_Total_Custo, QStringLiteral("VALOR_DISTRIBUIDO"));
    DBText12 = new DBText(TabSheet2);
    DBText12->setObjectName(QStringLiteral("DBText12"));
    DBText12->bind(&DS_Total_Custo, QStringLiteral("A_DISTRIBUIR"));
    for (auto [legenda, valor] : {std::pair{tr("Valor Título"), DBText10}, std::pair{tr("Distribuído"), DBText11},
                                  std::pair{tr("A Distribuir"), DBText12}}) {
        totais->addWidget(new QLabel(legenda, TabSheet2));
        valor->setFrameShape(QFrame::StyledPanel);
        valor->setMinimumWidth(110);
        totais->addWidget(valor);
    }
    totais->addStretch();
    // The cast is unchecked, so TabSheet2 must keep a box layout. Index 2 places the totals after
    // the first two items already in it.
    static_cast<QBoxLayout*>(TabSheet2->layout())->insertLayout(2, totais);

    // The record window has to exist before Q_Total_Custo first opens, because
    // Q_Total_CustoAfterOpen binds that window's DBText12 too.
    F_Titulo_Pagar_Detalhe_Custo = new TF_Titulo_Pagar_Detalhe_Custo(this);
    connect(b_adiciona, &QPushButton::clicked, this, guard([this] { b_adicionaClick(); }));
    connect(b_modifica, &QPushButton::clicked, this, guard([this] { b_modificaClick(); }));
    connect(b_exclui, &QPushButton::clicked, this, guard([this] { b_excluiClick(); }));
    connect(Adiciona1, &QAction::triggered, this, guard([this] { b_adicionaClick(); }));
    connect(Modifica1, &QAction::triggered, this, guard([this] { b_modificaClick(); }));
    connect(Exclui1, &QAction::triggered, this, guard([this] { b_excluiClick(); }));
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, guard([this] { b_modificaClick(); }));
    connect(Edit2, &QLineEdit::editingFinished, this, guard([this] { Edit2Exit(); }));
    connect(SpeedButton4, &QPushButton::clicked, this, guard([this] { SpeedButton4Click(); }));
    connect(SpeedButton5, &QPushButton::clicked, this, guard([this] { SpeedButton5Click(); }));
    auto* f3 = new QAction(Edit2);
    f3->setShortcut(Qt::Key_F3);
    // F3 opens the table search while Edit2 has the focus, leaving the key free for other fields
    // of the window.
    f3->setShortcutContext(Qt::WidgetShortcut);
    Edit2->addAction(f3);
    connect(f3, &QAction::triggered, this, guard([this] { SpeedButton4Click(); }));
}

void TF_Titulo_Pagar_Detalhe::AbreCusto() {
    Q_Custo_Titulo_Pagar.close();
    Q_Custo_Titulo_Pagar.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    Q_Custo_Titulo_Pagar.open();
    // The totals are opened explicitly here and not left to the afterScroll event of the line
    // query.
    AbreTotalCusto();
}

// The query receives the title's key and nothing else, so a value typed in the title but not yet
// saved is not passed to it. This is why the add and change handlers save the title before they
// open a line.
void TF_Titulo_Pagar_Detalhe::AbreTotalCusto() {
    Q_Total_Custo.close();
    Q_Total_Custo.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    Q_Total_Custo.open();
}

// Without stored lines the whole value is still to be distributed.
void TF_Titulo_Pagar_Detalhe::Q_Total_CustoAfterOpen() {
    // The title's own display mask is used when the table has a MASCARA field with a value;
    // otherwise the two-decimal format applies.
    const db::Field* mascara = MainTable ? MainTable->findField(QStringLiteral("MASCARA")) : nullptr;
    const QString formato = mascara && !mascara->isNull() ? mascara->asString() : QStringLiteral("##,###,##0.00");
    for (const char* campo : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"}) Q_Total_Custo.fieldByName(QLatin1String(campo)).setDisplayFormat(formato);
    // The same figure stands in two places, under this grid and in the record window of the line,
    // and both must switch together. For a title of 100.00 without lines the query gives no row,
    // so both show the title's VALOR, 100.00; once there is a row they show A_DISTRIBUIR.
    for (DBText* texto : {DBText12, F_Titulo_Pagar_Detalhe_Custo->DBText12}) {
        if (Q_Total_Custo.isEmpty()) texto->bind(&Lista->DS_TituloPagar, QStringLiteral("VALOR"));
        else texto->bind(&DS_Total_Custo, QStringLiteral("A_DISTRIBUIR"));
    }
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick() {
    // Here and in the two handlers below, the argument names the operation: 0 adds, 1 changes, 2
    // excludes. The check comes before the scope guard, so if it throws, the title's state is left
    // untouched.
    VerificaPermissaoDistribuicao(0);
    // Runs on every way out below, including the early return and an exception from the save, so
    // the title is back in edit after the save or the record window took it out.
    const auto fim = qScopeGuard([this] {
        if (!Editando()) MainTable->edit();
        desabilita_origem_avulso();
    });
    const bool insercao = MainTable->state() == db::Dataset::State::Insert;
    const db::Field& valor = Campo("VALOR");
    // A title that is merely being viewed, with its value unchanged, gets no new line. A title in
    // edit passes even with the same value, since Editando() is then true.
    if (!insercao && valor.value() == valor.oldValue() && !Editando()) return;
    // The title is saved first, so that its key exists for the line and the totals are worked out
    // on the stored value.
    Gravar(*MainTable);
    F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick() {
    VerificaPermissaoDistribuicao(1);
    // The grid's double-click and the menu reach this method without passing through the button,
    // so the button's state is tested here.
    if (!b_modifica->isEnabled() || Q_Custo_Titulo_Pagar.isEmpty()) return;
    const db::Field& valor = Campo("VALOR");
    // If the value was changed from 500 to 600 and not yet saved, the title is stored before the
    // line opens, so the line is weighed against 600. With the value unchanged, the record window
    // opens directly.
    if (MainTable->state() == db::Dataset::State::Insert || valor.value() != valor.oldValue()) {
        Gravar(*MainTable);
        Q_Custo_Titulo_Pagar.edit();
    }
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick() {
    VerificaPermissaoDistribuicao(2);
    if (Q_Custo_Titulo_Pagar.isEmpty()) return;
    F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    AbreTotalCusto();
    // Without a totals row the whole title value is missing. With A_DISTRIBUIR at 400.00 the user
    // is warned that 400 is left; at zero, or below zero when too much was distributed, nothing is
    // shown.
    const Decimal falta = Q_Total_Custo.isEmpty() ? Valor("VALOR") : Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).asDecimal();
    if (falta > Decimal::fromInt(0))
        Dialogs::warning(tr("Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!").arg(texto(falta)));
}

// Gives a new line its key, its title and a proposed value. The totals are reopened before the
// value is read, so the proposal is what is still to be distributed, or the whole title value when
// there is no totals row.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert() {
    db::Query& linha = Q_Custo_Titulo_Pagar;
    linha.fieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR")).setAsFloat(ProximoSequencial(QStringLiteral("ZORVE_FIN.SQ_CUSTO_TITULO_PAGAR")));
    linha.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    AbreTotalCusto();
    linha.fieldByName(QStringLiteral("VALOR"))
        .setValue(Q_Total_Custo.isEmpty() ? Campo("VALOR").value() : Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).value());
}

// Each check refuses the line with its message; the line stays in the record window.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost() {
    db::Query& linha = Q_Custo_Titulo_Pagar;
    TF_Titulo_Pagar_Detalhe_Custo& janela = *F_Titulo_Pagar_Detalhe_Custo;
    const bool unificado = plano_contas_unificado != 0;
    const QVariant empresa = Campo("CODIGO_EMPRESA").value();
    const QVariant empenho = linha.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
    auto objeto = [&linha] { return linha.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value(); };
    // Shows the message through the function passed in, a warning or an error, and then throws. It
    // does not return, so the code after a call to it runs just for lines that passed.
    auto recusa = [](void (*mensagem)(const QString&, const QString&), const QString& texto) {
        mensagem(texto, {});
        throw Abort();
    };
    // The account is loaded before possui_objeto_custo() is asked, and only under the unified
    // chart.
    if (unificado) janela.CarregaConta(empenho);
    const bool variosObjetos = janela.possui_objeto_custo() > 1;

    // 1. The user's rights on the item and the cost object.
    if (ConfiguracaoDaSessao(QStringLiteral("calculo_faturamento")).toString() != QStringLiteral("METODO_C")) {
        if (CustoSql::EmpenhoDoUsuario(unificado, empenho, empresa) == 0) {
            if (!unificado) recusa(Dialogs::warning, tr("Empenho Inexistente ou não permitido para o usuário!"));
            if (variosObjetos) recusa(Dialogs::warning, tr("Conta Contábil Inexistente ou não permitida para o usuário!"));
        }
        if (!objeto().isNull() && CustoSql::ObjetoDoUsuario(unificado, empenho, empresa, objeto()) == 0) {
            if (unificado && variosObjetos)
                recusa(Dialogs::warning, tr("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a "
                                            "conta, verifique no Plano de Contas Unificado, aba Objeto Custo!"));
            if (!unificado) recusa(Dialogs::warning, tr("Objeto Custo Inexistente ou não permitido para o usuário!"));
        }
    }
    // 2. Item and object belong together (a line without object as object 0).
    const QVariant objetoOuZero = objeto().isNull() ? QVariant(0) : objeto();
    if (CustoSql::EmpenhoDoObjeto(unificado, empenho, empresa, objetoOuZero) == 0) {
        if (!unificado) recusa(Dialogs::warning, tr("Empenho não cadastrado ou não permitido para o objeto de custo!"));
        if (variosObjetos) recusa(Dialogs::warning, tr("Conta Contábil não cadastrada ou não permitida para o objeto de custo!"));
    }
    // 3. The object is one of the user's.
    if (!objeto().isNull() && CustoSql::ObjetoDoUsuario(unificado, empenho, empresa, objeto()) == 0 && (!unificado || variosObjetos))
        recusa(Dialogs::warning, tr("Objeto Custo não cadastrado ou não permitido para o usuário!"));
    // 4. An expense or non-operating item.
    if (!CustoSql::GrupoDespesa(empenho))
        recusa(Dialogs::error, tr("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"));
    // 5. The minimum due term of the item, else of the collecting company.
    VerificaPrazoDoEmpenho(empenho);
    // 6. The unified chart's account rules.
    if (janela.plano_contas_unificado == 1) {
        janela.verifica_conta_contabil(empenho);
        // The threshold here is one object, not more than one as above. An account with exactly
        // one object passes the earlier refusals, but the line's object must still belong to it.
        if (janela.possui_objeto_custo() >= 1 &&
            !CustoSql::ObjetoDaConta(janela.Q_ContaContabil.fieldByName(QStringLiteral("codigo_conta_contabil")).value(), objeto()))
            recusa(Dialogs::error, tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
        if (!empenho.isNull() && !CustoSql::ContaVisivel(empenho, empresa))
            recusa(Dialogs::error, tr("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                                      "cadastro de Plano de Contas! "));
    }
    // 7. An invoice title's lines follow the invoice: only amount, observation and history change.
    if (NotaComCustoProprio()) {
        const bool nova = linha.state() == db::Dataset::State::Insert;
        // Compares the field with its value before the edit, so typing the same code again is not
        // a change. Lines written by DerivaCustoDaNota do not come through here: they are made by
        // a function in the database, not posted by this dataset.
        auto mudou = [&linha](const char* nome) {
            const db::Field& f = linha.fieldByName(QLatin1String(nome));
            return f.value() != f.oldValue();
        };
        if (nova || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO"))
            recusa(Dialogs::error, tr("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                                      "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!"));
    }
    // 8. The history's key.
    linha.fieldByName(QStringLiteral("ID_HISTORICO"))
        .setValue(vazio(linha.fieldByName(QStringLiteral("CODIGO_HISTORICO")))
                      ? QVariant()
                      : PesquisaValor(QStringLiteral("ZORVE_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                      QStringLiteral("CODIGO_HISTORICO"), linha.fieldByName(QStringLiteral("CODIGO_HISTORICO")).value()));
}

void TF_Titulo_Pagar_Detalhe::VerificaPrazoDoEmpenho(const QVariant& empenho) {
    // Two minimums are read. The company's comes with the title's own term, due date less issue
    // date in whole days, and is looked up by CODIGO_EMPRESA_LOCAL. The item's is looked up
    // through the stored title and its company, so the title must already be in the database.
    db::Query empresa(Data_Base(), {QStringLiteral("select /*PRG #4044*/ dias_minimo_vencimento,"),
                                    QStringLiteral("       (trunc(CAST(:data_vencimento AS DATE)) - trunc(CAST(:data_emissao AS DATE))) dias"),
                                    QStringLiteral("  from zorve_fin.parametros where codigo_empresa = :empresa")});
    empresa.paramByName(QStringLiteral("data_vencimento")).setValue(Campo("DATA_VENCIMENTO").value());
    empresa.paramByName(QStringLiteral("data_emissao")).setValue(Campo("DATA_EMISSAO").value());
    empresa.paramByName(QStringLiteral("empresa")).setValue(Campo("CODIGO_EMPRESA_LOCAL").value());
    empresa.open();
    const int minimoEmpresa = empresa.isEmpty() ? 0 : empresa.field(0).asInteger();
    const int dias = empresa.isEmpty() ? 0 : empresa.field(1).asInteger();
    db::Query item(Data_Base(), {QStringLiteral("select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento"),
                                 QStringLiteral("  from zorve_fin.parametros_empenho e, zorve_fin.parametros p, zorve_fin.titulo_pagar t"),
                                 QStringLiteral(" where t.sequencial_titulo_pagar = :sequencial and p.codigo_empresa = t.codigo_empresa"),
                                 QStringLiteral("   and p.id_parametro = e.id_parametro and :codigo_empenho = e.codigo_empenho")});
    item.paramByName(QStringLiteral("sequencial")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    item.paramByName(QStringLiteral("codigo_empenho")).setValue(empenho);
    item.open();
    // The item query is an aggregate and gives a row even when nothing matches. -1 then means that
    // no minimum is set for the item, which differs from 0.
    const int minimoItem = item.field(0).asInteger();
    // An item's minimum wins, even at 0: item 0 and company 10 require nothing. With -1 the
    // company's applies, unless the title has a settlement date. Company 10, issued on the 1st and
    // due on the 8th gives 7 days, which is short; due on the 11th gives 10, which passes.
    const int minimo = minimoItem >= 0 ? minimoItem : Campo("DATA_BAIXA").isNull() ? minimoEmpresa : 0;
    if (minimo <= 0 || dias >= minimo) return;
    // A release for this company, supplier, title, user and due date lets the short term through.
    // It is looked up just when the term is too short.
    if (VerificaLiberacaoVencimento(Campo("CODIGO_EMPRESA").asFloat(), Campo("CODIGO_FORNECEDOR").asFloat(),
                                    Campo("NUMERO_TITULO").asString(), UsuarioBanco().trimmed().toUpper(),
                                    Campo("DATA_VENCIMENTO").asDateTime()) != 0)
        return;
    Dialogs::information(tr("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo));
    throw Abort();
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete() {
    // Deleting is refused under the same test as step 7 of the post, so lines that follow the
    // invoice can be neither added nor removed in the grid.
    if (!NotaComCustoProprio()) return;
    Dialogs::error(tr("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, "
                      "é necessário ajustar a Distribuição Financeira da Nota!"));
    throw Abort();
}

// Says whether the invoice keeps its own cost lines. The title's fields are tested first, which
// saves the query for titles without an invoice. Then the invoice's origin must be M and its entry
// date on or after the configured date: with January 1 configured, an entry on January 1 counts
// and one on December 31 before it does not. A missing row or date means no.
bool TF_Titulo_Pagar_Detalhe::NotaComCustoProprio() {
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").value();
    if (nota.isNull() || Origem() != QStringLiteral("M")) return false;
    db::Query q(Data_Base(), {QStringLiteral("select /*PRG #1754*/ n.origem, n.data_entrada, c.data_sistema_custo_ne"),
                              QStringLiteral("  from zorve_mat.nota_entrada n cross join zorve.config_zorve c"),
                              QStringLiteral(" where n.id_nota_entrada = :sequencial_nota_entrada")});
    q.paramByName(QStringLiteral("sequencial_nota_entrada")).setValue(nota);
    q.open();
    return !q.isEmpty() && q.field(0).asString() == QStringLiteral("M") && !q.field(1).isNull() && !q.field(2).isNull() &&
           q.field(2).asDateTime() <= q.field(1).asDateTime();
}

// Called on leaving the value field and after a line is posted, and does nothing in most of those
// calls. It goes on if there are no lines yet or the title's value differs from its old one, and
// if the title follows its invoice.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    // Moving the focus makes the value field lose it before VALOR is compared below. The test
    // keeps the focus in place when the user is elsewhere.
    if (DBEdit7->hasFocus()) dbMultaPerc->setFocus();
    const db::Field& valor = Campo("VALOR");
    if (Q_Custo_Titulo_Pagar.active() && !Q_Custo_Titulo_Pagar.isEmpty() && valor.value() == valor.oldValue()) return;
    if (!CustoSegueANota()) return;
    // A title being edited is saved along with the derivation; otherwise the derivation gets a
    // transaction of its own. The lines are written in the database behind the dataset's back, so
    // they must be read again.
    EscreveCusto([this] { DerivaCustoDaNota(); }, Editando());
    AbreCusto();
}

// Compares the configured start date with the title's issue date, while NotaComCustoProprio
// compares it with the invoice's entry date. The two can therefore differ for an invoice issued
// before the start date and entered after it. Without a configured date no title follows its
// invoice.
bool TF_Titulo_Pagar_Detalhe::CustoSegueANota() const {
    if (Campo("SEQUENCIAL_NOTA_ENTRADA").isNull() || Campo("DATA_EMISSAO").isNull()) return false;
    const QVariant desde = ConfiguracaoDaSessao(QStringLiteral("data_sistema_custo_ne"));
    return !desde.isNull() && desde.toDateTime() <= Campo("DATA_EMISSAO").asDateTime();
}

void TF_Titulo_Pagar_Detalhe::AtualizaCustoDaNota() {
    if (!CustoSegueANota()) return;
    // IS DISTINCT FROM also catches a title without lines: the sum is then null, and 100.00
    // against null counts as different, where a plain comparison would find nothing. When value
    // and sum agree, nothing is derived.
    db::Query q(Data_Base(), {QStringLiteral("SELECT 1 FROM zorve_fin.titulo_pagar t"),
                              QStringLiteral(" WHERE t.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR"),
                              QStringLiteral("   AND t.valor IS DISTINCT FROM (SELECT SUM(c.valor) FROM zorve_fin.custo_titulo_pagar c"),
                              QStringLiteral("                                  WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar)")});
    q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    q.open();
    if (!q.isEmpty()) DerivaCustoDaNota();
}

// The SELECT is run for what the function does in the database and its result is not used. No
// transaction is started here; that is left to the caller, as EscreveCusto does.
void TF_Titulo_Pagar_Detalhe::DerivaCustoDaNota() {
    db::Query q(Data_Base(), {QStringLiteral("SELECT ZORVE_MAT.PKG_NOTA_ENTRADA_CUSTO_GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
                                             " :SEQUENCIAL_TITULO_PAGAR, :DATA_VENCIMENTO)")});
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").value());
    q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    q.paramByName(QStringLiteral("DATA_VENCIMENTO")).setValue(Campo("DATA_VENCIMENTO").value());
    q.execSql();
}

// Writes cost lines in one of two ways. With gravaTitulo the work is left in custoAoGravar_ while
// Gravar runs, so title and lines are stored together; without it, the work runs alone between its
// own start and commit.
void TF_Titulo_Pagar_Detalhe::EscreveCusto(const std::function<void()>& escrita, bool gravaTitulo) {
    if (gravaTitulo) {
        custoAoGravar_ = escrita;
        // Cleared even when the save throws. A callback left behind would write the cost lines
        // again at the next ordinary save of the title.
        const auto limpa = qScopeGuard([this] { custoAoGravar_ = nullptr; });
        Gravar(*MainTable);
        return;
    }
    db::Database& banco = Data_Base();
    banco.startTransaction();
    try {
        escrita();
        banco.commit();
    } catch (...) {
        // The error goes on to the caller after the rollback, so AbreCusto does not run after a
        // failed write.
        banco.rollback();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::Edit2Exit() {
    Label44->setText(Edit2->text().trimmed().isEmpty()
                         ? QString()
                         : PesquisaValor(QStringLiteral("ZORVE_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("ID_TABELA_RATEIO"), Edit2->text().trimmed())
                               .toString());
}

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click() {
    Edit2->setFocus();
    const QVariant tabela = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4044*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM zorve_ger.tabela_rateio t"),
        1, 2, 1, pgWordSearch);
    if (tabela.isNull()) return;
    Edit2->setText(textoDe(tabela));
    // Setting the text in code does not emit editingFinished, so the description is looked up by
    // calling the exit handler directly.
    Edit2Exit();
}

// The title is saved as it stands and the table's lines written in the same transaction.
void TF_Titulo_Pagar_Detalhe::SpeedButton5Click() {
    const db::Field& valor = Campo("VALOR");
    // The title is due for saving when it is new, when its value changed, or when it is in edit
    // and has no settlement date. A settled title in edit with the same value is not saved.
    const bool grava = MainTable->state() == db::Dataset::State::Insert || valor.value() != valor.oldValue() ||
                       (MainTable->state() == db::Dataset::State::Edit && Campo("DATA_BAIXA").isNull());
    bool ok = false;
    const double tabela = Edit2->text().trimmed().toDouble(&ok);
    // A blank or non-numeric code leaves ok false, and then the question is not even asked.
    const bool distribui = ok && Dialogs::confirm(tr("Deseja incluir a Distribuição Financeira com base na Tabela %1?").arg(Label44->text()),
                                                  {}, Dialogs::YesNo) == Dialogs::Button::Yes;
    if (!distribui) {
        // Declining the distribution, or giving no table, does not cancel the save the title was
        // due for.
        if (grava) Gravar(*MainTable);
        return;
    }
    EscreveCusto(
        [this, tabela] {
            // The title's key is read when this runs, not when it is set up.
            db::Query q(Data_Base(), {QStringLiteral("SELECT zorve_ger.pkg_tabela_rateio_item_incluir_custo_titulo_pagar("
                                                     ":p_id_tabela_rateio, :p_sequencial_titulo_pagar)")});
            q.paramByName(QStringLiteral("p_id_tabela_rateio")).setAsFloat(tabela);
            q.paramByName(QStringLiteral("p_sequencial_titulo_pagar")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
            q.execSql();
        },
        grava);
    AbreCusto();
}
