/*
 * Drives the window of one cattle purchase order, which edits the order row of the list that
 * opened it. The constructor gives the datasets their SQL and wires the grids; each showing then
 * runs Abertura, which refreshes the row, reads purchase parameters, loads the dependent datasets
 * in one batch and applies locks by state, settlement and approval. Later steps rely on datasets,
 * tab visibility and rates prepared by earlier ones, so their order matters. Afterwards page
 * changes reread lots, receipts and advances, while AtivaBotoes matches the tool bar to the
 * order's state.
 */
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraDetalheImprimeAcerto.h"

#include "framework/C_Controles.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_SingleFormKeys.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "framework/C_NaoConstruidos.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraAdiantamento.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <unistd.h>

// The destructor resets this pointer only when it still points at the window being destroyed, so
// destroying one window does not wipe a pointer that already refers to another.
TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe = nullptr;

namespace {

// These field names carry accents, so they are built as UTF-16 literals. Elsewhere in the file
// accented names held as char pointers go through QString::fromUtf8, while QLatin1String is kept
// for plain ASCII names, since it would turn each accented letter into two wrong characters.
const QString kNumero = QStringLiteral("Número Ordem Compra");
const QString kSituacao = QStringLiteral("Situação");

// The caller owns the query, which is released with the local variable, on an exception too. It
// comes back closed: parameters are bound first and the caller opens or executes it.
std::unique_ptr<db::Query> consulta(const QStringList& sql) { return std::make_unique<db::Query>(Data_Base(), sql); }

// Takes multi-line raw SQL and stores it one list entry per line, the form the other overload
// expects.
std::unique_ptr<db::Query> consulta(const char* sql) { return consulta(QString::fromUtf8(sql).split(u'\n')); }

// A Decimal held in a QVariant is converted through its text, because toInt on the variant does
// not know that type. Text that is not a plain integer, such as "1.5", gives 0, and so does a null
// variant.
int inteiro(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toInt();
    return v.toInt();
}

// A flag or number of a parameter row; 0 when there is no row.
int valorDe(db::Query& q, const char* coluna) {
    // A dataset that is not open counts as one without rows. The 0 works both ways for the
    // callers: a test "== 1" reads a missing parameter as off, while "!= 1" reads it as true, so a
    // missing BLOQ_NEGOCIACAO_OC_APROVADA leaves the negotiation terms free.
    if (!q.active() || q.isEmpty()) return 0;
    return static_cast<int>(q.fieldByName(QLatin1String(coluna)).asInteger());
}

// Sets one state on a whole group of controls. Several opening steps touch the same controls, so
// the last call decides; a new lock has to come after the step that enables.
void habilita(std::initializer_list<QWidget*> controles, bool ativo) {
    for (QWidget* w : controles) w->setEnabled(ativo);
}

// A field without a column in the grid is skipped silently, so a misspelt name shows up as a lock
// that has no effect, not as an error. The name must be ASCII because it is read as Latin-1.
void colunaSomenteLeitura(DBGrid* grade, const char* campo, bool somenteLeitura) {
    if (GridColumn* c = grade->columnByField(QLatin1String(campo))) c->setReadOnly(somenteLeitura);
}

// Hides or shows the column and leaves the dataset's field alone, so code that reads the field
// keeps working while the column is hidden. A field without a column is ignored.
void mostraColuna(DBGrid* grade, const char* campo, bool visivel) {
    if (GridColumn* c = grade->columnByField(QLatin1String(campo))) c->setVisible(visivel);
}

// A rate as text, the way it is typed: decimal comma, no trailing zeros.
QString textoTaxa(const db::Field& taxa) {
    // Six fixed decimals first, then the tail is cut: 2.3 becomes "2.300000", "2.3" and finally
    // "2,3". For 10 the text "10.000000" loses its zeros only down to the point, giving "10." and
    // then "10", because the point stops the loop before it reaches the zeros of the whole part. A
    // rate of 0 ends as "0".
    QString texto = QString::number(taxa.asFloat(), 'f', 6);
    while (texto.endsWith(u'0')) texto.chop(1);
    if (texto.endsWith(u'.')) texto.chop(1);
    return texto.replace(u'.', u',');
}

// Opens `q` for `valor` of its parameter, unless it is open for that value already.
void abrePara(db::Query& q, const char* parametro, const QVariant& valor) {
    // The comparison is between variants, so a caller must bind the same kind of value each time.
    // LeDadosDaOrdem binds the producer and advisor codes just as the later steps pass them here,
    // which lets those steps reuse the rows of the batch and skip a query. Rows that may have
    // changed on the server need AbrePelaOrdem, which rereads in any case.
    db::Param& p = q.paramByName(QLatin1String(parametro));
    if (q.active() && p.value() == valor) return;
    q.close();
    p.setValue(valor);
    q.open();
}

}  // namespace

// The base class receives the list's own data source, so this window edits the very row the list
// holds and the list must outlive it. The datasets below start with empty SQL that MontaDatasets
// fills in; the last three, which have no public names, get their statement right here.
TF_OrdemCompraDetalhe::TF_OrdemCompraDetalhe(TF_OrdemCompra* lista, QWidget* parent)
    : TCF_OrdemCompraDetalhe(&lista->DS_MainTable, parent),
      Q_Item_Ordem_Compra_Gado(Data_Base(), {}, QStringLiteral("Q_Item_Ordem_Compra_Gado")),
      DS_Item_Ordem_Compra_Gado(&Q_Item_Ordem_Compra_Gado),
      Q_Forma_Pagamento(Data_Base(), {}, QStringLiteral("Q_Forma_Pagamento")),
      DS_Forma_Pagamento(&Q_Forma_Pagamento),
      Q_Adiantamento(Data_Base(), {}, QStringLiteral("Q_Adiantamento")),
      DS_Adiantamento(&Q_Adiantamento),
      Q_AcertoContasBancarias(Data_Base(), {}, QStringLiteral("Q_AcertoContasBancarias")),
      DS_AcertoContasBancarias(&Q_AcertoContasBancarias),
      Q_LoteAbate(Data_Base(), {}, QStringLiteral("Q_LoteAbate")),
      DS_LoteAbate(&Q_LoteAbate),
      Q_LoteAbatePreco(Data_Base(), {}, QStringLiteral("Q_LoteAbatePreco")),
      DS_LoteAbatePreco(&Q_LoteAbatePreco),
      Q_LoteAbateNegociacao(Data_Base(), {}, QStringLiteral("Q_LoteAbateNegociacao")),
      DS_LoteAbateNegociacao(&Q_LoteAbateNegociacao),
      QPrecoOriginacao(Data_Base(), {}, QStringLiteral("QPrecoOriginacao")),
      QNegociacaoEspecie(Data_Base(), {}, QStringLiteral("QNegociacaoEspecie")),
      DS_NegociacaoEspecie(&QNegociacaoEspecie),
      Q_TotaisNegociacaoPesoVivo(Data_Base(), {}, QStringLiteral("Q_TotaisNegociacaoPesoVivo")),
      DS_TotaisNegociacaoPesoVivo(&Q_TotaisNegociacaoPesoVivo),
      Q_Recebimento(Data_Base(), {}, QStringLiteral("Q_Recebimento")),
      DS_Recebimento(&Q_Recebimento),
      Q_GadoRecebido(Data_Base(), {}, QStringLiteral("Q_GadoRecebido")),
      DS_GadoRecebido(&Q_GadoRecebido),
      Q_TabelaDesconto(Data_Base(), {}, QStringLiteral("Q_TabelaDesconto")),
      DS_TabelaDesconto(&Q_TabelaDesconto),
      Q_ContratoVenda(Data_Base(), {}, QStringLiteral("Q_ContratoVenda")),
      DS_ContratoVenda(&Q_ContratoVenda),
      Q_OrdemCompraMonitoramento(Data_Base(), {}, QStringLiteral("Q_OrdemCompraMonitoramento")),
      DS_OrdemCompraMonitoramento(&Q_OrdemCompraMonitoramento),
      Qr_OrdemComprasGuia(Data_Base(), {}, QStringLiteral("Qr_OrdemComprasGuia")),
      DS_OrdemComprasGuia(&Qr_OrdemComprasGuia),
      Q_Tipo_Entidade(Data_Base(), {}, QStringLiteral("Q_Tipo_Entidade")),
      Q_EspecieGado(Data_Base(), {}, QStringLiteral("Q_EspecieGado")),
      Q_EspecieGadoPauta(Data_Base(), {}, QStringLiteral("Q_EspecieGadoPauta")),
      Q_Entidade(Data_Base(), {}, QStringLiteral("Q_Entidade")),
      Q_PropriedadeRural(Data_Base(), {}, QStringLiteral("Q_PropriedadeRural")),
      Q_Parametros(Data_Base(), {}, QStringLiteral("Q_Parametros")),
      Q_Funcionario(Data_Base(), {}, QStringLiteral("Q_Funcionario")),
      Q_Porcentagem(Data_Base(), {}, QStringLiteral("Q_Porcentagem")),
      Q_ValidaFormaPagamento(Data_Base(), {}, QStringLiteral("Q_ValidaFormaPagamento")),
      Q_ValidaFormaPagto(Data_Base(), {}, QStringLiteral("Q_ValidaFormaPagto")),
      Q_DiaUtil(Data_Base(), {}, QStringLiteral("Q_DiaUtil")),
      Q_CaixaDisponivel(Data_Base(), {}, QStringLiteral("Q_CaixaDisponivel")),
      Q_Total_Adiantamento(Data_Base(), {}, QStringLiteral("Q_Total_Adiantamento")),
      Q_Titulo_Pagar(Data_Base(), {}, QStringLiteral("Q_Titulo_Pagar")),
      Q_AllContasBancarias(Data_Base(), {}, QStringLiteral("Q_AllContasBancarias")),
      Q_TotalLoteAbatePreco(Data_Base(), {}, QStringLiteral("Q_TotalLoteAbatePreco")),
      Q_TotalLAPreco(Data_Base(), {}, QStringLiteral("Q_TotalLAPreco")),
      DS_TotalLAPreco(&Q_TotalLAPreco),
      Q_VerificaPrecos(Data_Base(), {}, QStringLiteral("Q_VerificaPrecos")),
      Q_ValorNegociado(Data_Base(), {}, QStringLiteral("Q_ValorNegociado")),
      Q_LoteAbatePrecoLiberado(Data_Base(), {}, QStringLiteral("Q_LoteAbatePrecoLiberado")),
      Q_ItemCompraCota(Data_Base(), {}, QStringLiteral("Q_ItemCompraCota")),
      Q_ValorCota(Data_Base(), {}, QStringLiteral("Q_ValorCota")),
      Q_LiberacaoCota(Data_Base(), {}, QStringLiteral("Q_LiberacaoCota")),
      Q_ConsultaTolerancia(Data_Base(), {}, QStringLiteral("Q_ConsultaTolerancia")),
      QPrecoOriginacaoItem(Data_Base(), {}, QStringLiteral("QPrecoOriginacaoItem")),
      Q_AtualizaItem(Data_Base(), {}, QStringLiteral("Q_AtualizaItem")),
      Q_AdiantamentoAcerto(Data_Base(), {}, QStringLiteral("Q_AdiantamentoAcerto")),
      Q_VerificaAcerto(Data_Base(), {}, QStringLiteral("Q_VerificaAcerto")),
      Q_VerificaLotes(Data_Base(), {}, QStringLiteral("Q_VerificaLotes")),
      Q_AcertoLote(Data_Base(), {}, QStringLiteral("Q_AcertoLote")),
      Q_Atualiza_Pesos(Data_Base(), {}, QStringLiteral("Q_Atualiza_Pesos")),
      Q_ConsultaTabelaDesconto(Data_Base(), {}, QStringLiteral("Q_ConsultaTabelaDesconto")),
      Q_VerificaTabelaDesconto(Data_Base(), {}, QStringLiteral("Q_VerificaTabelaDesconto")),
      Q_Principal(Data_Base(), {}, QStringLiteral("Q_Principal")),
      Q_PesagemCarcaca(Data_Base(), {}, QStringLiteral("Q_PesagemCarcaca")),
      Q_SelecionaPesagem(Data_Base(), {}, QStringLiteral("Q_SelecionaPesagem")),
      Q_RetornaPesagens(Data_Base(), {}, QStringLiteral("Q_RetornaPesagens")),
      Q_BuscaPeso(Data_Base(), {}, QStringLiteral("Q_BuscaPeso")),
      Q_Totalizacao(Data_Base(), {}, QStringLiteral("Q_Totalizacao")),
      Q_TotalEspecie(Data_Base(), {}, QStringLiteral("Q_TotalEspecie")),
      Q_TotalQualidade(Data_Base(), {}, QStringLiteral("Q_TotalQualidade")),
      Q_TotalTipificacao(Data_Base(), {}, QStringLiteral("Q_TotalTipificacao")),
      Q_CalcTotalClassif(Data_Base(), {}, QStringLiteral("Q_CalcTotalClassif")),
      Q_TotalLayout_D(Data_Base(), {}, QStringLiteral("Q_TotalLayout_D")),
      Q_RetornaKM(Data_Base(), {}, QStringLiteral("Q_RetornaKM")),
      Q_PautaCompraGado(Data_Base(), {}, QStringLiteral("Q_PautaCompraGado")),
      Q_AtualizaPauta(Data_Base(), {}, QStringLiteral("Q_AtualizaPauta")),
      Q_Totais(Data_Base(), {}, QStringLiteral("Q_Totais")),
      Q_PecuaristaCartaoAssinatura(Data_Base(), {}, QStringLiteral("Q_PecuaristaCartaoAssinatura")),
      Q_Monitoramento(Data_Base(), {}, QStringLiteral("Q_Monitoramento")),
      Q_RomaneioAbate(Data_Base(), {}, QStringLiteral("Q_RomaneioAbate")),
      Q_ResumoRomaneioAbate(Data_Base(), {}, QStringLiteral("Q_ResumoRomaneioAbate")),
      Q_ResumoRomaneioAbate2(Data_Base(), {}, QStringLiteral("Q_ResumoRomaneioAbate2")),
      Q_LayoutM(Data_Base(), {}, QStringLiteral("Q_LayoutM")),
      Q_Classificacao(Data_Base(), {}, QStringLiteral("Q_Classificacao")),
      Q_Tipificacao(Data_Base(), {}, QStringLiteral("Q_Tipificacao")),
      Q_Qualidade(Data_Base(), {}, QStringLiteral("Q_Qualidade")),
      Q_TotalGeral(Data_Base(), {}, QStringLiteral("Q_TotalGeral")),
      Q_TotalGeral_Classi(Data_Base(), {}, QStringLiteral("Q_TotalGeral_Classi")),
      Q_Animais_Detalhe(Data_Base(), {}, QStringLiteral("Q_Animais_Detalhe")),
      Q_Condenados(Data_Base(), {}, QStringLiteral("Q_Condenados")),
      Q_AcertoFormaPagamento(Data_Base(), {}, QStringLiteral("Q_AcertoFormaPagamento")),
      Q_ValorTFSA(Data_Base(), {}, QStringLiteral("Q_ValorTFSA")),
      Q_Empresa(Data_Base(), {}, QStringLiteral("Q_Empresa")),
      lista_(lista),
      tipoComissao_(Data_Base(), OrdemCompraDetalheSql::comissaoEspecie()),
      pecuaristaDoCodigo_(Data_Base(), OrdemCompraDetalheSql::pecuaristaPorCodigo()),
      destacaFunrural_(Data_Base(), OrdemCompraDetalheSql::destacaFunrural()) {
    // The SQL has to be in place before anything can open a dataset, and the grids need their
    // columns before formats, visibility or read-only flags are applied to them, since those
    // helpers ignore a column that does not exist yet.
    MontaDatasets();
    LigaGrades();
    LigaCabecalho();
    ConfiguraAtalhos();
    connect(PageControl2, &QTabWidget::currentChanged, this, guard([this](int) { PageControl2Change(); }));
    connect(PageControl1, &QTabWidget::currentChanged, this, guard([this](int) { PageControl1Change(); }));
    connect(AdrockDBRadioGroup1, &DBRadioGroup::changed, this, guard([this](int) { AdrockDBRadioGroup1Click(); }));
    // After the check box wrote its value into the order row.
    connect(DBCheckMercadoFuturo, &QCheckBox::clicked, this,
            guard([this] { HabilitaNegociacaoMercadoFuturo(DBCheckMercadoFuturo->isChecked()); }));
    // Opening a file goes through this replaceable callable. AbreCartaoAssinatura takes a false
    // result as "no program opened the file" and reports an error.
    AbreArquivo = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    connect(bVisualizarCartaoAssinatura, &QPushButton::clicked, this, guard([this] { AbreCartaoAssinatura(); }));
    LigaPropriedadeRecebimento();
    LigaEstado();
    LigaItens();
    LigaLotes();
    LigaEscala();
    LigaRomaneio();
    LigaImpressaoAcerto(*this);
    LigaAcerto();
    LigaCarcacas();
    LigaFormaPagamento();
    LigaAdiantamentos();
    LigaMonitoramento();
    LigaNegociacao();
    LigaLiberacao();
    LigaTabelaDesconto();
    // These four inputs feed the live-weight results. The recalculation runs a query with the
    // values in the order row, so it waits until the field is left instead of running at each
    // keystroke.
    for (DBEdit* e : {DBEdtPesoOrigem, DBEdtRendimentoNegociado, DBEdtPrejuizoLucroLote, DBEdtAumentoDiminuicaoCusto})
        e->onExit = [this] { AtualizaResultadosPesoVivo(); };
    // What hangs on the current lot follows it, but not while the lots are walked with their
    // controls disabled: it is read once for the lot they stop on. Off the lots page only
    // the summary is kept.
    Q_LoteAbate.afterScroll = [this](db::Dataset& lotes) {
        // Walking the lots with controls disabled only raises the flag. Without it, a loop over
        // twenty lots would reload the dependent data twenty times; with it the work is done once,
        // by the handler below.
        if (lotes.controlsDisabled()) resumoLoteAtrasado_ = true;
        else SegueLote();
    };
    // This is the second half of the delayed reading: once the controls are enabled again and the
    // flag is still up, the lot on which the walk stopped is followed. PreparaResumoLote lowers
    // the flag, so later signals of the data source do not repeat the work.
    connect(&DS_LoteAbate, &db::DataSource::stateChanged, this, guard([this] {
                if (resumoLoteAtrasado_ && !Q_LoteAbate.controlsDisabled()) SegueLote();
            }));
    // Weights, money and percentages with two decimals.
    for (db::Query* q : {&Q_TotaisNegociacaoPesoVivo, &Q_TotalLAPreco})
        q->afterOpen = [](db::Dataset& d) {
            // Formats reach the controls showing the fields when the controls are enabled again.
            d.disableControls();
            // CABECAS is left out because it is a count of heads, which would read oddly as 12.00.
            // The name is compared without regard to case, so it matches whichever way the server
            // spells the column.
            for (int i = 0; i < d.fieldCount(); ++i) {
                db::Field& f = d.field(i);
                if (f.fieldName().compare(QLatin1String("CABECAS"), Qt::CaseInsensitive) != 0)
                    f.setDisplayFormat(QStringLiteral("##,###,##0.00"));
            }
            d.enableControls();
        };
    MarcaNaoConstruidos();
}

// What these buttons and menu entries do is not part of the window yet: they stay off in
// every state, mode and right.
void TF_OrdemCompraDetalhe::MarcaNaoConstruidos() {
    auto* naoConstruidos = new TNaoConstruidos(this);
    naoConstruidos->adiciona({Detalhe1, Detalhe2, Adiciona3,
                              Modifica3, Exclui3, Adiciona4, Modifica4, Exclui4, Detalhes1});
}

// Deleting the advance dialog needs no test, as delete on a null pointer does nothing. The order
// is what counts: members are destroyed before the QObject base deletes child widgets, so a dialog
// left to the base would outlive the data sources it uses.
TF_OrdemCompraDetalhe::~TF_OrdemCompraDetalhe() {
    if (F_OrdemCompraDetalhe == this) F_OrdemCompraDetalhe = nullptr;
    // Its controls are bound to this window's data sources, which go before its children.
    delete F_OrdemCompraAdiantamento;
}

void TF_OrdemCompraDetalhe::MontaDatasets() {
    namespace Sql = OrdemCompraDetalheSql;
    // Pairs each dataset with its statement. A dataset added to the constructor with empty SQL
    // must be added here too, or it would be opened without a statement.
    const std::pair<db::Query*, QStringList> consultas[] = {
        {&Q_Item_Ordem_Compra_Gado, Sql::Q_Item_Ordem_Compra_Gado()},
        {&Q_Forma_Pagamento, Sql::Q_Forma_Pagamento()},
        {&Q_Adiantamento, Sql::Q_Adiantamento()},
        {&Q_AcertoContasBancarias, Sql::Q_AcertoContasBancarias()},
        {&Q_LoteAbate, Sql::Q_LoteAbate()},
        {&Q_LoteAbatePreco, Sql::Q_LoteAbatePreco()},
        {&Q_LoteAbateNegociacao, Sql::Q_LoteAbateNegociacao()},
        {&QPrecoOriginacao, Sql::QPrecoOriginacao()},
        {&QNegociacaoEspecie, Sql::QNegociacaoEspecie()},
        {&Q_TotaisNegociacaoPesoVivo, Sql::Q_TotaisNegociacaoPesoVivo()},
        {&Q_Recebimento, Sql::Q_Recebimento()},
        {&Q_GadoRecebido, Sql::Q_GadoRecebido()},
        {&Q_TabelaDesconto, Sql::Q_TabelaDesconto()},
        {&Q_ContratoVenda, Sql::Q_ContratoVenda()},
        {&Q_OrdemCompraMonitoramento, Sql::Q_OrdemCompraMonitoramento()},
        {&Qr_OrdemComprasGuia, Sql::Qr_OrdemComprasGuia()},
        {&Q_Tipo_Entidade, Sql::Q_Tipo_Entidade()},
        {&Q_EspecieGado, Sql::Q_EspecieGado()},
        {&Q_EspecieGadoPauta, Sql::Q_EspecieGadoPauta()},
        {&Q_Entidade, Sql::Q_Entidade()},
        {&Q_PropriedadeRural, Sql::Q_PropriedadeRural()},
        {&Q_Parametros, Sql::Q_Parametros()},
        {&Q_Funcionario, Sql::Q_Funcionario()},
        {&Q_Porcentagem, Sql::Q_Porcentagem()},
        {&Q_ValidaFormaPagamento, Sql::Q_ValidaFormaPagamento()},
        {&Q_ValidaFormaPagto, Sql::Q_ValidaFormaPagto()},
        {&Q_DiaUtil, Sql::Q_DiaUtil()},
        {&Q_CaixaDisponivel, Sql::Q_CaixaDisponivel()},
        {&Q_Total_Adiantamento, Sql::Q_Total_Adiantamento()},
        {&Q_Titulo_Pagar, Sql::Q_Titulo_Pagar()},
        {&Q_AllContasBancarias, Sql::Q_AllContasBancarias()},
        {&Q_TotalLoteAbatePreco, Sql::Q_TotalLoteAbatePreco()},
        {&Q_TotalLAPreco, Sql::Q_TotalLAPreco()},
        {&Q_VerificaPrecos, Sql::Q_VerificaPrecos()},
        {&Q_ValorNegociado, Sql::Q_ValorNegociado()},
        {&Q_LoteAbatePrecoLiberado, Sql::Q_LoteAbatePrecoLiberado()},
        {&Q_ItemCompraCota, Sql::Q_ItemCompraCota()},
        {&Q_ValorCota, Sql::Q_ValorCota()},
        {&Q_LiberacaoCota, Sql::Q_LiberacaoCota()},
        {&Q_ConsultaTolerancia, Sql::Q_ConsultaTolerancia()},
        {&QPrecoOriginacaoItem, Sql::QPrecoOriginacaoItem()},
        {&Q_AtualizaItem, Sql::Q_AtualizaItem()},
        {&Q_AdiantamentoAcerto, Sql::Q_AdiantamentoAcerto()},
        {&Q_VerificaAcerto, Sql::Q_VerificaAcerto()},
        {&Q_VerificaLotes, Sql::Q_VerificaLotes()},
        {&Q_AcertoLote, Sql::Q_AcertoLote()},
        {&Q_Atualiza_Pesos, Sql::Q_Atualiza_Pesos()},
        {&Q_ConsultaTabelaDesconto, Sql::Q_ConsultaTabelaDesconto()},
        {&Q_VerificaTabelaDesconto, Sql::Q_VerificaTabelaDesconto()},
        {&Q_Principal, Sql::Q_Principal()},
        {&Q_PesagemCarcaca, Sql::Q_PesagemCarcaca()},
        {&Q_SelecionaPesagem, Sql::Q_SelecionaPesagem()},
        {&Q_RetornaPesagens, Sql::Q_RetornaPesagens()},
        {&Q_BuscaPeso, Sql::Q_BuscaPeso()},
        {&Q_Totalizacao, Sql::Q_Totalizacao()},
        {&Q_TotalEspecie, Sql::Q_TotalEspecie()},
        {&Q_TotalQualidade, Sql::Q_TotalQualidade()},
        {&Q_TotalTipificacao, Sql::Q_TotalTipificacao()},
        {&Q_CalcTotalClassif, Sql::Q_CalcTotalClassif()},
        {&Q_TotalLayout_D, Sql::Q_TotalLayout_D()},
        {&Q_RetornaKM, Sql::Q_RetornaKM()},
        {&Q_PautaCompraGado, Sql::Q_PautaCompraGado()},
        {&Q_AtualizaPauta, Sql::Q_AtualizaPauta()},
        {&Q_Totais, Sql::Q_Totais()},
        {&Q_PecuaristaCartaoAssinatura, Sql::Q_PecuaristaCartaoAssinatura()},
        {&Q_Monitoramento, Sql::Q_Monitoramento()},
        {&Q_RomaneioAbate, Sql::Q_RomaneioAbate()},
        {&Q_ResumoRomaneioAbate, Sql::Q_ResumoRomaneioAbate()},
        {&Q_ResumoRomaneioAbate2, Sql::Q_ResumoRomaneioAbate2()},
        {&Q_LayoutM, Sql::Q_LayoutM()},
        {&Q_Classificacao, Sql::Q_Classificacao()},
        {&Q_Tipificacao, Sql::Q_Tipificacao()},
        {&Q_Qualidade, Sql::Q_Qualidade()},
        {&Q_TotalGeral, Sql::Q_TotalGeral()},
        {&Q_TotalGeral_Classi, Sql::Q_TotalGeral_Classi()},
        {&Q_Animais_Detalhe, Sql::Q_Animais_Detalhe()},
        {&Q_Condenados, Sql::Q_Condenados()},
        {&Q_AcertoFormaPagamento, Sql::Q_AcertoFormaPagamento()},
        {&Q_ValorTFSA, Sql::Q_ValorTFSA()},
        {&Q_Empresa, Sql::Q_Empresa()},
    };
    for (const auto& [query, sql] : consultas) query->sql().setLines(sql);

    // The update statements are members and not locals because the datasets below keep their
    // addresses. They are filled before being attached and have to live as long as the datasets.
    Upd_Item_Ordem_Compra = Sql::Upd_Item_Ordem_Compra();
    UpdForma_Pagamento = Sql::UpdForma_Pagamento();
    UpdAdiantamento = Sql::UpdAdiantamento();
    UpdAcertoContasBancarias = Sql::UpdAcertoContasBancarias();
    Upd_LoteAbate_obsAcerto = Sql::Upd_LoteAbate_obsAcerto();
    Upd_LoteAbatePreco = Sql::Upd_LoteAbatePreco();
    UPDSQL_LoteAbateNefociacao = Sql::UPDSQL_LoteAbateNefociacao();
    UpdateSQLNegociacaoEspecie = Sql::UpdateSQLNegociacaoEspecie();
    Upd_TabelaDesconto = Sql::Upd_TabelaDesconto();
    Upd_ContratoVenda = Sql::Upd_ContratoVenda();
    UpdateSQLOrdemCompraMonitoramento = Sql::UpdateSQLOrdemCompraMonitoramento();
    Upd_Monitoramento = Sql::Upd_Monitoramento();
    // Gives these datasets the statements that write their changed rows. The other datasets of the
    // window get no update object here and serve for reading.
    const std::pair<db::Query*, const db::UpdateSql*> escritas[] = {
        {&Q_Item_Ordem_Compra_Gado, &Upd_Item_Ordem_Compra},
        {&Q_Forma_Pagamento, &UpdForma_Pagamento},
        {&Q_Adiantamento, &UpdAdiantamento},
        {&Q_AcertoContasBancarias, &UpdAcertoContasBancarias},
        {&Q_LoteAbate, &Upd_LoteAbate_obsAcerto},
        {&Q_LoteAbatePreco, &Upd_LoteAbatePreco},
        {&Q_LoteAbateNegociacao, &UPDSQL_LoteAbateNefociacao},
        {&QNegociacaoEspecie, &UpdateSQLNegociacaoEspecie},
        {&Q_TabelaDesconto, &Upd_TabelaDesconto},
        {&Q_ContratoVenda, &Upd_ContratoVenda},
        {&Q_OrdemCompraMonitoramento, &UpdateSQLOrdemCompraMonitoramento},
        {&Q_Monitoramento, &Upd_Monitoramento},
    };
    for (const auto& [query, escrita] : escritas) query->setUpdateObject(escrita);
}

// The grids with the columns each tab shows, in order.
void TF_OrdemCompraDetalhe::LigaGrades() {
    // One grid column: the dataset field it shows, its untranslated title and its width in pixels.
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // The field name is a key and is taken as UTF-8 without translation; only the title goes
    // through tr. The titles are wrapped in QT_TR_NOOP where they are listed, so the translation
    // tools find them although tr receives a variable here.
    auto colunas = [](DBGrid* grade, db::DataSource* origem, std::initializer_list<Coluna> lista) {
        grade->setDataSource(origem);
        for (const Coluna& c : lista) grade->addColumn(QString::fromUtf8(c.campo), tr(c.titulo), c.largura);
    };
    // The last column, ALIQUOTA_COMISSAO, is shown only for an advisor paid by species;
    // AtualizaAliquotaComissaoItens switches it. The title of a column may differ from its field,
    // as "Valor Arroba" is shown under "Valor Unitário", so code must look columns up by field
    // name.
    colunas(DBGrid13, &DS_Item_Ordem_Compra_Gado,
            {{"Código", QT_TR_NOOP("Código"), 60}, {"Espécie do Gado", QT_TR_NOOP("Espécie do Gado"), 160},
             {"Quantidade", QT_TR_NOOP("Quantidade"), 80}, {"Média de Peso", QT_TR_NOOP("Média de Peso"), 90},
             {"Valor Pauta", QT_TR_NOOP("Valor Pauta"), 90}, {"Valor Arroba", QT_TR_NOOP("Valor Unitário"), 90},
             {"DESCRICAO_SITUACAO", QT_TR_NOOP("Situação Preço"), 160}, {"ALIQUOTA_COMISSAO", QT_TR_NOOP("Comissão (%)"), 90}});
    // Read-only is the starting state. HabilitaEdicaoAlcadaCompra opens this grid for a pending
    // order when ATIVA_ALCADA_COMPRA is 1.
    DBGrid13->setReadOnly(true);
    DBGrid13->setCellStyle([this](int row, const GridColumn& column, CellStyle& style) { DBGrid13DrawColumnCell(row, column, style); });
    colunas(grd_FormaPagamento, &DS_Forma_Pagamento,
            {{"Código", QT_TR_NOOP("Código"), 60}, {"Descrição", QT_TR_NOOP("Forma de Pagamento"), 180},
             {"ESPECIE_TITULO", QT_TR_NOOP("Espécie"), 70}, {"Data", QT_TR_NOOP("Vencimento Previsto"), 130},
             {"Percentual", QT_TR_NOOP("Percentual"), 80}, {"VALOR_PARCELA", QT_TR_NOOP("Valor da Parcela"), 110},
             {"CAIXA_DISPONIVEL", QT_TR_NOOP("Caixa Disponível"), 120}, {"STATUS_CX", QT_TR_NOOP("Status Cx"), 80}});
    colunas(DBGrid15, &DS_Adiantamento,
            {{"Data Pagamento", QT_TR_NOOP("Data Pagamento"), 110}, {"Valor", QT_TR_NOOP("Valor"), 100},
             {"Tipo", QT_TR_NOOP("Tipo"), 90}, {"Favorecido", QT_TR_NOOP("Favorecido"), 200},
             {"Nome Banco", QT_TR_NOOP("Banco"), 140}, {"Agência", QT_TR_NOOP("Agência"), 70},
             {"Conta Corrente", QT_TR_NOOP("Conta Corrente"), 100}, {"Deduzir", QT_TR_NOOP("Deduzir"), 60}});
    DBGrid15->setReadOnly(true);
    colunas(GridContratoVenda, &DS_ContratoVenda,
            {{"ID_CONTRATO", QT_TR_NOOP("Contrato"), 80}, {"DESCRICAO", QT_TR_NOOP("Descrição"), 200},
             {"DATA", QT_TR_NOOP("Data"), 90}, {"VALOR", QT_TR_NOOP("Valor"), 110}, {"CLIENTE", QT_TR_NOOP("Cliente"), 200},
             {"SITUACAO", QT_TR_NOOP("Situação"), 80}});
    colunas(GridContasBancarias, &DS_AcertoContasBancarias,
            {{"CODIGO_BANCO", QT_TR_NOOP("Banco"), 60}, {"DESCRICAO", QT_TR_NOOP("Nome Banco"), 160},
             {"AGENCIA", QT_TR_NOOP("Agência"), 70}, {"DIGITO_AGENCIA", QT_TR_NOOP("Dígito"), 50},
             {"CONTA", QT_TR_NOOP("Conta"), 90}, {"DIGITO_CONTA", QT_TR_NOOP("Dígito"), 50},
             {"TIPO_CONTA", QT_TR_NOOP("Tipo Conta"), 80}, {"CNPJ_CPF_FAVORECIDO", QT_TR_NOOP("CPF/CNPJ"), 130},
             {"FAVORECIDO", QT_TR_NOOP("Favorecido"), 200}});
    colunas(GridPesoVivoLote, &DS_LoteAbateNegociacao,
            {{"SEQUENCIA", QT_TR_NOOP("Seq."), 45}, {"DATA", QT_TR_NOOP("Data"), 90}, {"ESPECIE", QT_TR_NOOP("Espécie"), 180},
             {"PESO_FAZENDA", QT_TR_NOOP("Peso Fazenda"), 100}, {"PESO_FAZENDA_LIQUIDO", QT_TR_NOOP("Peso Fazenda Líquido"), 120},
             {"RENDIMENTO_NEGOCIADO", QT_TR_NOOP("Rendimento Negociado"), 120}, {"RENDIMENTO", QT_TR_NOOP("Rendimento"), 90}});
    colunas(cxGridDBTableView1, &DS_NegociacaoEspecie,
            {{"ID_ESPECIE_GADO", QT_TR_NOOP("Espécie"), 60}, {"DESCRICAO", QT_TR_NOOP("Descrição"), 200},
             {"UNIDADE_COMPRA", QT_TR_NOOP("Unidade"), 60}, {"VALOR_TABELA", QT_TR_NOOP("Tabela"), 100},
             {"VALOR_MARGEM_NEGOCIACAO", QT_TR_NOOP("Margem"), 100}, {"VALOR_NEGOCIADO", QT_TR_NOOP("Negociado"), 100}});
    // The price table's own columns are fixed here for good. VALOR_NEGOCIADO is left out because
    // the order's state decides about it, in AtivaBotoes, BloqueiaPorAprovacao and
    // HabilitaEdicaoAlcadaCompra.
    for (const char* fixa : {"ID_ESPECIE_GADO", "DESCRICAO", "UNIDADE_COMPRA", "VALOR_TABELA", "VALOR_MARGEM_NEGOCIACAO"})
        colunaSomenteLeitura(cxGridDBTableView1, fixa, true);
    DBTextPesoAbate->bind(&DS_TotaisNegociacaoPesoVivo, QStringLiteral("PESO_ABATE"));
    DBTextCabecasAbate->bind(&DS_TotaisNegociacaoPesoVivo, QStringLiteral("CABECAS"));
    // These texts show the one summary row of Q_TotalLAPreco, which PreparaResumoLote binds to the
    // current lot. ProgramaBonus later hides the four bonus and Funrural texts when the company
    // has no bonus program, but they stay bound.
    const std::pair<DBText*, const char*> resumo[] = {
        {DBText16, "BONUS_FIDELIDADE"}, {DBText17, "BONUS_UE"}, {DBText21, "BONUS_QUALIDADE"},
        {DBText22, "VALOR_FUNRURAL"},   {DBTextValorTotal, "TOTAL_GERAL"}, {DBTextValorLiquido, "VALOR_LIQUIDO"}};
    for (const auto& [texto, campo] : resumo) texto->bind(&DS_TotalLAPreco, QLatin1String(campo));
    colunas(GridRecebimento, &DS_Recebimento,
            {{"Número", QT_TR_NOOP("Número"), 70}, {"Data", QT_TR_NOOP("Data"), 130}, {"PROCEDENCIA", QT_TR_NOOP("Procedência"), 160},
             {"Transportadora", QT_TR_NOOP("Transportadora"), 200}, {"Placa", QT_TR_NOOP("Placa"), 80},
             {"Conferente", QT_TR_NOOP("Conferente"), 140}, {"Observação", QT_TR_NOOP("Observação"), 200}});
    colunas(GridGadoRecebido, &DS_GadoRecebido, {{"Espécie", QT_TR_NOOP("Espécie"), 200}, {"Quantidade", QT_TR_NOOP("Quantidade"), 90}});
    colunas(GridTabelaDesconto, &DS_TabelaDesconto,
            {{"DESC_CLASSIFICACAO_PESAGEM", QT_TR_NOOP("Classificação"), 140}, {"DESC_ESPECIE_GADO", QT_TR_NOOP("Espécie"), 120},
             {"PESO_INICIAL", QT_TR_NOOP("Peso Inicial"), 80}, {"PESO_FINAL", QT_TR_NOOP("Peso Final"), 80},
             {"DESC_TIPIFICACAO_GADO", QT_TR_NOOP("Tipificação"), 120}, {"DESC_QUALIDADE_CARCACA", QT_TR_NOOP("Qualidade"), 120},
             {"PERCENTUAL_DESCONTO", QT_TR_NOOP("% Desconto"), 80}, {"USUARIO_ALTERACAO", QT_TR_NOOP("Alterado por"), 110}});
    colunas(GridGuiaRecolhimento, &DS_OrdemComprasGuia,
            {{"CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 60}, {"NUMERO_NOTA", QT_TR_NOOP("Nota Entrada"), 90},
             {"CODIGO_PECUARISTA", QT_TR_NOOP("Pecuarista"), 80}, {"PECUARISTA", QT_TR_NOOP("Nome"), 200},
             {"UF", QT_TR_NOOP("UF"), 35}, {"CFOP", QT_TR_NOOP("CFOP"), 55}, {"VALOR_ICMS", QT_TR_NOOP("ICMS Nota"), 90},
             {"SEQUENCIAL_NOTA_ENTRADA", QT_TR_NOOP("Seq. Nota"), 70}, {"ID_NOTA_FISCAL", QT_TR_NOOP("Id Nota"), 70},
             {"ID_ORDEM_COMPRA_GUIA_REC_ICMS", QT_TR_NOOP("Id Guia"), 70}, {"ID_ORDEM_COMPRA_GADO", QT_TR_NOOP("Ordem"), 70},
             {"NATUREZA_OPERACAO", QT_TR_NOOP("Natureza Operação"), 125}, {"NUMERO_GUIA", QT_TR_NOOP("Número Guia"), 100},
             {"VALOR_PAGAMENTO", QT_TR_NOOP("Valor Pagamento"), 100}, {"FRETE", QT_TR_NOOP("Frete"), 80},
             {"ICMS_PAUTA", QT_TR_NOOP("ICMS Pauta"), 90}, {"TAXA", QT_TR_NOOP("Taxa"), 70},
             {"APROVEITAMENTO", QT_TR_NOOP("Aproveitamento"), 100}});
    // Has to follow the calls above: a format is applied only to a column that is already there,
    // and a missing one is passed over without an error.
    FormataColunas();
    Q_ContratoVenda.afterOpen = [this](db::Dataset&) { Q_ContratoVendaAfterOpen(); };
    Q_ContratoVenda.afterInsert = [this](db::Dataset&) { Q_ContratoVendaAfterInsert(); };
}

// Money with thousands, weights and rates with their decimals.
void TF_OrdemCompraDetalhe::FormataColunas() {
    // With "#,##0.00" the value 1234.5 is grouped in thousands and shown with two decimals, and
    // 0.5 keeps its leading zero. The rate format has no grouping, since percentages stay small.
    const QString dinheiro = QStringLiteral("#,##0.00");
    const QString peso = QStringLiteral("#,##0.00");
    const QString taxa = QStringLiteral("##0.00");
    // The items grid shows its fields' own formats (set when the items open); the payment
    // plan's are set with its handlers.
    const std::tuple<DBGrid*, const char*, QString> formatos[] = {
        {DBGrid15, "Valor", dinheiro},
        {GridPesoVivoLote, "PESO_FAZENDA", peso},
        {GridPesoVivoLote, "PESO_FAZENDA_LIQUIDO", peso}, {GridPesoVivoLote, "RENDIMENTO_NEGOCIADO", taxa},
        {GridPesoVivoLote, "RENDIMENTO", taxa},         {cxGridDBTableView1, "VALOR_TABELA", dinheiro},
        {cxGridDBTableView1, "VALOR_MARGEM_NEGOCIACAO", dinheiro}, {cxGridDBTableView1, "VALOR_NEGOCIADO", dinheiro},
        {GridTabelaDesconto, "PERCENTUAL_DESCONTO", taxa},
        {GridTabelaDesconto, "PESO_INICIAL", peso},     {GridTabelaDesconto, "PESO_FINAL", peso},
    };
    // Fields are matched as UTF-8 names. An entry whose column was removed from its grid is
    // skipped, so the table and the column lists have to be kept in step by hand.
    for (const auto& [grade, campo, formato] : formatos)
        if (GridColumn* c = grade->columnByField(QString::fromUtf8(campo))) c->setDisplayFormat(formato);
}

void TF_OrdemCompraDetalhe::Q_ContratoVendaAfterOpen() {
    // The mask comes from the MASCARA_MOEDA field of each row instead of one format for the
    // column, so contracts in different currencies can stand in the same grid.
    if (GridColumn* c = GridContratoVenda->columnByField(QStringLiteral("VALOR")))
        c->setRowDisplayFormatField(QStringLiteral("MASCARA_MOEDA"));
}

void TF_OrdemCompraDetalhe::Q_ContratoVendaAfterInsert() {
    // The key is drawn at insert, before the user types anything, so the row already has its
    // identity when it is posted. The number of the order is copied at the same moment and ties
    // the contract to it. Both pass through a double, which holds whole numbers exactly up to
    // 2^53.
    Q_ContratoVenda.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO_CONTRATO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("ZORVE_PEC.SQ_ORDEM_COMPRA_GADO_CONTRATO")));
    Q_ContratoVenda.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
}

// Enter in the payment-form grid stays with the grid (it moves through its cells itself).
void TF_OrdemCompraDetalhe::ConfiguraAtalhos() {
    // If the window has no such key handler the call is simply left out, and Enter keeps its
    // default behaviour in the grid.
    if (auto* teclas = findChild<EnterMovesOn*>()) teclas->leaveTo(grd_FormaPagamento);
}

// ---- values read often ----------------------------------------------------------------------

int TF_OrdemCompraDetalhe::Parametro(const char* coluna) { return valorDe(Q_Parametros, coluna); }

// Reads a dataset that belongs to the list, while Parametro reads the window's own.
// AbreParametroCompra may reread it for another company, and from then on the list sees that
// company's values as well.
int TF_OrdemCompraDetalhe::ParametroCompra(const char* coluna) { return valorDe(lista_->Q_Parametro_Compra, coluna); }

// The state as the row in memory holds it, including a change not saved yet. For the state stored
// on the server, use situacao_ordem_compra.
QString TF_OrdemCompraDetalhe::Situacao() const { return MainTable->fieldByName(kSituacao).asString(); }

// The order number is used as a double throughout the window, which is exact for whole numbers up
// to 2^53.
double TF_OrdemCompraDetalhe::NumeroOrdem() const { return MainTable->fieldByName(kNumero).asFloat(); }

// The list decides the mode through its "form" text: "C" is consultation. The opening then
// disables everything but the exit button, and later steps such as ContasBancarias and
// Ativa_Adiantamento ask again before they enable a button.
bool TF_OrdemCompraDetalhe::ModoConsulta() const { return lista_->form == QLatin1String("C"); }

// Rereads on each call, even for the same order, unlike abrePara. Page changes use it, because
// other users may have changed lots, items or advances in the meantime. The dataset must name its
// order parameter as given by the caller.
void TF_OrdemCompraDetalhe::AbrePelaOrdem(db::Query& query, const char* parametro) {
    query.close();
    query.paramByName(QLatin1String(parametro)).setAsFloat(NumeroOrdem());
    query.open();
}

// ---- opening ------------------------------------------------------------------------------

// The opening runs whole or not at all: when a step fails, the failure goes on to the
// error dialog and the window closes without asking anything, rather than stay open with
// half of its locking applied.
void TF_OrdemCompraDetalhe::FormShow() {
    // The clean-up runs before the rethrow, and the bare throw passes on the original exception
    // with its own type. FalhaNaAbertura swallows failures of its own, so it cannot replace the
    // error that stopped the opening.
    try {
        Abertura();
    } catch (...) {
        FalhaNaAbertura();
        throw;
    }
}

void TF_OrdemCompraDetalhe::FalhaNaAbertura() {
    try {
        // Undoes AtivaGeracaoPrecosLote. It is called without knowing how far the opening got, so
        // it may run although the generation was never turned on.
        DesativaGeracaoPrecosLote();
    } catch (...) {
        // The opening's own failure is the one reported.
    }
    // The hiding is queued, so it happens when the event loop runs again, after the exception has
    // left the show handling. It uses hide and not close, which would go through the closing
    // questions. With the window as context, the call is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(this, [this] { hide(); }, Qt::QueuedConnection);
}

// The sequence is a chain of dependencies. RelerSituacao may replace the order row, so it comes
// before whatever reads that row. AbreParametroCompra sets the tabs and parameters by which
// LeDadosDaOrdem chooses its datasets. The steps after the batch find those datasets open, and the
// locks follow AplicaModo, which enables what the state allows.
void TF_OrdemCompraDetalhe::Abertura() {
    TCF_OrdemCompraDetalhe::FormShow();
    RelerSituacao();
    IniciaEstado();
    AbreParametroCompra();
    LeDadosDaOrdem();
    AbreParametros();
    VisibilidadeLotesAbate();
    AbreConsultasDeApoio();
    {
        // While this flag is up, AtivaBotoes uses the lots that LeDadosDaOrdem has just read
        // instead of querying them again. The scope guard lowers it when AplicaModo throws as
        // well; left up, it would stop later refreshes from seeing new lots.
        abrindo_ = true;
        const auto fim = qScopeGuard([this] { abrindo_ = false; });
        AplicaModo();
    }
    // RelerSituacao works only on a row in edit state, so the text for the state of a newly
    // inserted order is set here.
    if (MainTable->state() == db::Dataset::State::Insert) DescricaoSituacao();
    AtivaGeracaoPrecosLote();
    // This step may call AtivaBotoes once more and enable controls, so BloqueiaPorAprovacao has to
    // come after it. In the reverse order the approval lock could be partly undone.
    BloqueiaPorEscalaOuAcerto();
    DigitaFunrural();
    BloqueiaPorAprovacao();
    ProgramaBonus();
    // Sets the Funrural rate that IniciaEstado cleared to 0. LotesEGuias, further down, passes
    // this rate to the lot summary, so the two calls cannot change places.
    ExibeFunrural();
    FocoInicial();
    // Depends on FocoInicial, which decides whether the buyer panel is shown; a hidden panel means
    // no buyer is filled in.
    PreencheComprador();
    VerificaPecuarista();
    TabelasDesconto();
    ComissaoAssessor();
    ContasBancarias();
    PropriedadeEMonitoramento();
    LotesEGuias();
    PrecosNegociados();
    CabecalhoSomenteLeitura();
}

// Another desk may have changed the order since the list read it: the window starts from
// the stored row. A state that differs from the row's (a row the list kept with changes of
// its own) is written into the row with its text and saved at once (only shown to a user
// who may not change orders). An order opened as it is stays untouched: leaving it asks
// nothing and writes nothing.
void TF_OrdemCompraDetalhe::RelerSituacao() {
    v_modifica = false;
    // A new order has no stored row to compare with, and a row that is not being edited cannot
    // take a corrected state.
    if (MainTable->state() != db::Dataset::State::Edit) return;
    bool relida = false;
    // Only a row without changes may be dropped and read again. A row that carries changes is left
    // alone, and for it only the state is asked of the server below.
    if (MainTable->updateStatus() == db::Dataset::UpdateStatus::Unmodified) {
        // Edit mode is left first, so the refresh works on a row at rest, and is entered again
        // afterwards. When the row has not changed on the server, the first half of the condition
        // already makes it current and no query is run; otherwise the result of the refresh
        // decides.
        MainTable->cancel();
        // Reading the row again runs the whole list's query: only a changed row pays it.
        relida = !MainTable->recordChangedSinceRead() || MainTable->refreshRecord(db::Query::RowGone::Keep);
        MainTable->edit();
    }
    // A row just read again holds the stored state.
    const QString gravada = relida ? Situacao() : situacao_ordem_compra(NumeroOrdem());
    // A row that was just reread is compared with itself, so it returns here. Only a row with
    // changes of its own, or one whose refresh failed, gets past this point. Example: the row says
    // "PE" and the server "FE", so "FE" is written below and saved.
    if (Situacao() == gravada) return;
    // Marks the writes and the save below as coming from this correction and not from the user.
    // The guard lowers the flag on each way out, the early return and an exception included.
    v_atualizando_situacao = true;
    const auto fim = qScopeGuard([this] { v_atualizando_situacao = false; });
    MainTable->fieldByName(kSituacao).setAsString(gravada);
    DescricaoSituacao();
    // A user without the right to change orders sees the corrected state and text in the window,
    // but nothing is sent to the server.
    if (NO_Update) return;
    Grava();
    Altera();
}

void TF_OrdemCompraDetalhe::IniciaEstado() {
    quantidade_inicial = 0;
    vLiberandoFaturamento = false;
    // Brings the carrier fields in line with the freight choice the row already holds. For a
    // disabled choice they are left as they are.
    if (AdrockDBRadioGroup1->isEnabled()) AdrockDBRadioGroup1Click();
    // 0 stands for "no rate of the order's own": CalculaValorFunrural then falls back to 2.3 %.
    // Clearing it keeps the rate of the order shown before from reaching this one.
    v_aliquota_funrural = 0;
    v_id_modifica_oc = MainTable->fieldByName(QStringLiteral("ID_MODIFICA_OC")).asFloat();
}

// What the opening shows of the order, its company and its user, read together in one
// round trip once the order row and the purchase parameters are current: each dataset is
// read again at every opening, and the steps after this one find it open. A dataset that
// only a parameter or the order's data calls for is read only then.
void TF_OrdemCompraDetalhe::LeDadosDaOrdem() {
    // Closes and binds the datasets one by one but opens none of them until the last line. The
    // helper stores just a pointer, so further parameters may be set after its call, as happens
    // with CODIGO_EMPRESA and USUARIO. The datasets are members, which keeps the pointers valid.
    const double ordem = NumeroOrdem();
    std::vector<db::Query*> consultas;
    auto le = [&](db::Query& q, std::initializer_list<const char*> parametrosDaOrdem = {}) {
        q.close();
        for (const char* parametro : parametrosDaOrdem) q.paramByName(QLatin1String(parametro)).setAsFloat(ordem);
        consultas.push_back(&q);
    };
    // The company is that of the order, not the one chosen in the list, so an order of another
    // company gets its own parameters and payment forms.
    const double empresa = MainTable->fieldByName(QStringLiteral("Empresa")).asFloat();
    le(Q_Parametros);
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    le(Q_Funcionario);
    Q_Funcionario.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    le(Q_Forma_Pagamento, {"ID_ORDEM_COMPRA_GADO"});
    Q_Forma_Pagamento.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    le(Q_Item_Ordem_Compra_Gado, {"ID_ORDEM_COMPRA_GADO"});
    le(Q_EspecieGado, {"ID_ORDEM_COMPRA_GADO"});
    le(Q_EspecieGadoPauta);
    le(Q_ContratoVenda, {"id_ordem_compra_gado"});
    le(Q_LoteAbate, {"ID_ORDEM_COMPRA"});
    le(Q_AcertoContasBancarias, {"id_ordem_compra_gado"});
    le(Q_PropriedadeRural);
    // Passed as a value and not as a number, so an order without a property binds Null and not a
    // key of 0.
    Q_PropriedadeRural.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
        .setValue(MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).value());
    le(tipoComissao_);
    // Bound exactly as AtualizaAliquotaComissaoItens will ask for it, so that step finds the
    // dataset open for this advisor and runs no query.
    tipoComissao_.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(CodigoAssessor());
    // Without a producer these three datasets are not touched. VerificaPecuarista makes the same
    // test before it uses them, and the two conditions have to stay alike.
    const db::Field& pecuarista = MainTable->fieldByName(QStringLiteral("Código Pecuarista"));
    if (!pecuarista.isNull() && pecuarista.asFloat() != 0) {
        for (db::Query* q : {&Q_Entidade, &pecuaristaDoCodigo_}) {
            le(*q);
            q->paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(pecuarista.asFloat());
        }
        le(destacaFunrural_);
        destacaFunrural_.paramByName(QStringLiteral("ID_ENTIDADE"))
            .setValue(MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).value());
    }
    // The same condition guards the use in VerificaCartaoAssinatura, so the card dataset is not
    // consulted for an order for which it was not read.
    if (ExigeCartaoAssinatura()) {
        le(Q_PecuaristaCartaoAssinatura);
        Q_PecuaristaCartaoAssinatura.paramByName(QStringLiteral("ID_PECUARISTA"))
            .setValue(MainTable->fieldByName(QStringLiteral("ID_PECUARISTA")).value());
    }
    if (ControlaDesconto()) le(Q_TabelaDesconto, {"ID_ORDEM_COMPRA_GADO"});
    // The visibility of both live-weight tabs was set by AbreParametroCompra, and at most one of
    // them is shown. Hence at most one of these two datasets is read.
    if (AbaVisivel(TabPesoVivoLote)) le(Q_LoteAbateNegociacao, {"ID_ORDEM_COMPRA"});
    if (AbaVisivel(TabPesoVivo)) {
        // Binds the origin weight and the negotiated yield of the order row; the call after it
        // adds the order number and queues the dataset.
        PreparaTotaisPesoVivo();
        le(Q_TotaisNegociacaoPesoVivo, {"ID_ORDEM_COMPRA_GADO"});
    }
    if (InformaGuia()) le(Qr_OrdemComprasGuia, {"ID_ORDEM_COMPRA_GADO"});
    if (TabelaDePrecos()) {
        le(QPrecoOriginacao);
        QPrecoOriginacao.paramByName(QStringLiteral("ID_PRECO_ORIGINACAO"))
            .setAsFloat(MainTable->fieldByName(QStringLiteral("ID_PRECO_ORIGINACAO")).asFloat());
        le(QNegociacaoEspecie, {"id_ordem_compra_gado"});
    }
    // Until this line none of the queued datasets has rows, so nothing above may read from them. A
    // new dataset has to be queued before it.
    db::Query::openTogether(consultas);
}

bool TF_OrdemCompraDetalhe::ExigeCartaoAssinatura() const {
    // Both parts are needed: the origin asks for the check, and there is a producer whose card can
    // be looked up.
    return MainTable->fieldByName(QStringLiteral("EXIGE_CONFERENCIA_ASSINATURA")).asInteger() == 1 &&
           !MainTable->fieldByName(QStringLiteral("ID_PECUARISTA")).isNull();
}

bool TF_OrdemCompraDetalhe::ControlaDesconto() { return ParametroCompra("CONTROLE_DESCONTO") == 1; }

bool TF_OrdemCompraDetalhe::InformaGuia() { return ParametroCompra("INFORMAR_GUIA_RECOLHIMENTO") == 1; }

bool TF_OrdemCompraDetalhe::TabelaDePrecos() {
    // Asks for more than the company parameter: the order must point at a price table. An order
    // without one still shows the tab of negotiated prices, but no prices are read for it.
    return ParametroCompra("informar_preco_tabela_oc") == 1 && MainTable->fieldByName(QStringLiteral("ID_PRECO_ORIGINACAO")).asFloat() > 0;
}

void TF_OrdemCompraDetalhe::AbreParametros() {
    // Noting the advisor first makes the next call see no change of advisor. It then only reads
    // the commission type and shows or hides the column, and opening an order rewrites no item
    // rates.
    vAssessorAnterior = MainTable->fieldByName(QStringLiteral("Código Assessor")).asFloat();
    AtualizaAliquotaComissaoItens();
    const bool validade = MainTable->fieldByName(QStringLiteral("UTILIZA_VALIDADE_OC")).asInteger() == 1;
    lblValidade->setVisible(validade);
    DBDateValidade->setVisible(validade);
    // The panel's visibility has to be settled before the next call, which returns at once when
    // the panel is hidden. The session setting may arrive as a Decimal, hence the conversion
    // through inteiro.
    pnlOrdemRecebimento->setVisible(inteiro(ConfiguracaoDaSessao(QStringLiteral("UTILIZA_ORDEM_RECEBIMENTO"))) == 1);
    HabilitaVinculoRecebimento(false);
    gera_faturamento_ordem_compra = inteiro(ConfiguracaoDaSessao(QStringLiteral("gera_faturamento_ordem_compra")));
    // Hidden by default; VerificaPecuarista shows it again for a producer whose row has
    // DESTACA_FUNRURAL at 1.
    DBCheckBox4->hide();
}

void TF_OrdemCompraDetalhe::AbreParametroCompra() {
    // The list's load has read its company's purchase parameters; an order of another
    // company reads its own.
    db::Query& parametro = lista_->Q_Parametro_Compra;
    db::Param& empresa = parametro.paramByName(QStringLiteral("CODIGO_EMPRESA"));
    const double codigo = MainTable->fieldByName(QStringLiteral("Empresa")).asFloat();
    // Reads again in three cases: the dataset is closed, it was never bound to a company, or it is
    // bound to another one. The null test comes before the comparison, so an unbound parameter is
    // not taken for company 0.
    if (!parametro.active() || empresa.isNull() || empresa.value().toDouble() != codigo) {
        parametro.close();
        empresa.setAsFloat(codigo);
        parametro.open();
    }
    // Two flags choose between three layouts. With live-weight negotiation off, neither tab is
    // shown; with it on, the second flag picks TabPesoVivoLote at 1 and TabPesoVivo otherwise.
    // LeDadosDaOrdem relies on this result.
    const bool pesoVivo = ParametroCompra("VISUALIZA_NEGOCIACAO_PESO_VIVO") == 1;
    const bool porLote = ParametroCompra("negociacao_peso_vivo_lote") == 1;
    MostraAba(TabPesoVivo, pesoVivo && !porLote);
    MostraAba(TabPesoVivoLote, pesoVivo && porLote);
    DBCheckBox1->setVisible(ParametroCompra("VISUALIZA_COMPRA_TRANSFERENCIA") == 1);
}

// The user's own staff row says whether the lots tab is shown; a user without a staff row
// leaves it as it is.
void TF_OrdemCompraDetalhe::VisibilidadeLotesAbate() {
    // Consultation leaves the tab as it stands, since nothing can be changed there whatever the
    // user's rights are.
    if (ModoConsulta()) return;
    if (Q_Funcionario.active() && !Q_Funcionario.isEmpty())
        MostraAba(TabSheet12, valorDe(Q_Funcionario, "PERMISSAO_ORDEM_COMPRA_GADO") == 1);
}

void TF_OrdemCompraDetalhe::AbreConsultasDeApoio() {
    // The company's parameter row holds the key combination as text, which becomes the shortcut of
    // the view action. Without a parameter row the sequence is empty and the action has no
    // shortcut.
    const QString funcao = Q_Parametros.active() && !Q_Parametros.isEmpty()
                               ? Q_Parametros.fieldByName(QStringLiteral("FUNCAO")).asString()
                               : QString();
    Visualizar1->setShortcut(QKeySequence(funcao));
    DBCheckBox4->setText(Parametro("UTILIZA_ALIQUOTA_DESCONTO") == 1 ? tr("Funrural Livre") : tr("Desconto Livre"));
    DBCheckDesconsideraDespesa->setVisible(Parametro("IMPRIME_DESPESAS_ACESSORIAS_OC") != 0);
}

void TF_OrdemCompraDetalhe::AplicaModo() {
    // The two branches exclude each other: in consultation AtivaBotoes is not run here, so it
    // cannot turn on a button that DesabilitaTudo has just turned off.
    if (ModoConsulta()) DesabilitaTudo();
    else AtivaBotoes(*MainTable);
}

// Consultation: nothing but leaving.
void TF_OrdemCompraDetalhe::DesabilitaTudo() {
    // The sweep over the whole window takes the exit button with it, so that one is enabled again
    // right after. Menu actions are not widgets and escape the sweep, which is why they are turned
    // off by name.
    HabilitaControles(this, 0);
    B_Sair->setEnabled(true);
    for (QAction* a : {Detalhe1, Detalhe2, MenuItem7, Adiciona1, Adiciona2, Adiciona4, Adiciona5, Modifica1, Modifica2, Modifica4,
                       Exclui1, Exclui2, Exclui4, Exclui5, Detalhes1, MenuItem12})
        a->setEnabled(false);
    habilita({DBCheckBox2, cxDBRadioGroupNegociacao, DBCheckBox4, SpeedButton3}, false);
}

void TF_OrdemCompraDetalhe::DescricaoSituacao() {
    // Stored texts, not translated.
    static const std::pair<const char*, const char*> kDescricoes[] = {
        {"PE", "Pendente"}, {"FE", "Fechado"}, {"CA", "Cancelado"}, {"AC", "Calculado"}, {"AP", "Aprovado"}};
    // A state that is not in the table, such as "RE", leaves the description as it was.
    const QString situacao = Situacao();
    for (const auto& [codigo, descricao] : kDescricoes)
        if (situacao == QLatin1String(codigo)) {
            // The text is written only when it differs. Setting an equal value could mark the row
            // as changed, and leaving an untouched order would then ask about saving.
            db::Field& campo = MainTable->fieldByName(QStringLiteral("Descrição Situação"));
            if (campo.asString() != QLatin1String(descricao)) campo.setAsString(QLatin1String(descricao));
        }
}

// The lot-price package generates its rows for this session while the window is open.
void TF_OrdemCompraDetalhe::AtivaGeracaoPrecosLote() {
    // The value 1 turns the generation on for this connection. DesativaGeracaoPrecosLote is its
    // counterpart, and FalhaNaAbertura calls it when the opening fails.
    auto q = consulta(OrdemCompraDetalheSql::gerarRegistros());
    q->paramByName(QStringLiteral("VALOR")).setAsInteger(1);
    q->execSql();
}

void TF_OrdemCompraDetalhe::BloqueiaPorEscalaOuAcerto() {
    // Where the purchase order generates invoicing, the tool bar rules of AtivaBotoes take the
    // place of the schedule and settlement locks below. The lots are read again in this call,
    // because the opening flag is already down.
    if (gera_faturamento_ordem_compra != 0) {
        AtivaBotoes(*MainTable);
        return;
    }
    if (MainTable->state() != db::Dataset::State::Edit) return;
    // A closed slaughter schedule fixes the producer, the property and the slaughter responsible,
    // with their search buttons. The rest of the order stays as the state left it.
    if (FatoDosLotes("ORDEM_ESCALA_FECHADA", [this] { return lista_->VerificaExisteEscalaAbate(); }))
        habilita({DBEdit2, DBEdit3, DBEDT_ResponsavelAbate, SpeedButton9, SpeedButton10, BTN_ResponsavelAbate}, false);
    // The current lot's closed settlement.
    if (!Q_LoteAbate.isEmpty() && Q_LoteAbate.fieldByName(QStringLiteral("EXISTE_ACERTO")).asInteger() == 1) {
        // A settlement on the current lot shuts the whole window, as consultation does. The
        // payment grid is also set read-only by its own flag.
        DesabilitaTudo();
        HabilitaEdicaoFormaPagamento(false);
    }
}

// A fact of the whole order that every row of the lots the opening has just read carries;
// without a lot shown, the list asks the server.
bool TF_OrdemCompraDetalhe::FatoDosLotes(const char* coluna, const std::function<bool()>& pergunta) {
    // The question is handed over as a function and is called only when there is no lot row, so
    // orders with lots are spared the round trip. Since each row carries the same answer, it does
    // not matter on which lot the cursor stands.
    if (Q_LoteAbate.active() && !Q_LoteAbate.isEmpty())
        return Q_LoteAbate.fieldByName(QLatin1String(coluna)).asInteger() == 1;
    return pergunta();
}

void TF_OrdemCompraDetalhe::DigitaFunrural() {
    digita_funrural_ordem_compra = Parametro("DIGITA_FUNRURAL_ORDEM_COMPRA");
    mostraColuna(cxGrid1DBBandedTableView1, "VALOR_DESCONTO_FUNRURAL", digita_funrural_ordem_compra != 0);
}

// An order that needs approval is locked once closed, approved, received or cancelled:
// who, where and what were negotiated no longer change.
void TF_OrdemCompraDetalhe::BloqueiaPorAprovacao() {
    AdrockDBRadioGroup1->setEnabled(true);
    const QString situacao = Situacao();
    // Four states count as locked, cancelled included, and the lock applies only to companies that
    // work with approval. AtivaBotoes has a similar block with three states, so a change of the
    // rule has to be considered in both places.
    const bool travada = situacao == QLatin1String("AP") || situacao == QLatin1String("RE") || situacao == QLatin1String("FE") ||
                         situacao == QLatin1String("CA");
    if (Parametro("APROVACAO_ORDEM_COMPRA") != 1 || !travada) return;
    // Adding items may still be possible on a locked order, when the company checks quotas or
    // negotiated species; habilitaBotaoInclui decides.
    SpeedButton6->setEnabled(habilitaBotaoInclui());
    colunaSomenteLeitura(cxGridDBTableView1, "VALOR_NEGOCIADO", true);
    habilita({cxButtonAlteraPrecoNegociado, SpeedButton11, SpeedButton13, DBEdtAssessor, DBEdit2, DBEdit3, AdrockDBRadioGroup1,
              b_transportadora, SpeedButton12, SpeedButton9, SpeedButton10, DBEDT_ResponsavelAbate, BTN_ResponsavelAbate},
             false);
    DBEdtTransportadora->setReadOnly(true);
    const bool acerto = !Q_LoteAbate.isEmpty() && Q_LoteAbate.fieldByName(QStringLiteral("EXISTE_ACERTO")).asInteger() == 1;
    if ((acerto && situacao == QLatin1String("RE")) || situacao == QLatin1String("AP")) {
        habilita({SpeedButton15, SpeedButton16}, false);
        HabilitaEdicaoFormaPagamento(false);
    }
    habilita({AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2}, false);
    HabilitaEdicaoFormaPagamento(false);
    // Unless the company sets this parameter to 1, price basis, negotiation type and currency stay
    // open even on a locked order. A missing parameter row reads as 0 and so leaves them open.
    const bool negociacaoLivre = Parametro("BLOQ_NEGOCIACAO_OC_APROVADA") != 1;
    habilita({cxDBRadioGroup1, DBCheckBox2, cxDBRadioGroupNegociacao, DBEdtMoeda, b_moeda}, negociacaoLivre);
    if (!negociacaoLivre) {
        habilita({AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2}, true);
        habilita({SpeedButton15, SpeedButton16}, false);
        HabilitaEdicaoFormaPagamento(false);
    }
}

void TF_OrdemCompraDetalhe::ProgramaBonus() {
    const bool bonus = ParametroCompra("PROGRAMA_BONUS") == 1;
    DBCheckBox5->setVisible(bonus);
    mostraColuna(cxGrid2DBTableView1, "HABILITADO_UE", bonus);
    Panel3->setVisible(bonus);
    // The species column gives up 100 pixels, from 154 to 54, to make room for the HABILITADO_UE
    // column that appears with the bonus program.
    if (GridColumn* especie = cxGrid2DBTableView1->columnByField(QStringLiteral("ESPECIE"))) especie->setWidth(bonus ? 54 : 154);
    // The net value is of interest when something is deducted or added, so either the bonus
    // program or the printing of INSS shows it. The bonus texts themselves depend on the program
    // alone.
    const bool liquido = bonus || Parametro("IMPRIME_INSS") == 1;
    lblValorLiquido->setVisible(liquido);
    DBTextValorLiquido->setVisible(liquido);
    for (DBText* t : {DBText16, DBText17, DBText21, DBText22}) t->setVisible(bonus);
    Label75->setText(bonus ? tr("Valor Bruto") : tr("Valor Total"));
}

void TF_OrdemCompraDetalhe::ExibeFunrural() {
    // Three outcomes: a company that does not print INSS hides the panel, and so does a
    // Funrural-free order, while other orders show the company's rate until the producer's own
    // profile is applied.
    if (Parametro("IMPRIME_INSS") != 1) {
        pnlFunrural->hide();
        return;
    }
    pnlFunrural->show();
    if (MainTable->fieldByName(QStringLiteral("Funrural")).asInteger() != 0) {
        lblAliquotaFunrural->setText(QStringLiteral("0"));
        lblFunrural->clear();
        pnlFunrural->hide();
    } else {
        // A starting text only: the rate for natural persons is displayed, but v_aliquota_funrural
        // stays 0 until atualizaAliquotaFunrural finds a rate in the producer's profile.
        lblAliquotaFunrural->setText(textoTaxa(Q_Parametros.fieldByName(QStringLiteral("FUNRURAL_PESSOA_FISICA"))));
        lblFunrural->setText(Q_Parametros.fieldByName(QStringLiteral("DESCRICAO_FUNRURAL")).asString());
    }
    // Returns immediately when the panel was hidden above, so a Funrural-free order keeps the rate
    // of 0 set by IniciaEstado.
    atualizaAliquotaFunrural();
}

void TF_OrdemCompraDetalhe::FocoInicial() {
    lblCAR->show();
    DBTextCAR->show();
    Panel5->setVisible(ParametroCompra("INFORMAR_COMPRADOR_OC") == 1);
    // isVisibleTo asks whether the panel would be visible once the window is, which gives the
    // right answer even while the window is still being shown. A disabled buyer field cannot take
    // the focus, so the advisor field gets it then.
    QWidget* foco = Panel5->isVisibleTo(this) && DBEdtComprador->isEnabled() ? static_cast<QWidget*>(DBEdtComprador) : DBEdtAssessor;
    foco->setFocus();
}

// A producer code that is not a producer is reported and its name cleared; the opening goes on.
void TF_OrdemCompraDetalhe::VerificaPecuarista() {
    const db::Field& codigo = MainTable->fieldByName(QStringLiteral("Código Pecuarista"));
    if (codigo.isNull() || codigo.asFloat() == 0) return;
    AtivaEntidade(codigo.asFloat());
    db::Query* q = &pecuaristaDoCodigo_;
    db::Query* destaca = &destacaFunrural_;
    // After the batch of LeDadosDaOrdem both calls find their dataset open for the same key and
    // cost nothing. They query only if the code differs from the one read there.
    abrePara(*q, "CODIGO_ENTIDADE", codigo.asFloat());
    abrePara(*destaca, "ID_ENTIDADE", MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).value());
    db::Field& nome = MainTable->fieldByName(QStringLiteral("Pecuarista"));
    if (!q->isEmpty()) {
        // The name is rewritten only when the register holds another one, so opening an order
        // whose name is current does not mark it as changed.
        if (nome.asString() != q->fieldByName(QStringLiteral("NOME")).asString())
            nome.setValue(q->fieldByName(QStringLiteral("NOME")).value());
    } else {
        Dialogs::information(tr("O Código selecionado não é um pecuarista válido! "));
        // Setting the focus on a disabled field would have no effect, and earlier locks may have
        // disabled this one.
        if (DBEdit2->isEnabled()) DBEdit2->setFocus();
        nome.clear();
    }
    // A producer without a row of its own leaves the check box as it is.
    if (!destaca->isEmpty()) DBCheckBox4->setVisible(destaca->fieldByName(QStringLiteral("DESTACA_FUNRURAL")).asInteger() == 1);
}

void TF_OrdemCompraDetalhe::TabelasDesconto() {
    MostraAba(tabTabelaDesconto, ControlaDesconto());
    // The tab that was current may have just been hidden, or hidden at an earlier opening, so the
    // first visible one is selected and the search stops there.
    for (int i = 0; i < PageControlItens->count(); ++i)
        if (PageControlItens->isTabVisible(i)) {
            PageControlItens->setCurrentIndex(i);
            break;
        }
    // The disregard-accessory-expenses check box only while the order has no live settlement.
    HabilitaDesconsideraDespesa(FatoDosLotes("ORDEM_EXISTE_ACERTO", [this] { return ExisteAcerto(NumeroOrdem()); }));
}

// The advisor's commission type was read by the parameters' step.
void TF_OrdemCompraDetalhe::ComissaoAssessor() { digita_comissao = metodoCalculoAssessor_ == QLatin1String("F"); }

void TF_OrdemCompraDetalhe::ContasBancarias() {
    MostraAba(tabContaBancaria, ParametroCompra("CONTA_BANCARIA_FAVORECIDO") == 1);
    habilita({btn_NovoContaBancaria, btn_ExcluiContaBancaria}, !ModoConsulta());
}

void TF_OrdemCompraDetalhe::PropriedadeEMonitoramento() {
    // This is the list's company dataset, not the window's own member of the same name. The
    // integration tab stays hidden while that dataset is closed or empty.
    const bool api = lista_->Q_Empresa.active() && !lista_->Q_Empresa.isEmpty() &&
                     valorDe(lista_->Q_Empresa, "UTILIZA_INTEG_API_KORBINEL") == 1;
    MostraAba(tabApiIntegracao, api);
    MostraPagina(TabSheet2);
    grpMercadoFuturo->setVisible(ParametroCompra("ACEITE_NEGOCIACAO_FUTURA") == 1);
    // With the order row in edit state this call may write into it: it sets an unanswered
    // negotiation to pending, or clears the leftovers of an answer when the flag is off.
    HabilitaNegociacaoMercadoFuturo(MainTable->fieldByName(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO")).asInteger() == 1);
    VerificaCartaoAssinatura();
    ConfiguraMonitoramento();
    AtualizaBotoesMonitoramento();
}

// The signature card panel, for origins that require the check: red without a card or with
// an expired one, green with a card on file (which can then be viewed).
void TF_OrdemCompraDetalhe::VerificaCartaoAssinatura() {
    // The view button starts hidden and only the branch with a card on file brings it back, so no
    // path can leave it visible from the order shown before.
    bVisualizarCartaoAssinatura->hide();
    pnlCartaoAssinatura->setVisible(MainTable->fieldByName(QStringLiteral("EXIGE_CONFERENCIA_ASSINATURA")).asInteger() == 1);
    // The panel follows the origin's flag alone, but text and colour need a producer too. Without
    // one the method stops here and does not look at the card dataset.
    if (!ExigeCartaoAssinatura()) return;
    db::Query* q = &Q_PecuaristaCartaoAssinatura;
    QColor cor(Qt::red);
    if (q->isEmpty()) {
        lblCartaoAssinatura->setText(tr("Cartão de Assinatura não Anexado no Cadastro de Pecuarista"));
    } else if (const db::Field& vigencia = q->fieldByName(QStringLiteral("DATA_VIGENCIA")); !vigencia.isNull()) {
        lblCartaoAssinatura->setText(tr("Cartão de Assinatura Expirado em ") +
                                     vigencia.asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    } else {
        cor = QColor(0, 185, 0);
        lblCartaoAssinatura->setText(tr("Cartão de Assinatura Anexado"));
        bVisualizarCartaoAssinatura->show();
    }
    QPalette p = pnlCartaoAssinatura->palette();
    p.setColor(QPalette::Window, cor);
    pnlCartaoAssinatura->setPalette(p);
}

// The card shown by the panel. The stored name is reduced to its base name, so the file
// lands in the folder whatever folders the name carries; it is written whole or not at all,
// readable and writable by the user alone.
void TF_OrdemCompraDetalhe::AbreCartaoAssinatura() {
    // The key comes from the card the panel shows, so the file opened is the one the user sees
    // announced. With nothing shown the key is Null.
    const db::Query& mostrado = Q_PecuaristaCartaoAssinatura;
    auto cartao = consulta(OrdemCompraDetalheSql::cartaoAssinaturaArquivo());
    cartao->paramByName(QStringLiteral("ID_PECUARISTA_ASSINATURA"))
        .setValue(mostrado.active() && !mostrado.isEmpty() ? mostrado.fieldByName(QStringLiteral("ID_PECUARISTA_ASSINATURA")).value()
                                                           : QVariant());
    cartao->open();
    const QString nome =
        cartao->isEmpty() ? QString() : cartao->fieldByName(QStringLiteral("CARTAO_ASSINATURA_NOME")).asString().trimmed();
    // No row and a row with a blank name get the same message. The name is needed because it
    // becomes the name of the file on disk.
    if (nome.isEmpty()) {
        Dialogs::information(tr("Cartão de Assinatura não Anexado! Verifique."));
        return;
    }
    try {
        // Both kinds of slash count, as the name may have been stored on another system. For
        // "C:\docs\a.pdf" the last separator is at 7, so the text from 8 on is "a.pdf". A name
        // without separators gives -1 + 1 = 0 and is kept whole.
        const QString base = nome.mid(std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\')) + 1).trimmed();
        // A name ending in a slash leaves nothing, and "." and ".." stand for folders and not for
        // files; these cases end in an error before any path is built.
        if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
            throw std::runtime_error(tr("Nome de arquivo inválido: %1").arg(nome).toStdString());
        const QString caminho = QDir(PastaCartaoAssinatura()).filePath(base);
        QSaveFile arquivo(caminho);
        // The steps are tied by "or", so the first failure skips the rest and raises the error.
        // Permissions are narrowed before the content is written, so the data is not readable by
        // others even for a moment. QSaveFile writes to a temporary file and replaces the target
        // only in commit; without commit the old file remains.
        if (!arquivo.open(QIODevice::WriteOnly) || !arquivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
            arquivo.write(cartao->fieldByName(QStringLiteral("CARTAO_ASSINATURA_ARQUIVO")).asBlob()) < 0 || !arquivo.commit())
            throw std::runtime_error(QStringLiteral("%1: %2").arg(caminho, arquivo.errorString()).toStdString());
        if (!AbreArquivo(QUrl::fromLocalFile(caminho)))
            throw std::runtime_error(tr("Nenhum programa abriu o arquivo %1.").arg(caminho).toStdString());
    } catch (const std::exception& e) {
        // Whatever failed inside the block reaches the user under one heading, with the particular
        // reason on the second line. The messages travel as UTF-8 in std::string, hence fromUtf8
        // when they are read back.
        throw std::runtime_error(
            (tr("Erro ao Carregar o Cartão de Assinatura!") + u'\n' + QString::fromUtf8(e.what())).toStdString());
    }
}

// Under the shared temporary folder another user could have made the folder first: only a
// folder (not a link) owned by this user is used, and it is kept owner-only.
QString TF_OrdemCompraDetalhe::PastaCartaoAssinatura() {
    const QString pasta = QDir(QDir::tempPath()).filePath(QStringLiteral("KORBINEL"));
    constexpr QFile::Permissions kSoDoUsuario = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // The result of the creation is not looked at, because the checks below judge the folder
    // whether it was made now or was already there.
    if (!QFileInfo::exists(pasta)) QDir().mkdir(pasta, kSoDoUsuario);
    // The information is read after the creation, so it describes the folder as it now is. The
    // link test stands apart because isDir follows a link and would accept one that leads to a
    // folder. Permissions are changed last, once type and owner have passed; the execute bit is
    // what allows entering a folder.
    const QFileInfo info(pasta);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid() || !QFile::setPermissions(pasta, kSoDoUsuario))
        throw std::runtime_error(tr("A pasta %1 não pode ser usada.").arg(pasta).toStdString());
    return pasta;
}

// The receipt-order link, while the order is not released for invoicing.
void TF_OrdemCompraDetalhe::HabilitaVinculoRecebimento(bool avisa) {
    // isHidden tells whether the panel itself was switched off. isVisible would also be false
    // while the window is not on screen yet, and the opening would then skip this step.
    if (pnlOrdemRecebimento->isHidden()) return;
    // The controls are turned on first and off again further down if a lot has been released, so a
    // repeated call also undoes an earlier lock.
    habilita({b_vincularOrdemRecebimento, DBEditOrdemRecebimento, bPesquisaOrdemRecebimento}, true);
    // The link is read from the stored order and not from the row in the window, so the button's
    // text reflects what is saved.
    auto vinculo = consulta("SELECT ID_ORDEM_RECEBIMENTO FROM ZORVE_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ID");
    vinculo->paramByName(QStringLiteral("ID")).setAsFloat(NumeroOrdem());
    auto liberado = consulta(R"SQL(SELECT 1 FROM ZORVE_PEC.LOTE_ABATE
 WHERE ID_ORDEM_COMPRA_GADO = :ID AND DATA_LIBERACAO_FAT IS NOT NULL
 LIMIT 1)SQL");
    liberado->paramByName(QStringLiteral("ID")).setAsFloat(NumeroOrdem());
    db::Query::openTogether({vinculo.get(), liberado.get()});
    // The order row normally exists, linked or not, so having a row is not enough: the link field
    // has to hold a value.
    const bool vinculada = !vinculo->isEmpty() && !vinculo->fieldByName(QStringLiteral("ID_ORDEM_RECEBIMENTO")).isNull();
    b_vincularOrdemRecebimento->setText(vinculada ? tr("Desfazer Vínculo") : tr("Vincular Recebimento"));
    // One released lot is enough to lock the link of the whole order. The opening passes false for
    // the warning, so it locks without a message.
    if (liberado->isEmpty()) return;
    habilita({b_vincularOrdemRecebimento, DBEditOrdemRecebimento, bPesquisaOrdemRecebimento}, false);
    if (avisa) Dialogs::warning(tr("Operação não permitida! Ordem de Compra Liberada para Faturamento!"));
}

void TF_OrdemCompraDetalhe::LotesEGuias() {
    habilita({cxGrid2DBTableView1, cxGrid1DBBandedTableView1}, true);
    DBCheckRastreado->setEnabled(false);
    // The kind of slaughter can be changed only until one of the order's lots is released for
    // slaughter. The lots already read give the answer; the list is asked when there are none.
    pnlTipoAbate->setEnabled(!FatoDosLotes("ORDEM_ABATE_LIBERADO", [this] { return lista_->VerificaExisteAbate(); }));
    MostraPagina(TabSheet2);
    MostraPagina(TabGeral);
    // An order bought by live weight has 0 in this field, and only then is the live-weight page
    // shown.
    MostraAba(TabSheetPesoVivo, MainTable->fieldByName(QStringLiteral("Peso Morto")).asInteger() == 0);
    MostraPagina(TabSheetPesoMorto);

    // The summary needs the current lot and the Funrural rate, both settled by earlier steps of
    // the opening.
    AbreResumoLote();
    const bool guia = InformaGuia();
    MostraAba(TbS_GuiaRecolhimentoICMS, guia);
    if (guia) {
        // The fields exist once the dataset is open, and LeDadosDaOrdem opened it under this same
        // condition. Formatting outside the branch would look for fields of a closed dataset.
        for (const char* campo : {"VALOR_ICMS", "VALOR_PAGAMENTO", "FRETE", "ICMS_PAUTA", "TAXA", "APROVEITAMENTO"})
            Qr_OrdemComprasGuia.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    }
    DBCheckEtiquetaCouro->setVisible(Parametro("imprimir_etiqueta_couro_p1") == 1);
    HabilitaEdicaoAlcadaCompra();
    HabilitaBotoesCancelaRetornaLote();
}

void TF_OrdemCompraDetalhe::PrecosNegociados() {
    const bool precos = ParametroCompra("informar_preco_tabela_oc") == 1;
    // The tab depends on the company parameter alone, the negotiated term also on the order having
    // a price table. With the parameter on and no table, the tab appears empty and no term is
    // shown.
    if (TabelaDePrecos()) MostraPrazoNegociado();
    MostraAba(TabSheetPrecosNegociados, precos);
}

// The plant's slaughter weight and head count of the order, with the results they give for
// the origin weight and yield the order holds.
void TF_OrdemCompraDetalhe::AbreTotaisPesoVivo() {
    PreparaTotaisPesoVivo();
    AbrePelaOrdem(Q_TotaisNegociacaoPesoVivo, "ID_ORDEM_COMPRA_GADO");
}

void TF_OrdemCompraDetalhe::PreparaTotaisPesoVivo() {
    // The dataset is closed before the new values are bound. They come from the order row as it
    // stands, typed but unsaved figures included, which makes the results follow the user's input.
    Q_TotaisNegociacaoPesoVivo.close();
    Q_TotaisNegociacaoPesoVivo.paramByName(QStringLiteral("PESO_ORIGEM")).setValue(MainTable->fieldByName(QStringLiteral("PESO_ORIGEM")).value());
    Q_TotaisNegociacaoPesoVivo.paramByName(QStringLiteral("RENDIMENTO_NEGOCIADO"))
        .setValue(MainTable->fieldByName(QStringLiteral("RENDIMENTO_NEGOCIADO")).value());
}

// The results are written into the order row; an order without carcass weighings has none
// and they become 0.
void TF_OrdemCompraDetalhe::AtualizaResultadosPesoVivo() {
    // The results are fields of the order, so the row has to be in edit state before they are
    // written. Leaving one of the input fields can therefore turn a resting row into an edited
    // one.
    if (!MainTable->isEditing()) MainTable->edit();
    AbreTotaisPesoVivo();
    const bool pesado = !Q_TotaisNegociacaoPesoVivo.isEmpty();
    // These fields have the same names in the totals and in the order row, so one name serves for
    // reading and writing. All four are overwritten in both cases; otherwise results of earlier
    // weighings would remain after those were gone.
    for (const char* campo : {"RENDIMENTO_REAL", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"}) {
        const QLatin1String nome(campo);
        MainTable->fieldByName(nome).setAsDecimal(pesado ? Q_TotaisNegociacaoPesoVivo.fieldByName(nome).asDecimal() : Decimal());
    }
}

void TF_OrdemCompraDetalhe::AbreResumoLote() {
    PreparaResumoLote();
    Q_TotalLAPreco.open();
}

// The summary closed, with the current lot's parameters.
void TF_OrdemCompraDetalhe::PreparaResumoLote() {
    // The summary is about to be bound to the current lot, so a delayed reading is no longer owed.
    resumoLoteAtrasado_ = false;
    const bool lote = Q_LoteAbate.active() && !Q_LoteAbate.isEmpty();
    // Without a lot the lookups give Null and no old key, so the summary cannot show the figures
    // of a lot that is not there.
    auto lido = [&](const char* campo) { return lote ? Q_LoteAbate.fieldByName(QLatin1String(campo)).value() : QVariant(); };
    db::Query& q = Q_TotalLAPreco;
    q.close();
    q.paramByName(QStringLiteral("programa_bonus")).setAsInteger(ParametroCompra("PROGRAMA_BONUS"));
    q.paramByName(QStringLiteral("participa_programa_bonus"))
        .setValue(MainTable->fieldByName(QStringLiteral("PARTICIPA_PROGRAMA_BONUS")).value());
    q.paramByName(QStringLiteral("propriedade_habilitado_ue")).setValue(lido("HABILITADO_UE"));
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(MainTable->fieldByName(QStringLiteral("Empresa")).asFloat());
    // The percentage goes in as it is, for example 1.5 and not 0.015, and is 0 when the producer
    // has no rate.
    q.paramByName(QStringLiteral("aliquota_funrural")).setAsFloat(v_aliquota_funrural);
    q.paramByName(QStringLiteral("id_lote_abate")).setValue(lido("ID_LOTE_ABATE"));
    q.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(NumeroOrdem());
}

// ---- negotiation, Funrural and commission ---------------------------------------------------

QVariant TF_OrdemCompraDetalhe::CodigoAssessor() const {
    // An order without an advisor gives Null, which matches no entity; converting the empty text
    // would give 0. The double it returns otherwise is the type abrePara compares with.
    const QString assessor = MainTable->fieldByName(QStringLiteral("Código Assessor")).asString().trimmed();
    return assessor.isEmpty() ? QVariant() : QVariant(assessor.toDouble());
}

void TF_OrdemCompraDetalhe::AtualizaAliquotaComissaoItens() {
    db::Query* tipo = &tipoComissao_;
    abrePara(*tipo, "CODIGO_ENTIDADE", CodigoAssessor());
    // ComissaoAssessor relies on this value later in the opening to decide whether the commission
    // is typed by hand.
    metodoCalculoAssessor_ = tipo->isEmpty() ? QString() : tipo->fieldByName(QStringLiteral("METODO_CALCULO")).asString();
    const TComissaoEspecie comissao = ComissaoEspecie(MainTable->fieldByName(QStringLiteral("Código Assessor")).asString());
    const bool porEspecie = comissao.utiliza == 1;
    mostraColuna(DBGrid13, "ALIQUOTA_COMISSAO", porEspecie);

    // Item rates may be rewritten in two situations only. One is a closed order under
    // modification. The other is an order in "AP" or "RE" whose company checks quotas but not
    // negotiated species: habilitaBotaoInclui needs one of the two checks, and the second
    // condition rules out the species one.
    const bool modificacao = Situacao() == QLatin1String("FE") &&
                             MainTable->fieldByName(QStringLiteral("ID_MODIFICA_OC")).asFloat() > 0;
    if (!modificacao && !(habilitaBotaoInclui() && Parametro("VALIDAR_ESPECIE_NEGOCIADA_OC") == 0)) return;
    const double codigo = MainTable->fieldByName(QStringLiteral("Código Assessor")).asFloat();
    // Nothing is rewritten unless the advisor really changed since the last call and there are
    // items to carry the new rates.
    if (codigo == vAssessorAnterior || Q_Item_Ordem_Compra_Gado.isEmpty()) return;

    vAssessorAnterior = codigo;
    const int idTipo = comissao.idEspecieComissao;
    // The type's rates are read in one statement and every item is checked before any is
    // changed; the items are then written together and committed once.
    QHash<qint64, Decimal> taxas;
    // The rates are indexed by species code, so each item finds its rate without another query.
    // For an advisor not paid by species the index stays empty and the items get 0.
    if (porEspecie) {
        auto taxa = consulta(OrdemCompraDetalheSql::aliquotasComissaoEspecie());
        taxa->paramByName(QStringLiteral("ID_TIPO_COMISSAO")).setAsInteger(idTipo);
        taxa->open();
        for (taxa->first(); !taxa->eof(); taxa->next())
            taxas.insert(taxa->fieldByName(QStringLiteral("ID_ESPECIE_GADO")).asInteger(),
                         taxa->fieldByName(QStringLiteral("ALIQUOTA_COMISSAO")).asDecimal());
    }
    db::Query& itens = Q_Item_Ordem_Compra_Gado;
    auto especie = [&] { return itens.fieldByName(QStringLiteral("Código")).asInteger(); };
    // Grids and totals stay still while the cursor runs through the items. The guard below takes
    // back both this and the removed check, also when a missing rate or a failed save throws.
    itens.disableControls();
    // Only the rates change: the checks of an item typed in the items dialog do not apply.
    auto verificacoes = std::exchange(itens.beforePost, nullptr);
    const auto controles = qScopeGuard([&] {
        itens.beforePost = std::move(verificacoes);
        itens.enableControls();
    });
    // A first pass that changes nothing. With rates for species 3 and 7 and items of species 3, 7
    // and 9, it stops at 9 with an error while all items still hold their old rates. A single pass
    // would have changed two of them by then.
    if (porEspecie)
        for (itens.first(); !itens.eof(); itens.next())
            if (!taxas.contains(especie()))
                throw std::runtime_error(AliquotaNaoCadastrada(idTipo).toStdString());
    for (itens.first(); !itens.eof(); itens.next()) {
        itens.edit();
        itens.fieldByName(QStringLiteral("ALIQUOTA_COMISSAO")).setAsDecimal(porEspecie ? taxas.value(especie()) : Decimal());
        itens.post();
    }
    // Sends the changed rows in one go and commits them, separately from the order's own save;
    // cancelling the order afterwards does not bring the old rates back.
    GravaItemNaHora();
}

// An item row written and committed on its own, apart from the order's save.
void TF_OrdemCompraDetalhe::GravaItemNaHora() {
    try {
        // The rows stay marked as pending until the transaction is committed. Only then does
        // commitUpdates below clear the marks; clearing them inside would lose the changes if the
        // commit itself failed.
        Data_Base().runCommitted([this] { Q_Item_Ordem_Compra_Gado.applyUpdates(); });
    } catch (...) {
        Q_Item_Ordem_Compra_Gado.cancelUpdates();  // the items show what is stored
        throw;
    }
    Q_Item_Ordem_Compra_Gado.commitUpdates();
}

// The producer withholds Funrural at the company's rate for its person type or at a rate of
// its own; a Funrural-free order has none.
void TF_OrdemCompraDetalhe::atualizaAliquotaFunrural() {
    // A hidden panel means that no Funrural is shown for this order, so the rate keeps its value
    // and no query is run.
    if (pnlFunrural->isHidden()) return;
    AtivaEntidade(MainTable->fieldByName(QStringLiteral("Código Pecuarista")).asFloat());
    auto perfil = consulta(OrdemCompraDetalheSql::perfilFunrural());
    // If the producer code has no entity, Null is bound, the profile comes back empty and the
    // method leaves the displayed rate as it is.
    perfil->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(Q_Entidade.isEmpty() ? QVariant() : Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    perfil->open();
    if (perfil->isEmpty()) return;
    if (valorDe(*perfil, "DESTACA_FUNRURAL") == 1) {
        const QString incidencia = perfil->fieldByName(QStringLiteral("INCIDENCIA_FUNRURAL")).asString();
        const db::Field* taxa = nullptr;
        // "R" takes the company's rate, by legal or natural person; a person type other than "J"
        // counts as natural. "F" takes the rate of the producer's own row. With another code the
        // pointer stays null and neither the rate nor its label changes.
        if (incidencia == QLatin1String("R"))
            taxa = &Q_Parametros.fieldByName(perfil->fieldByName(QStringLiteral("TIPO_PESSOA")).asString() == QLatin1String("J")
                                                 ? QStringLiteral("FUNRURAL_PESSOA_JURIDICA")
                                                 : QStringLiteral("FUNRURAL_PESSOA_FISICA"));
        else if (incidencia == QLatin1String("F"))
            taxa = &perfil->fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL"));
        if (taxa) {
            v_aliquota_funrural = taxa->asFloat();
            lblAliquotaFunrural->setText(textoTaxa(*taxa));
        }
    }
    // Comes last so that it overrides whatever the profile gave: a Funrural-free order ends with
    // no rate and an empty label.
    if (MainTable->fieldByName(QStringLiteral("Funrural")).asInteger() == 1) {
        lblAliquotaFunrural->clear();
        v_aliquota_funrural = 0;
    }
}

// Typed by the buyer only where the company says so, and only on an order that is not
// Funrural-free; otherwise the line keeps the value it has. Without a rate of the order's
// own, 2.3 % applies.
Decimal TF_OrdemCompraDetalhe::CalculaValorFunrural() {
    // The stored rate is a percentage, hence the factor 0.01. A total of 10000 with a rate of 1.5
    // gives 10000 × 0.015 = 150; without a rate of its own it gives 10000 × 0.023 = 230. The
    // product is formed in Decimal to keep binary rounding out of money values.
    const Decimal taxa = v_aliquota_funrural > 0 ? Decimal::fromDouble(v_aliquota_funrural) * Decimal::parse("0.01")
                                                 : Decimal::parse("0.023");
    if (Parametro("DIGITA_FUNRURAL_ORDEM_COMPRA") == 1 && MainTable->fieldByName(QStringLiteral("Funrural")).asInteger() == 0)
        return Q_LoteAbatePreco.fieldByName(QStringLiteral("TOTAL")).asDecimal() * taxa;
    return Q_LoteAbatePreco.fieldByName(QStringLiteral("VALOR_DESCONTO_FUNRURAL")).asDecimal();
}

// Who, where and on what terms the order was negotiated: open while a lot may still be
// released for invoicing. The producer, the property and the slaughter responsible stay
// put once a lot's schedule is closed.
void TF_OrdemCompraDetalhe::liberaDadosNegociacao(bool libera) {
    // The schedule is asked of the server at each call, since it can be closed elsewhere while
    // this window is open.
    const bool escalaFechada = lista_->VerificaExisteEscalaAbate();
    // Enables a group and paints its text fields, so a locked field looks locked. Buttons and
    // choices keep their own look because the colour change is limited to line edits. The colours
    // come from the application palette, so unlocking restores the normal background whatever was
    // set before.
    auto estado = [](std::initializer_list<QWidget*> controles, bool ativo, QPalette::ColorRole desligado) {
        for (QWidget* w : controles) {
            w->setEnabled(ativo);
            if (!qobject_cast<QLineEdit*>(w)) continue;
            QPalette p = w->palette();
            p.setColor(QPalette::Base, QApplication::palette().color(ativo ? QPalette::Base : desligado));
            w->setPalette(p);
        }
    };
    estado({DBEdtAssessor, SpeedButton12}, libera, QPalette::Window);
    // This group ignores the argument and depends on the schedule alone. A producer can still be
    // corrected while the terms are locked, but not once the schedule is closed.
    estado({DBEdit2, SpeedButton9, DBEDT_ResponsavelAbate, BTN_ResponsavelAbate, DBEdit3, SpeedButton10}, !escalaFechada,
           QPalette::Window);
    estado({DBEdtMoeda, b_moeda, AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2, cxDBRadioGroup1, DBEdt_Procedencia,
            b_destino_abate, DBCheckBox2, DBCheckBox4, DBCheckBox1, cxDBRadioGroupNegociacao, SpeedButton15, SpeedButton16},
           libera, QPalette::Window);
    estado({DBEdtPesoOrigem, DBEdtRendimentoNegociado, DBEdtPrejuizoLucroLote, DBEdtAumentoDiminuicaoCusto}, libera,
           QPalette::Button);
    habilita({SpeedButton18, SpeedButton19, SpeedButton20, SpeedButton7, SpeedButton8}, escalaFechada);
}

// Freight paid by the producer carries no carrier.
void TF_OrdemCompraDetalhe::AdrockDBRadioGroup1Click() {
    const int opcao = AdrockDBRadioGroup1->itemIndex();
    // No option is chosen, as in an order whose freight was not filled in; the carrier fields are
    // then left alone.
    if (opcao < 0) return;
    const bool comprador = opcao == 0;
    DBEdtTransportadora->setReadOnly(!comprador);
    QPalette p = DBEdtTransportadora->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(comprador ? QPalette::Base : QPalette::Button));
    DBEdtTransportadora->setPalette(p);
    b_transportadora->setEnabled(comprador);
    // The carrier is erased only while the row is being edited. In other states the method adjusts
    // the look of the fields without touching data.
    if (comprador || !MainTable->isEditing()) return;
    for (const char* campo : {"Código Transportadora", "Razão Social Transportadora"}) {
        db::Field& f = MainTable->fieldByName(QString::fromUtf8(campo));
        // Empty fields are skipped, so merely showing an order without a carrier does not count as
        // a change.
        if (!f.isNull()) f.clear();
    }
}

// ---- operations ---------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::AtivaQuery() {
    AbrePelaOrdem(Q_Item_Ordem_Compra_Gado, "ID_ORDEM_COMPRA_GADO");
}

QString TF_OrdemCompraDetalhe::situacao_ordem_compra(double id_ordem_compra) {
    auto q = consulta("SELECT SITUACAO FROM ZORVE_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ID");
    q->paramByName(QStringLiteral("ID")).setAsFloat(id_ordem_compra);
    q->open();
    // A missing order and an order without a state both count as pending, so callers can compare
    // the result without handling an empty text.
    const QString situacao = q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("SITUACAO")).asString();
    return situacao.isEmpty() ? QStringLiteral("PE") : situacao;
}

// The entity row of a code; the row already read for that code is kept.
void TF_OrdemCompraDetalhe::AtivaEntidade(double codigo_entidade) { abrePara(Q_Entidade, "CODIGO_ENTIDADE", codigo_entidade); }

// ---- the state tool bar --------------------------------------------------------------------

void TF_OrdemCompraDetalhe::AtivaBotoes(db::Query& query) {
    // The method works in layers, each overriding the one before: the table by state, then the
    // exceptions for "RE", then the approval lock, and at the end the discount buttons and the
    // settlement button. A new rule has to be put in the right layer or it is undone further down.
    if (!query.active() || query.isEmpty()) return;
    ConfiguraMonitoramento();
    const QString situacao = query.fieldByName(kSituacao).asString();
    const db::Field& modificacao = query.fieldByName(QStringLiteral("ID_MODIFICA_OC"));
    // Cancelling and changing discounts are personal rights taken from the user's staff row. A
    // user without such a row gets 0, hence neither right.
    const bool cancela = valorDe(Q_Funcionario, "CANCELAR_ORDEM_COMPRA_GADO") == 1;
    const bool desconto = valorDe(Q_Funcionario, "ALTERA_TAB_DESCONTO_GADO") == 1;
    const bool aprovador =
        Parametro("APROVACAO_ORDEM_COMPRA") == 1 && lista_->Q_Permissao.active() && !lista_->Q_Permissao.isEmpty();

    // What one state means for the tool bar: which buttons are on, their hints and icons, whether
    // discount tables may be changed and whether items and terms are open. The icons are pointers
    // into the list, so nothing is copied.
    struct Estado {
        bool fechar, cancelar, aprovar;
        std::optional<bool> modificar;  // none: unchanged
        const char *hintFechar, *hintCancelar, *hintAprovar;
        const QIcon *imgFechar, *imgCancelar, *imgAprovar;
        bool descontos, edicao;
    };
    const char* const fecha = QT_TR_NOOP("Fecha Ordem Compra");
    const char* const cancelaAprovacao = QT_TR_NOOP("Cancela Aprovação");
    const char* const aprova = QT_TR_NOOP("Aprova Ordem Compra");
    const QIcon* fechar = &lista_->ImageFechar;
    const QIcon* cancelar = &lista_->ImageCancelar;
    const QIcon* aprovar = &lista_->ImageAprovar;
    const QIcon* retorna = &lista_->ImageRetorna;
    // Stays empty for a state that matches no branch, and the buttons then keep their present
    // look. "FE" has two branches: without a modification id the closing can be undone, with a
    // positive one it cannot, but the items are open for the modification.
    std::optional<Estado> e;
    if (situacao == QLatin1String("PE"))
        e = Estado{true, true, false, std::nullopt, fecha, cancelaAprovacao, aprova, fechar, cancelar, aprovar, true, true};
    else if (situacao == QLatin1String("FE") && modificacao.isNull())
        e = Estado{true, cancela, aprovador, false, QT_TR_NOOP("Desfazer fechamento"), cancelaAprovacao, aprova, retorna,
                   cancelar, aprovar, desconto, false};
    else if (situacao == QLatin1String("FE") && modificacao.asFloat() > 0)
        e = Estado{false, cancela, aprovador, false, QT_TR_NOOP("Desfazer fechamento"), cancelaAprovacao, aprova, fechar,
                   cancelar, aprovar, desconto, true};
    else if (situacao == QLatin1String("CA"))
        e = Estado{false, true, false, false, fecha, QT_TR_NOOP("Desfazer cancelamento"), aprova, fechar, retorna, aprovar, true,
                   false};
    else if (situacao == QLatin1String("AC"))
        e = Estado{false, false, false, false, fecha, cancelaAprovacao, aprova, fechar, cancelar, aprovar, true, false};
    else if (situacao == QLatin1String("AP"))
        e = Estado{false, cancela, aprovador, true, fecha, cancelaAprovacao, QT_TR_NOOP("Desfazer aprovação"), fechar,
                   cancelar, retorna, desconto, false};
    else if (situacao == QLatin1String("RE"))
        e = Estado{false, false, false, true, fecha, cancelaAprovacao, aprova, fechar, cancelar, aprovar, desconto, false};

    if (e) {
        SpeedButton25->setEnabled(e->fechar);
        SpeedButton28->setEnabled(e->cancelar);
        SpeedButton38->setEnabled(e->aprovar);
        // Only a pending order leaves this button untouched; the other states set it explicitly.
        if (e->modificar) btnModificar->setEnabled(*e->modificar);
        // The table holds the marked source texts, and the translation happens here, when a hint
        // is put on its button.
        SpeedButton25->setToolTip(tr(e->hintFechar));
        SpeedButton28->setToolTip(tr(e->hintCancelar));
        SpeedButton38->setToolTip(tr(e->hintAprovar));
        SpeedButton25->setIcon(*e->imgFechar);
        SpeedButton28->setIcon(*e->imgCancelar);
        SpeedButton38->setIcon(*e->imgAprovar);
        habilita({btnIncluirTabelaDesconto, btnAlterarTabelaDesconto}, e->descontos);
        DBCheckMercadoFuturo->setEnabled(situacao == QLatin1String("PE"));
        // This flag only switches on; false does not lock anything. The locking is done by the
        // blocks below and by BloqueiaPorAprovacao.
        if (e->edicao) {
            habilita({SpeedButton6, SpeedButton11, SpeedButton13, cxButtonAlteraPrecoNegociado, SpeedButton15, SpeedButton16}, true);
            colunaSomenteLeitura(cxGridDBTableView1, "VALOR_NEGOCIADO", false);
            if (situacao == QLatin1String("PE")) HabilitaEdicaoFormaPagamento(true);
        }
        // A received order keeps its price column closed, but the two item buttons are opened
        // here. With approval in use, the next block closes them again.
        if (situacao == QLatin1String("RE")) {
            SpeedButton6->setEnabled(habilitaBotaoInclui());
            colunaSomenteLeitura(cxGridDBTableView1, "VALOR_NEGOCIADO", true);
            cxButtonAlteraPrecoNegociado->setEnabled(false);
            habilita({SpeedButton11, SpeedButton13}, true);
        }
    }

    // With approval required, the order is shut again even where the table above opened it, for
    // example a closed order under modification. Without that parameter the table's result stands.
    const bool travada = situacao == QLatin1String("AP") || situacao == QLatin1String("RE") || situacao == QLatin1String("FE");
    if (Parametro("APROVACAO_ORDEM_COMPRA") == 1 && travada) {
        SpeedButton6->setEnabled(habilitaBotaoInclui());
        colunaSomenteLeitura(cxGridDBTableView1, "VALOR_NEGOCIADO", true);
        habilita({cxButtonAlteraPrecoNegociado, SpeedButton11, SpeedButton13, DBEdtAssessor, DBEdit2, DBEdit3, SpeedButton12,
                  SpeedButton9, SpeedButton10, DBEDT_ResponsavelAbate, BTN_ResponsavelAbate},
                 false);
        if (situacao != QLatin1String("FE")) habilita({SpeedButton15, SpeedButton16}, false);
        habilita({AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2}, false);
        HabilitaEdicaoFormaPagamento(false);
        const bool negociacaoLivre = Parametro("BLOQ_NEGOCIACAO_OC_APROVADA") != 1;
        habilita({cxDBRadioGroup1, DBCheckBox2, cxDBRadioGroupNegociacao, DBEdtMoeda, b_moeda, SpeedButton15, SpeedButton16},
                 negociacaoLivre);
        HabilitaEdicaoFormaPagamento(negociacaoLivre);
        if (!negociacaoLivre) habilita({AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2}, true);
    }

    // A discount table is no longer added or changed once the first lot is released for invoicing.
    // The opening has just read the lots.
    if (!abrindo_) AbrePelaOrdem(Q_LoteAbate, "ID_ORDEM_COMPRA");
    if (!Q_LoteAbate.isEmpty()) {
        // The cursor is moved to the first lot and stays there, so steps that look at the current
        // lot afterwards, such as the settlement check of the opening, see that one.
        Q_LoteAbate.first();
        if (!Q_LoteAbate.fieldByName(QStringLiteral("DATA_LIBERACAO_FAT")).isNull())
            habilita({btnIncluirTabelaDesconto, btnAlterarTabelaDesconto}, false);
    }
    // Only the value 1 brings in the settlement button, whereas BloqueiaPorEscalaOuAcerto reacts
    // to any value other than 0.
    if (gera_faturamento_ordem_compra == 1) BotaoAcerto();
}

// The settlement button: only for an order whose lot price lines are complete, and on once
// the calculated order's last settlement is closed or has no entry invoice yet.
void TF_OrdemCompraDetalhe::BotaoAcerto() {
    // A row comes back as soon as one price line of the order has all of these columns filled.
    // None means there is nothing to settle yet and the button is turned off.
    auto completas = consulta(R"SQL(SELECT 1
  FROM ZORVE_PEC.LOTE_ABATE_PRECO P
  JOIN ZORVE_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID
   AND P.VALOR_UNITARIO IS NOT NULL AND P.ID_ESPECIE_GADO_NOTA IS NOT NULL AND P.ESPECIE_PAUTA IS NOT NULL
   AND P.DESCONTO IS NOT NULL AND P.PESO_LIQUIDO IS NOT NULL
 LIMIT 1)SQL");
    completas->paramByName(QStringLiteral("ID")).setAsFloat(NumeroOrdem());
    completas->open();
    if (completas->isEmpty()) {
        btnAcerto->setEnabled(false);
        return;
    }
    // The join leaves out settlements without an invoice row; a row whose invoice number is still
    // empty counts, with NOTA as Null. The result is grouped by the closed flag, and only its
    // first row is used.
    auto acertos = consulta(R"SQL(SELECT A.ENCERRADO, MAX(N.SEQUENCIAL_NOTA_ENTRADA) AS NOTA
  FROM ZORVE_PEC.ACERTO A
  JOIN ZORVE_PEC.ACERTO_NOTA_FISCAL N ON N.ID_ACERTO = A.ID_ACERTO
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID
 GROUP BY A.ENCERRADO
 ORDER BY MAX(N.SEQUENCIAL_NOTA_ENTRADA))SQL");
    acertos->paramByName(QStringLiteral("ID")).setAsFloat(NumeroOrdem());
    acertos->open();
    if (acertos->isEmpty()) {
        btnAcerto->setEnabled(false);
        return;
    }
    const bool temNota = !acertos->fieldByName(QStringLiteral("NOTA")).isNull();
    const bool encerrado = acertos->fieldByName(QStringLiteral("ENCERRADO")).asInteger() == 1;
    // The condition comes down to "no invoice number yet, or closed", and it applies in state "AC"
    // only. When it fails, the button is not turned off but keeps its earlier state.
    if (Situacao() == QLatin1String("AC") && ((temNota && encerrado) || !temNota)) btnAcerto->setEnabled(true);
}

// Under the daily purchase authority, items, payment forms and negotiated prices are
// edited only while the order is pending.
void TF_OrdemCompraDetalhe::HabilitaEdicaoAlcadaCompra() {
    // Without the daily authority the method changes nothing, so the locks set earlier remain.
    // With it, this late step of the opening has the last word on items, payment forms and
    // negotiated prices.
    if (Parametro("ATIVA_ALCADA_COMPRA") != 1) return;
    const bool pendente = Situacao() == QLatin1String("PE");
    DBGrid13->setReadOnly(!pendente);
    HabilitaEdicaoFormaPagamento(pendente);
    habilita({SpeedButton6, SpeedButton11, SpeedButton13, SpeedButton15, SpeedButton16, cxButtonAlteraPrecoNegociado}, pendente);
    colunaSomenteLeitura(cxGridDBTableView1, "VALOR_NEGOCIADO", !pendente);
}

// Cancelling and returning a lot, under the purchase authority, for a lot with no heads
// received and no price line.
void TF_OrdemCompraDetalhe::HabilitaBotoesCancelaRetornaLote() {
    if (Parametro("ATIVA_ALCADA_COMPRA") != 1) {
        btnCancelaLote->hide();
        btnRetornaLote->hide();
        return;
    }
    const bool lote = Q_LoteAbate.active() && !Q_LoteAbate.isEmpty();
    // A price dataset that is not open counts as one without lines. The heads and the lines are
    // both checked because either one means the lot is already in use.
    const bool livre = lote && Q_LoteAbate.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() == 0 &&
                       (!Q_LoteAbatePreco.active() || Q_LoteAbatePreco.isEmpty());
    habilita({btnCancelaLote, btnRetornaLote}, livre);
    const QString situacao = lote ? Q_LoteAbate.fieldByName(QStringLiteral("SITUACAO_LOTE_ABATE")).asString() : QString();
    // Lot state "A" shows the cancel button and "C" the return button, so the two never appear
    // together; with another state, or without a lot, both are hidden. Whether the visible one can
    // be pressed was decided just above.
    btnCancelaLote->setVisible(situacao == QLatin1String("A"));
    btnRetornaLote->setVisible(situacao == QLatin1String("C"));
}

bool TF_OrdemCompraDetalhe::habilitaBotaoInclui() {
    const QString situacao = Situacao();
    if (situacao != QLatin1String("AP") && situacao != QLatin1String("RE")) return false;
    // Either check is enough, and only the states "AP" and "RE" get this far. The quota check
    // comes from the purchase parameters, the species check from the company's general ones.
    return ParametroCompra("VALIDAR_COTA_OC") == 1 || Parametro("VALIDAR_ESPECIE_NEGOCIADA_OC") == 1;
}

// Inside this method the argument hides the helper function of the same name, so that helper
// cannot be called here. The grid has the opposite flag, read-only, hence the negation.
void TF_OrdemCompraDetalhe::HabilitaEdicaoFormaPagamento(bool habilita) { grd_FormaPagamento->setReadOnly(!habilita); }

void TF_OrdemCompraDetalhe::HabilitaNegociacaoMercadoFuturo(bool habilita) {
    DBText* situacao = DBTextSituacaoMercadoFuturo;
    situacao->setVisible(habilita);
    DBMemoJustificaRecusa->setVisible(habilita);
    const bool editando = MainTable->isEditing();
    if (!habilita) {
        // Outside edit state the fields cannot be written, so only the hiding above takes effect.
        if (!editando) return;
        // The description is the answer's text, "Pendente" also on an order without one: an
        // order without an answer keeps it, so opening such an order changes nothing.
        bool tinhaResposta = false;
        for (const char* nome : {"SITUACAO_NEGOCIACAO_M_FUTURO", "RESPOSTA_NEGOCIACAO_M_FUTURO", "JUSTIFICA_RECUSA_NEGOCIACAO"})
            if (db::Field& f = MainTable->fieldByName(QLatin1String(nome)); !f.isNull()) {
                f.clear();
                tinhaResposta = true;
            }
        // The description is cleared only if one of the three answer fields held something, which
        // keeps an order that never had an answer free of changes.
        if (tinhaResposta) MainTable->fieldByName(QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO")).clear();
        return;
    }
    db::Field& codigo = MainTable->fieldByName(QStringLiteral("SITUACAO_NEGOCIACAO_M_FUTURO"));
    // An order that enters the futures negotiation without a code starts as "P", pending, and
    // remains of an earlier answer are erased. A code already there is respected, so reopening
    // does not reset an answer.
    if (editando && codigo.isNull()) {
        codigo.setAsString(QStringLiteral("P"));
        MainTable->fieldByName(QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO")).setAsString(QStringLiteral("Pendente"));
        MainTable->fieldByName(QStringLiteral("RESPOSTA_NEGOCIACAO_M_FUTURO")).clear();
        MainTable->fieldByName(QStringLiteral("JUSTIFICA_RECUSA_NEGOCIACAO")).clear();
    }
    const QString s = codigo.asString();
    // "A" is drawn green and "R" red; each other code, pending included, is drawn yellow. Since
    // the code is read after the assignment above, a negotiation just started comes out yellow.
    const QColor cor = s == QLatin1String("A") ? QColor(158, 189, 121) : s == QLatin1String("R") ? QColor(189, 113, 118) : QColor(255, 244, 147);
    // A text control does not normally paint its own background, so without this the palette
    // colour set below would not be seen.
    situacao->setAutoFillBackground(true);
    QPalette p = situacao->palette();
    p.setColor(QPalette::Window, cor);
    situacao->setPalette(p);
}

// ---- page changes and drawing -------------------------------------------------------------

// A page of the outer page control became the current one.
void TF_OrdemCompraDetalhe::PageControl2Change() {
    // A price line still being edited is posted before the pages below reread their datasets;
    // otherwise the typed values could be lost with the old rows.
    if (Q_LoteAbatePreco.isEditing()) Q_LoteAbatePreco.post();
    QWidget* pagina = PageControl2->currentWidget();
    // Only the page that is shown is read again, so its data is fresh on each visit and the others
    // cost nothing until they are opened.
    if (pagina == TabSheet2) AtivaQuery();
    else if (pagina == TabSheet9) AbreRecebimentos();
    else if (pagina == TabSheet5) Ativa_Adiantamento();
    else if (pagina == TabSheet12) AbreLotes();
    pnlTipoAbate->setEnabled(true);
    // Asked of the server at each page change and not taken from the lots already read, because a
    // lot may have been released for slaughter since the opening.
    pnlTipoAbate->setEnabled(!lista_->VerificaExisteAbate());
}

void TF_OrdemCompraDetalhe::AbreRecebimentos() {
    AbrePelaOrdem(Q_Recebimento, "ID_ORDEM_COMPRA_GADO");
    // The animals belong to the current receipt, so this dataset is bound after the receipts are
    // open. Without a receipt the key is Null and the grid below stays empty.
    Q_GadoRecebido.close();
    Q_GadoRecebido.paramByName(QStringLiteral("ID_RECEBIMENTO_GADO"))
        .setValue(Q_Recebimento.isEmpty() ? QVariant() : Q_Recebimento.fieldByName(QStringLiteral("ID_RECEBIMENTO_GADO")).value());
    Q_GadoRecebido.open();
    if (Q_GadoRecebido.isEmpty())
        for (QAction* a : {Adiciona3, Modifica3, Exclui3}) a->setEnabled(false);
}

// The lots page: a change of the order is saved first (while no settlement holds it), then
// the lots and, on a live-weight order, the current lot's price lines are read again.
void TF_OrdemCompraDetalhe::AbreLotes() {
    // The settlement is checked first: an order held by one is not saved here, even if its row is
    // in edit state. Saving before the lots are read lets them reflect the order as it now stands.
    if (!ExisteAcerto(NumeroOrdem()) && MainTable->state() == db::Dataset::State::Edit) {
        Grava();
        Altera();
    }
    // Has to be known before the grid is adjusted: the age column appears only when the settlement
    // groups by age and the dead-weight page is in front. The column is used without a null test,
    // so it must exist in the grid.
    porIdade_ = AgruparPorIdade();
    AbrePelaOrdem(Q_LoteAbate, "ID_ORDEM_COMPRA");
    cxGrid1DBBandedTableView1->columnByField(QStringLiteral("DESC_IDADE"))
        ->setVisible(porIdade_ && PageControlPrecosLote->currentWidget() == TabSheetPesoMorto);
    // Called by hand after the lots are open, so the data that hangs on the current lot is brought
    // up to date even if the cursor did not move.
    cxGrid2DBTableView1FocusedRecordChanged();
    DigitaValorComissao();
    TravaColunasDoModo();
    // Both marks fall back to false on each visit to the page, so a permission to change prices
    // does not outlast it.
    login_alteracao_LoteAbatePreco = false;
    permite_alterar_precos_lote = false;
}

bool TF_OrdemCompraDetalhe::ExisteAcerto(double id_ordem_compra) {
    // A cancelled settlement does not count, and an empty flag is treated as not cancelled. The
    // limit of one row is enough for a yes or no.
    auto q = consulta("SELECT 1 FROM ZORVE_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = :ID AND COALESCE(CANCELADO, 0) = 0 LIMIT 1");
    q->paramByName(QStringLiteral("ID")).setAsFloat(id_ordem_compra);
    q->open();
    return !q->isEmpty();
}

bool TF_OrdemCompraDetalhe::AgruparPorIdade() {
    auto q = consulta("SELECT ACERTO_POR_IDADE_ANIMAL FROM ZORVE_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :EMPRESA");
    q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(lista_->CodigoEmpresa());
    q->open();
    return valorDe(*q, "ACERTO_POR_IDADE_ANIMAL") == 1;
}

void TF_OrdemCompraDetalhe::DigitaValorComissao() {
    // The flag was set by ComissaoAssessor from the advisor's calculation method: with "F" the
    // amount is typed, so its label and field are shown.
    lblValorComissao->setVisible(digita_comissao);
    DBE_Comissao->setVisible(digita_comissao);
}

// The advances and their totals; they are added, changed and deleted only while the order
// is open to it.
void TF_OrdemCompraDetalhe::Ativa_Adiantamento() {
    AbrePelaOrdem(Q_Adiantamento, "ID_ORDEM_COMPRA_GADO");
    AbrePelaOrdem(Q_Total_Adiantamento, "ID_ORDEM_COMPRA_GADO");
    const QString situacao = Situacao();
    // State "AP" locks the advances only where the company works with approval; "RE", "CA" and
    // consultation lock them in any case. The buttons and the menu entries get the same answer, so
    // neither is a way round the other.
    const bool travado = (Parametro("APROVACAO_ORDEM_COMPRA") == 1 && situacao == QLatin1String("AP")) ||
                         situacao == QLatin1String("RE") || situacao == QLatin1String("CA") || ModoConsulta();
    habilita({SpeedButton18, SpeedButton19, SpeedButton20}, !travado);
    for (QAction* a : {Adiciona2, Modifica2, Exclui2}) a->setEnabled(!travado);
    // These two act on an existing advance, so they depend on there being one and not on the lock.
    habilita({SpeedButton7, SpeedButton8}, !Q_Adiantamento.isEmpty());
}

// The staff row of the connected database user.
void TF_OrdemCompraDetalhe::AbreFuncionario() {
    Q_Funcionario.close();
    Q_Funcionario.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    Q_Funcionario.open();
}

// A new order of a company that names its buyer starts with the user's own staff row,
// once the row is inserted.
void TF_OrdemCompraDetalhe::PreencheComprador() {
    // Relies on the panel visibility set by FocoInicial. An existing order keeps the buyer it was
    // saved with, because only an inserted row is filled.
    if (Panel5->isHidden() || MainTable->state() != db::Dataset::State::Insert) return;
    AbreFuncionario();
    // A database user without a staff row leaves the buyer empty for the user to choose.
    if (Q_Funcionario.isEmpty()) return;
    MainTable->fieldByName(QStringLiteral("Código Funcionário")).setValue(Q_Funcionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
    MainTable->fieldByName(QStringLiteral("Comprador Ordem Compra")).setValue(Q_Funcionario.fieldByName(QStringLiteral("NOME")).value());
}

void TF_OrdemCompraDetalhe::PageControl1Change() {
    // Only the live-weight page by lot needs fresh data; the other pages of this control show
    // fields that are already loaded.
    if (PageControl1->currentWidget() != TabPesoVivoLote) return;
    AbrePelaOrdem(Q_LoteAbateNegociacao, "ID_ORDEM_COMPRA");
}

// An item refused by its price check ("A") is drawn in red; the selected cell keeps the
// selection's colours.
void TF_OrdemCompraDetalhe::DBGrid13DrawColumnCell(int row, const GridColumn& column, CellStyle& style) {
    // The quantity is made bold on yellow before the selection test, so this column stands out in
    // each row, the selected one included.
    if (column.fieldName() == QLatin1String("Quantidade")) {
        style.bold = true;
        style.background = Qt::yellow;
    }
    if (DBGrid13->hasFocus() && DBGrid13->isRowSelected(row)) return;
    // The value is read from the dataset row by field name, so it works although SITUACAO is not a
    // column of this grid. Only the text colour changes, and the yellow of the quantity stays.
    if (DBGrid13->valueAt(row, QStringLiteral("SITUACAO")).toString() == QLatin1String("A")) style.text = Qt::red;
}
