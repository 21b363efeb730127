// The order's items (tab "&Itens"): the items dataset's handlers (defaults, display formats,
// the checks and price classification before a row is stored), the include, change and
// delete buttons with their menu entries, the advisor's commission rates and the order's
// item totals. Each item action writes the item, its audit row and the order's new totals
// in one transaction, through the items dialog.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/core/Abort.h"
#include "platform/core/DisplayFormat.h"
#include "platform/db/Database.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraItens.h"

#include <QAction>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>
#include <stdexcept>

namespace {

// These names must match the dataset's columns exactly, with accents and spaces, because the
// fields are looked up by them.
const QString kCodigo = QStringLiteral("Código");
const QString kValor = QStringLiteral("Valor Arroba");
const QString kSituacaoItem = QStringLiteral("SITUACAO");
const QString kDescricaoSituacao = QStringLiteral("DESCRICAO_SITUACAO");
const QString kFormaPagamento = QStringLiteral("FORMA_PAGAMENTO");
const QString kAliquota = QStringLiteral("ALIQUOTA_COMISSAO");

// Builds a query with one line per literal. The caller binds and opens it, and it is released when
// the returned pointer goes out of scope.
std::unique_ptr<db::Query> consulta(std::initializer_list<const char*> sql) {
    QStringList linhas;
    for (const char* l : sql) linhas << QString::fromUtf8(l);
    return std::make_unique<db::Query>(Data_Base(), linhas);
}

// Text of blanks alone counts as empty. A value whose text is "0" does not, so the required-field
// check does not refuse a zero.
bool vazio(const db::Field& f) { return f.asString().trimmed().isEmpty(); }

// Refuses the post after a message box with an OK button.
[[noreturn]] void recusa(const QString& mensagem, Dialogs::Kind tipo = Dialogs::Kind::Warning) {
    if (tipo == Dialogs::Kind::Error) Dialogs::error(mensagem);
    else Dialogs::warning(mensagem);
    // Thrown from the dataset's beforePost handler, this keeps the row from being stored. Both
    // message kinds reach it, which is what the noreturn promise rests on: callers go on as if the
    // checked condition held.
    throw Abort();
}

// The price situation against a base value and its margin.
QString situacaoDaTabela(const Decimal& base, const Decimal& margem, const Decimal& valor) {
    // Both limits are inclusive. With a base of 300 and a margin of 10, a price of 300 gives PO,
    // 310 gives DM and 310.01 gives AM.
    if (base >= valor) return QStringLiteral("PO");
    if (base + margem >= valor) return QStringLiteral("DM");
    return QStringLiteral("AM");
}

// Covers the codes of both classifications: PO, DM and AM from the price table, O, L and A from
// the quota. A has no line of its own and gets the last text, as does any code not listed.
QString textoDaSituacao(const QString& codigo) {
    if (codigo == QLatin1String("PO")) return QStringLiteral("Preço Ok");
    if (codigo == QLatin1String("DM")) return QStringLiteral("Preço Dentro da Margem");
    if (codigo == QLatin1String("AM")) return QStringLiteral("Preço Acima da Margem");
    if (codigo == QLatin1String("O")) return QStringLiteral("Ok");
    if (codigo == QLatin1String("L")) return QStringLiteral("Liberado");
    return QStringLiteral("Ag. Liberação");
}

}  // namespace

// Meant to run once per window: a second call would connect the buttons again and each click would
// act twice.
void TF_OrdemCompraDetalhe::LigaItens() {
    db::Query& itens = Q_Item_Ordem_Compra_Gado;
    itens.afterInsert = [this](db::Dataset&) { Q_Item_Ordem_Compra_GadoAfterInsert(); };
    // The formats are set at each opening, when the fields can be looked up in the open dataset.
    // Nothing of the window is captured.
    itens.afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("Média de Peso")).setDisplayFormat(QStringLiteral("##,###,##0.0000"));
        d.fieldByName(QStringLiteral("Valor Pauta")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
        d.fieldByName(kValor).setDisplayFormat(QStringLiteral("##,###,##0.0000"));
        d.fieldByName(kAliquota).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    itens.beforePost = [this](db::Dataset&) { Q_Item_Ordem_Compra_GadoBeforePost(); };
    connect(SpeedButton6, &QPushButton::clicked, this, guard([this] { SpeedButton6Click(); }));
    connect(SpeedButton11, &QPushButton::clicked, this, guard([this] { SpeedButton11Click(); }));
    connect(SpeedButton13, &QPushButton::clicked, this, guard([this] { SpeedButton13Click(); }));
    // The menu entries are the buttons: enabled with them, doing what they do.
    for (auto [entrada, botao] : EntradasDosItens()) {
        // Going through click keeps one path for menu and button, and Qt ignores click on a
        // disabled button. The line after copies the present state, and the event filter follows
        // later changes.
        connect(entrada, &QAction::triggered, botao, &QPushButton::click);
        entrada->setEnabled(botao->isEnabled());
        botao->installEventFilter(this);
    }
}

// The single list of pairs, used both to connect the entries and to keep them in step, so a new
// pair added here is picked up by both.
std::array<std::pair<QAction*, QPushButton*>, 3> TF_OrdemCompraDetalhe::EntradasDosItens() const {
    return {{{Adiciona1, SpeedButton6}, {Modifica1, SpeedButton11}, {Exclui1, SpeedButton13}}};
}

bool TF_OrdemCompraDetalhe::eventFilter(QObject* objeto, QEvent* evento) {
    // Qt sends this event after the state has changed, so isEnabled already gives the new value.
    // The event is not consumed: it still goes to the base class.
    if (evento->type() == QEvent::EnabledChange)
        for (auto [entrada, botao] : EntradasDosItens())
            if (objeto == botao) entrada->setEnabled(botao->isEnabled());
    return TCF_OrdemCompraDetalhe::eventFilter(objeto, evento);
}

// ---- the items dataset ------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterInsert() {
    // The key is drawn from the sequence as soon as the row is inserted, not when it is posted.
    // VerificaEspecieUnica needs it to leave the row itself out of its count, and an abandoned
    // insert leaves a gap in the numbers.
    db::Query& q = Q_Item_Ordem_Compra_Gado;
    q.fieldByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("ZORVE_PEC.SQ_ITEM_ORDEM_COMPRA_GADO")));
    q.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    // VI is the form of payment that ClassificaPelaCota compares with the cash price.
    q.fieldByName(kFormaPagamento).setAsString(QStringLiteral("VI"));
    q.fieldByName(QStringLiteral("USUARIO_CRIACAO")).setAsString(UsuarioBanco());
    q.fieldByName(QStringLiteral("DATA_CRIACAO")).setAsDateTime(DataServidor());
    // A starting value: the classification before the post replaces it when the parameter asks for
    // one, otherwise the item keeps O.
    q.fieldByName(kSituacaoItem).setAsString(QStringLiteral("O"));
}

// Any refusal here throws, so the row is not stored. The order matters: required fields and
// existence come first, because the later steps look up the breed and species, and the price is
// classified before the justification is demanded.
void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoBeforePost() {
    db::Query& q = Q_Item_Ordem_Compra_Gado;
    const TComissaoEspecie comissao = ComissaoEspecie(MainTable->fieldByName(QStringLiteral("Código Assessor")).asString());
    VerificaCamposDoItem();
    VerificaEspecieUnica();
    // The breed is typed by its code, while the row also keeps its id. VerificaCamposDoItem has
    // already made sure that the code exists.
    q.fieldByName(QStringLiteral("ID_RACA"))
        .setValue(PesquisaValor(QStringLiteral("zorve_pec.raca"), QStringLiteral("id_raca"), QStringLiteral("codigo_raca"),
                                q.fieldByName(QStringLiteral("CODIGO_RACA")).value()));
    AtualizaPautaDoItem();
    // The parameter chooses the classification: 2 uses price tables, 1 the slaughter quota. Any
    // other value leaves the situation as it was.
    const int validarCota = ParametroCompra("VALIDAR_COTA_OC");
    if (validarCota == 2) ClassificaPelaTabela();
    else if (validarCota == 1) ClassificaPelaCota();
    // ClassificaPelaTabela writes the description with its code, so here it is derived for the
    // other modes.
    if (validarCota != 2) q.fieldByName(kDescricaoSituacao).setAsString(textoDaSituacao(q.fieldByName(kSituacaoItem).asString()));
    // The dialog pointer is set just while AcaoDoItem runs, so a post from elsewhere skips this
    // check. Whether the memo is visible decides if a justification is demanded.
    if (F_OrdemCompraItens && !vLiberandoFaturamento && F_OrdemCompraItens->mmJustificativa->isVisible() &&
        vazio(q.fieldByName(QStringLiteral("JUSTIFICATIVA"))))
        recusa(tr("É necessário informar uma Justificativa para a inclusão do item!"));
    // The species needs at least one weighing classification in the order's company. One row is
    // enough to prove it, hence the limit.
    auto classificacao = consulta({"SELECT 1 FROM zorve_pec.classificacao_pesagem",
                                   " WHERE id_especie_gado = :id_especie_gado AND codigo_empresa = :codigo_empresa LIMIT 1"});
    classificacao->paramByName(QStringLiteral("id_especie_gado")).setValue(q.fieldByName(kCodigo).value());
    classificacao->paramByName(QStringLiteral("codigo_empresa")).setValue(MainTable->fieldByName(QStringLiteral("Empresa")).value());
    classificacao->open();
    if (classificacao->isEmpty()) recusa(tr("Atenção! Não existe classificação pesagem para a Espécie Informada!"));
    // A rate already present is kept, and a missing one is filled from the advisor's commission
    // type. If that type has no rate for the species, the lookup throws and the post fails.
    if (comissao.utiliza == 1 && q.fieldByName(kAliquota).isNull())
        q.fieldByName(kAliquota).setAsDecimal(aliquotaComissaoEspecie(comissao.idEspecieComissao, q.fieldByName(kCodigo).asInteger()));
}

// Required fields, then the breed and the species must exist.
void TF_OrdemCompraDetalhe::VerificaCamposDoItem() {
    db::Query& q = Q_Item_Ordem_Compra_Gado;
    const std::pair<const char*, const char*> exigidos[] = {
        {"CODIGO_RACA", QT_TR_NOOP("ATENÇÃO: Raça não informada! ")},
        {"Código", QT_TR_NOOP("ATENÇÃO: Espécie não informada! ")},
        {"Quantidade", QT_TR_NOOP("ATENÇÃO: Quantidade não informada! ")},
        {"Média de Peso", QT_TR_NOOP("ATENÇÃO: Média de peso não informada! ")},
        {"Valor Arroba", QT_TR_NOOP("ATENÇÃO: Valor unitário não informado! ")},
    };
    // The fields are tested in the order listed and the first empty one stops the post, so the
    // user sees one message at a time.
    for (const auto& [campo, mensagem] : exigidos)
        if (vazio(q.fieldByName(QString::fromUtf8(campo)))) recusa(tr(mensagem));
    // The constant 1 is asked for instead of a column, so a null result can mean just one thing:
    // no such row.
    if (PesquisaValor(QStringLiteral("zorve_pec.raca"), QStringLiteral("1"), QStringLiteral("codigo_raca"),
                      q.fieldByName(QStringLiteral("CODIGO_RACA")).asFloat())
            .isNull())
        recusa(tr("Atenção: Raça não cadastrada!"));
    if (PesquisaValor(QStringLiteral("zorve_pec.especie_gado"), QStringLiteral("1"), QStringLiteral("id_especie_gado"),
                      q.fieldByName(kCodigo).asFloat())
            .isNull())
        recusa(tr("Atenção: Espécie não cadastrada!"));
}

// One item per species and order; an item keeping its own species does not count itself.
void TF_OrdemCompraDetalhe::VerificaEspecieUnica() {
    db::Query& q = Q_Item_Ordem_Compra_Gado;
    const db::Field& especie = q.fieldByName(kCodigo);
    // A new row is always checked. An existing one is checked when its species differs from the
    // stored one.
    if (q.state() != db::Dataset::State::Insert && especie.value() == especie.oldValue()) return;
    // The row's own id is excluded. If item 12 changes from species 3 to 4, the count covers the
    // other items of the order with species 4, and one such item is enough to refuse.
    auto conta = consulta({"SELECT count(*) AS total FROM zorve_pec.item_ordem_compra_gado",
                           " WHERE id_ordem_compra_gado = :id_ordem_compra_gado AND id_especie_gado = :id_especie_gado",
                           "   AND id_item_ordem_compra_gado <> :id_item_ordem_compra_gado"});
    conta->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(NumeroOrdem());
    conta->paramByName(QStringLiteral("id_especie_gado")).setAsFloat(especie.asFloat());
    conta->paramByName(QStringLiteral("id_item_ordem_compra_gado"))
        .setAsFloat(q.fieldByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO")).asFloat());
    conta->open();
    if (conta->fieldByName(QStringLiteral("total")).asInteger() > 0)
        recusa(tr("Atenção: A espécie informada já foi cadastrada para esta ordem de compra."), Dialogs::Kind::Error);
}

// The state's list value of the species, when it has one.
void TF_OrdemCompraDetalhe::AtualizaPautaDoItem() {
    db::Query& q = Q_Item_Ordem_Compra_Gado;
    Q_AtualizaPauta.close();
    Q_AtualizaPauta.paramByName(QStringLiteral("UF")).setAsString(MainTable->fieldByName(QStringLiteral("UF")).asString());
    Q_AtualizaPauta.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(q.fieldByName(kCodigo).asFloat());
    Q_AtualizaPauta.open();
    // When the state has no list value for the species, the value already in the item stays.
    if (!Q_AtualizaPauta.isEmpty())
        q.fieldByName(QStringLiteral("Valor Pauta")).setValue(Q_AtualizaPauta.fieldByName(QStringLiteral("VALOR")).value());
}

// The price against the order's price table, or against the prices negotiated for the order.
void TF_OrdemCompraDetalhe::ClassificaPelaTabela() {
    db::Query& q = Q_Item_Ordem_Compra_Gado;
    // Chooses where the base value and margin come from: 0 reads the order's price table, 1 the
    // negotiated prices. Any other value returns without touching the situation.
    const int informarPreco = ParametroCompra("INFORMAR_PRECO_TABELA_OC");
    const Decimal valor = q.fieldByName(kValor).asDecimal();
    QString codigo;
    if (informarPreco == 0) {
        db::Query& item = QPrecoOriginacaoItem;
        item.close();
        item.paramByName(QStringLiteral("id_preco_originacao")).setValue(MainTable->fieldByName(QStringLiteral("id_preco_originacao")).value());
        item.paramByName(QStringLiteral("id_especie_gado")).setAsFloat(q.fieldByName(kCodigo).asFloat());
        item.open();
        // A species absent from the table has no base to compare with, so the item is refused. The
        // description of the table is looked up just for this message.
        if (item.isEmpty()) {
            const db::Field& tabela = MainTable->fieldByName(QStringLiteral("id_preco_originacao"));
            recusa(tr("Atenção! Espécie %1-%2 não localizada na Tabela de Preço Originação %3 - %4")
                       .arg(q.fieldByName(kCodigo).asString(), q.fieldByName(QStringLiteral("Espécie do Gado")).asString(),
                            tabela.asString(),
                            PesquisaValor(QStringLiteral("zorve_pec.preco_originacao"), QStringLiteral("descricao"),
                                          QStringLiteral("id_preco_originacao"), tabela.value())
                                .toString()));
        }
        codigo = situacaoDaTabela(item.fieldByName(QStringLiteral("valor_base")).asDecimal(),
                                  item.fieldByName(QStringLiteral("valor_margem_negociacao")).asDecimal(), valor);
    } else if (informarPreco == 1) {
        // locate also moves the cursor, and the two reads below depend on it standing on the
        // item's species. A closed dataset is treated like a missing species.
        if (!QNegociacaoEspecie.active() ||
            !QNegociacaoEspecie.locate(QStringLiteral("id_especie_gado"), {q.fieldByName(kCodigo).value()}))
            recusa(tr("Atenção! Espécie não informada em \"Preços Negociados\""));
        codigo = situacaoDaTabela(QNegociacaoEspecie.fieldByName(QStringLiteral("valor_tabela")).asDecimal(),
                                  QNegociacaoEspecie.fieldByName(QStringLiteral("VALOR_MARGEM_NEGOCIACAO")).asDecimal(), valor);
    } else {
        return;
    }
    // Code and text are written together, since the caller does not derive the text in this mode.
    q.fieldByName(kSituacaoItem).setAsString(codigo);
    q.fieldByName(kDescricaoSituacao).setAsString(textoDaSituacao(codigo));
}

// The price against the day's slaughter quota and the order's price release.
void TF_OrdemCompraDetalhe::ClassificaPelaCota() {
    db::Query& q = Q_Item_Ordem_Compra_Gado;
    // The parameter picks the order's entry date or its slaughter date. The same date goes to the
    // quota and to the release, so both are judged for one day.
    const QVariant referencia =
        MainTable->fieldByName(ParametroCompra("COTA_ABATE_DATA_DIGITACAO") != 0 ? QStringLiteral("Data") : QStringLiteral("Data Abate")).value();
    const QVariant empresa = MainTable->fieldByName(QStringLiteral("Empresa")).value();
    const QVariant especie = q.fieldByName(kCodigo).value();
    Q_ValorCota.close();
    Q_ValorCota.paramByName(QStringLiteral("DATA")).setValue(referencia);
    Q_ValorCota.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_ValorCota.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setValue(especie);
    Q_ValorCota.paramByName(QStringLiteral("UF")).setAsString(MainTable->fieldByName(QStringLiteral("UF")).asString());
    db::Query& liberacao = Q_LiberacaoCota;
    liberacao.close();
    liberacao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    liberacao.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    liberacao.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setValue(especie);
    liberacao.paramByName(QStringLiteral("FORMA_PAGAMENTO")).setAsString(q.fieldByName(kFormaPagamento).asString());
    liberacao.paramByName(QStringLiteral("DATA_VENCIMENTO")).setValue(referencia);
    // A release of another lot price line never raises an item's limit.
    liberacao.paramByName(QStringLiteral("ID_LOTE_ABATE_PRECO")).clear();
    // Both queries are opened in one call, so all parameters of both must be bound before it.
    db::Query::openTogether({&Q_ValorCota, &liberacao});

    // Without a quota row the limits start at zero, but both methods below test haCota first, so a
    // missing quota is not mistaken for a price of zero.
    const bool haCota = !Q_ValorCota.isEmpty();
    const Decimal cotaVista = haCota ? Q_ValorCota.fieldByName(QStringLiteral("PRECO_AVISTA")).asDecimal() : Decimal();
    const Decimal cotaPrazo = haCota ? Q_ValorCota.fieldByName(QStringLiteral("PRECO_APRAZO")).asDecimal() : Decimal();
    Decimal limiteVista = cotaVista;
    Decimal limitePrazo = cotaPrazo;
    // A release replaces the limit of its own form of payment: VI the cash limit, anything else
    // the term limit. The quota itself is kept apart, so a price allowed just by the release can
    // still be told from one within the quota.
    if (!liberacao.isEmpty()) {
        const Decimal liberado = liberacao.fieldByName(QStringLiteral("VALOR_ARROBA_LIBERADO")).asDecimal();
        if (liberacao.fieldByName(kFormaPagamento).asString() == QLatin1String("VI")) limiteVista = liberado;
        else limitePrazo = liberado;
    }
    const Decimal valor = q.fieldByName(kValor).asDecimal();
    const bool aVista = q.fieldByName(kFormaPagamento).asString() == QLatin1String("VI");
    const bool aPrazo = q.fieldByName(kFormaPagamento).asString() == QLatin1String("PR");
    // Any form other than VI is measured against the term price.
    const bool acimaDaCota = aVista ? valor > cotaVista : valor > cotaPrazo;
    QString codigo;
    // A method other than G stores the item and marks it. With a cash quota of 300 and a release
    // of 320, a price of 300 gives O, 310 gives L and 325 gives A. An empty parameter also lands
    // here.
    if (ParametroCompraTexto("VALIDAR_COTA_METODO") != QLatin1String("G")) {
        if (!haCota) codigo = QStringLiteral("A");
        else if ((aVista && valor > limiteVista) || (aPrazo && valor > limitePrazo)) codigo = QStringLiteral("A");
        else codigo = acimaDaCota ? QStringLiteral("L") : QStringLiteral("O");
    } else {
        // Method G refuses instead of marking: no quota, or a price over the limit, stops the post
        // with the allowed value in the message. The formatter serves those messages.
        const DisplayFormat formato(QStringLiteral("###,###0.00"));
        if (!haCota) recusa(tr("Não existe Cota para esta data! "));
        if (aVista && valor > limiteVista)
            recusa(tr("Valor ultrapassa a Cota! O Valor à Vista permitido é %1").arg(formato.format(limiteVista)));
        if (aPrazo && valor > limitePrazo)
            recusa(tr("Valor ultrapassa a Cota! O Valor à Prazo permitido é %1").arg(formato.format(limitePrazo)));
        // The refusals above have thrown by now, so what is left to tell is whether the price fits
        // the quota or needed the release.
        codigo = acimaDaCota ? QStringLiteral("L") : QStringLiteral("O");
    }
    q.fieldByName(kSituacaoItem).setAsString(codigo);
}

// Gives an empty text when the parameter dataset is closed or has no row, so callers can compare
// without checking first.
QString TF_OrdemCompraDetalhe::ParametroCompraTexto(const char* coluna) {
    db::Query& q = lista_->Q_Parametro_Compra;
    return q.active() && !q.isEmpty() ? q.fieldByName(QLatin1String(coluna)).asString() : QString();
}

// ---- commission rates -------------------------------------------------------------------------

TF_OrdemCompraDetalhe::TComissaoEspecie TF_OrdemCompraDetalhe::ComissaoEspecie(const QString& codigoAssessor) {
    // A blank advisor code, or one without a commission type, returns this untouched. The item
    // check then compares utiliza with 1 and goes no further.
    TComissaoEspecie comissao;
    const QString codigo = codigoAssessor.trimmed();
    if (codigo.isEmpty()) return comissao;
    db::Query& tipo = tipoComissao_;
    db::Param& p = tipo.paramByName(QStringLiteral("CODIGO_ENTIDADE"));
    // The query stays open between calls and is reopened when the advisor changes, so storing
    // several items of one order does not repeat the read. The comparison uses a double because
    // the parameter is bound as one.
    if (!tipo.active() || p.value() != QVariant(codigo.toDouble())) {
        tipo.close();
        p.setAsFloat(codigo.toDouble());
        tipo.open();
    }
    if (tipo.isEmpty()) return comissao;
    comissao.idEspecieComissao = static_cast<int>(tipo.fieldByName(QStringLiteral("ID_TIPO_COMISSAO")).asInteger());
    comissao.utiliza = static_cast<int>(tipo.fieldByName(QStringLiteral("UTILIZA")).asInteger());
    comissao.permite_alterar_aliquota = static_cast<int>(tipo.fieldByName(QStringLiteral("PERMITE_ALTERAR_ALIQUOTA")).asInteger());
    return comissao;
}

Decimal TF_OrdemCompraDetalhe::aliquotaComissaoEspecie(int idTipoComissao, int idEspecieGado) {
    auto q = consulta({"SELECT aliquota_comissao FROM zorve_pec.tipo_comissao_especie",
                       " WHERE id_tipo_comissao = :id_tipo_comissao AND id_especie_gado = :id_especie_gado"});
    q->paramByName(QStringLiteral("id_tipo_comissao")).setAsInteger(idTipoComissao);
    q->paramByName(QStringLiteral("id_especie_gado")).setAsInteger(idEspecieGado);
    q->open();
    // A missing rate is an error and not a zero, so an item cannot silently go without commission.
    // The message carries the commission type so that the user knows what to complete.
    if (q->isEmpty()) throw std::runtime_error(AliquotaNaoCadastrada(idTipoComissao).toStdString());
    return q->fieldByName(QStringLiteral("aliquota_comissao")).asDecimal();
}

QString TF_OrdemCompraDetalhe::AliquotaNaoCadastrada(int idTipoComissao) {
    return tr("Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no "
              "Tipo de Comissão [%1]")
        .arg(idTipoComissao);
}

// ---- lots and rights --------------------------------------------------------------------------

bool TF_OrdemCompraDetalhe::validarLoteEncerradoComNegociacaoOC() {
    // The check applies when the parameter is 1; otherwise closed lots do not hold back item
    // changes.
    if (Parametro("VALIDAR_ESPECIE_NEGOCIADA_OC") != 1) return true;
    // An aggregate without grouping returns exactly one row, so the field can be read with no test
    // for emptiness: 1 when some lot of the order is closed, null when none is. A lot counts as
    // closed when both its closing date and its closing user are set.
    auto q = consulta({"SELECT max(1) AS encerrado FROM zorve_pec.lote_abate",
                       " WHERE id_ordem_compra_gado = :id_ordem_compra_gado",
                       "   AND data_encerramento IS NOT NULL AND usuario_encerramento IS NOT NULL"});
    q->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(NumeroOrdem());
    q->open();
    if (q->fieldByName(QStringLiteral("encerrado")).asInteger() == 1) {
        Dialogs::warning(tr("Atenção!! O Lote já foi encerrado."), tr("Atenção"));
        return false;
    }
    return true;
}

// ---- the buttons ------------------------------------------------------------------------------

// The order row is saved before its items change, and goes on being edited.
void TF_OrdemCompraDetalhe::GravaOrdemAntesDoItem(bool reabreFormas) {
    // An order that is not being edited has nothing to save, and then the instalments are not
    // reopened either.
    if (!MainTable->isEditing()) return;
    Grava();
    MainTable->edit();
    // The include and change actions ask for the instalments to be reloaded after the save; the
    // delete action does not.
    if (reabreFormas) AbrePelaOrdem(Q_Forma_Pagamento, "ID_ORDEM_COMPRA_GADO");
}

void TF_OrdemCompraDetalhe::SpeedButton6Click() {
    if (!lista_->VerificaSituacao(true)) return;
    // The enabled state is tested again in case the method is called other than by a click. These
    // tests come before the order is saved, so a refusal here writes nothing.
    if (!SpeedButton6->isEnabled() || !validarLoteEncerradoComNegociacaoOC()) return;
    GravaOrdemAntesDoItem(true);
    // With the negotiated prices tab in use, items need those prices first. The order has already
    // been saved by now; the user is taken to the prices and no dialog opens.
    if (AbaVisivel(TabSheetPrecosNegociados) && QNegociacaoEspecie.isEmpty()) {
        Dialogs::warning(tr("Atenção! Preços negociados não informados!"));
        AbrePrecoOriginacao();
        if (DBEdit5->isVisible() && DBEdit5->isEnabled()) DBEdit5->setFocus();
        return;
    }
    // A new item has no earlier values to record. With this text empty, GravaItemNaTransacao skips
    // its audit call.
    LogZorve.clear();
    GuardaItemAntes(true);
    AcaoDoItem([](TF_OrdemCompraItens& dialogo, db::Query& itens) { dialogo.NovoRegistro(itens); });
}

void TF_OrdemCompraDetalhe::SpeedButton11Click() {
    if (Q_Item_Ordem_Compra_Gado.isEmpty()) return;
    if (!SpeedButton11->isEnabled() || !validarLoteEncerradoComNegociacaoOC()) return;
    GravaOrdemAntesDoItem(true);
    // The text is taken before the dialog opens, so the audit row holds the values from before the
    // change.
    LogZorve = TextoAuditoriaDoItem();
    GuardaItemAntes(false);
    AcaoDoItem([this](TF_OrdemCompraItens& dialogo, db::Query& itens) {
        // Runs with the dialog already created but before it loads the item. A disabled include
        // button is enough to call it; habilitaBotaoInclui is asked just when that button is
        // enabled.
        if (!SpeedButton6->isEnabled() || habilitaBotaoInclui()) AutorizaAlteracaoValorNegociado();
        dialogo.AlteraRegistro(itens);
    });
}

void TF_OrdemCompraDetalhe::SpeedButton13Click() {
    if (!lista_->VerificaSituacao(true)) return;
    if (Q_Item_Ordem_Compra_Gado.isEmpty()) return;
    if (!SpeedButton13->isEnabled() || !validarLoteEncerradoComNegociacaoOC()) return;
    GravaOrdemAntesDoItem(false);
    // Taken before the delete, while the row can still be read.
    LogZorve = TextoAuditoriaDoItem();
    GuardaItemAntes(false);
    AcaoDoItem([](TF_OrdemCompraItens& dialogo, db::Query& itens) { dialogo.ExcluiRegistro(itens, true, 0); });
}

// Gives, for example, "Espécie: Boi - Quantidade: 20 - Peso: 18 - Valor: 300". It reads the
// current row, so the cursor must stand on the item concerned.
QString TF_OrdemCompraDetalhe::TextoAuditoriaDoItem() {
    db::Query& q = Q_Item_Ordem_Compra_Gado;
    auto texto = [&](const char* campo) { return q.fieldByName(QString::fromUtf8(campo)).asString(); };
    return QStringLiteral("Espécie: ") + texto("Espécie do Gado") + QStringLiteral(" - Quantidade: ") + texto("Quantidade") +
           QStringLiteral(" - Peso: ") + texto("Média de Peso") + QStringLiteral(" - Valor: ") + texto("Valor Arroba");
}

// The items dialog is created for this one action and released in every case. What it
// stores, it stores with its audit row and the order's new totals (GravaItemNaTransacao);
// a refusal or failure leaves all of them as they were.
void TF_OrdemCompraDetalhe::AcaoDoItem(const std::function<void(TF_OrdemCompraItens&, db::Query&)>& acao) {
    auto dialogo = std::make_unique<TF_OrdemCompraItens>(this);
    // The post handler finds the dialog through this shared pointer, which does not own it.
    F_OrdemCompraItens = dialogo.get();
    // Declared after the dialog, so it runs before the dialog is destroyed and the shared pointer
    // never refers to a dead object. It also runs when an exception leaves the method.
    const auto libera = qScopeGuard([&] {
        F_OrdemCompraItens = nullptr;
        LogZorve.clear();
    });
    // Set before the action starts, because the dialog calls it while storing or deleting.
    dialogo->OnCommit = [this](bool excluindo) { GravaItemNaTransacao(excluindo); };
    try {
        acao(*dialogo, Q_Item_Ordem_Compra_Gado);
    } catch (...) {
        // The order row is put back before the error travels on, so the window does not keep
        // totals of an item change that was not stored.
        DesfazTotaisDaOrdem();
        throw;
    }
    // A delete has committed without the dialog's save.
    if (MainTable->updatesPending()) ConfirmaTotaisDaOrdem();
    // Reached when the action ended without an exception.
    Ativa_Adiantamento();
}

void TF_OrdemCompraDetalhe::GravaItemNaTransacao(bool excluindo) {
    // The text was collected before the action, and an empty one means an inclusion, which has no
    // old values.
    if (!LogZorve.isEmpty())
        GravaLogAuditoria(LogZorve, excluindo ? QStringLiteral("delete") : QStringLiteral("update"), QStringLiteral("F_OrdemCompraItens"));
    TabelasDescontoDoItem(excluindo);
    // The totals are read back from the database, so this has to follow the item's own changes and
    // those of its discount tables.
    CalculaTotais();
    // The order's own checks ran when it was saved before the item action.
    const bool antes = v_atualizando_situacao;
    // The flag is raised around the post of the order row. The former value is put back, not
    // simply false, so a caller that had already raised it keeps it raised, also after an
    // exception.
    v_atualizando_situacao = true;
    const auto restaura = qScopeGuard([&] { v_atualizando_situacao = antes; });
    MainTable->post();
    // The row is sent to the database but its pending changes are not yet confirmed in the
    // dataset. That is left to ConfirmaTotaisDaOrdem, so that DesfazTotaisDaOrdem can still cancel
    // them if the transaction fails.
    MainTable->applyUpdates();
}

// After the item's transaction committed: the order row keeps its new totals as stored.
void TF_OrdemCompraDetalhe::ConfirmaTotaisDaOrdem() {
    // Must not run before the commit: afterwards cancelUpdates can no longer bring back the former
    // totals.
    MainTable->commitUpdates();
    LogZorve.clear();
    // The post ended the editing state, so it is resumed and the user can go on with the order.
    if (!MainTable->isEditing()) MainTable->edit();
}

// After a refusal or failure: the order row shows its stored totals and instalments again.
void TF_OrdemCompraDetalhe::DesfazTotaisDaOrdem() {
    // Covers both stages: totals still being edited, and totals posted but not confirmed. Editing
    // is then resumed, as it was before the item action.
    if (MainTable->updatesPending() || MainTable->isEditing()) MainTable->cancelUpdates();
    if (!MainTable->isEditing()) MainTable->edit();
    // The instalments rewritten with the totals were undone with them.
    if (Q_Forma_Pagamento.active()) AbrePelaOrdem(Q_Forma_Pagamento, "ID_ORDEM_COMPRA_GADO");
}

// ---- totals -----------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::CalculaTotais() {
    AbrePelaOrdem(Q_Totais, "ID_ORDEM_COMPRA_GADO");
    // Fields can be written just while the row is in edit state, and the order may not be in it.
    if (!MainTable->isEditing()) MainTable->edit();
    auto total = [&](const char* coluna) { return Q_Totais.fieldByName(QLatin1String(coluna)).asDecimal(); };
    auto grava = [&](const char* campo, const Decimal& valor) { MainTable->fieldByName(QString::fromUtf8(campo)).setAsDecimal(valor); };
    // The order's rates are set to zero while the amounts come from Q_Totais, which gathers the
    // items, so no single order rate stands beside amounts that may mix several.
    grava("ALIQUOTA_FUNRURAL", Decimal());
    grava("VALOR_FUNRURAL", total("VALOR_FUNRURAL"));
    grava("ALIQUOTA_ICMS", Decimal());
    grava("REDUCAO_ICMS", Decimal());
    grava("VALOR_ICMS", total("VALOR_ICMS"));
    grava("Valor Total", total("VALOR_TOTAL"));
    grava("CABECA", total("CABECA"));
    grava("TOTAL_PAUTA", total("TOTAL_PAUTA"));
    // Comes last, after the new total has been written to the order row, so the instalments are
    // not updated against the old one.
    AtualizaParcelasFormaPagamento(false);
}
