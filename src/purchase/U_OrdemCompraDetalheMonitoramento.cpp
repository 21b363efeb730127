// Socio-environmental monitoring of the order's properties: the monitoring page with the
// order's requests and the result of the current one, the TAC number panel and the
// receiving property's request button. A request or a consult asks the monitoring service
// (tNicePlanetAPI, created for each click and freed with it) and stores what it answered:
// the request row and the TAC number it fills are written in one transaction.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "integrations/U_NicePlanetAPI.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/Transacao.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace {

const QString kPropriedade = QStringLiteral("ID_PROPRIEDADE_RURAL");
const QString kPropriedadeReceb = QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB");
const QString kChave = QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO");

bool semPropriedade(const db::Field& f) { return f.isNull() || f.asFloat() == 0; }

// An id as the service's client takes it: the number's digits.
QString textoDoId(const QVariant& id) { return db::isNullValue(id) ? QString() : db::decimalOf(id).toString(); }

// Which member of the service's answer each column of a request row keeps.
struct Copia {
    const char* campo;
    QString TMonitoramento::*texto;
    QDateTime TMonitoramento::*data;
};

// The request's state, its text and the service's message.
const Copia kSituacao[] = {
    {"ID_SOLICITACAO", &TMonitoramento::idSolicitacao, nullptr},
    {"SITUACAO_SOLICITACAO", &TMonitoramento::status_solicitacao, nullptr},
    {"DESCRICAO_SOLICITACAO", &TMonitoramento::status_solicitacao_descricao, nullptr},
    {"MENSAGEM", &TMonitoramento::smessage, nullptr}};

// What the service says of the property once it answered.
const Copia kResposta[] = {
    {"BIOMA", &TMonitoramento::bioma, nullptr},
    {"LATITUDE", &TMonitoramento::latitude, nullptr},
    {"LONGITUDE", &TMonitoramento::longitude, nullptr},
    {"COORDENADAS_ALTERADAS", &TMonitoramento::coordenadas_alteradas, nullptr},
    {"PARECER", &TMonitoramento::parecer, nullptr},
    {"TIPO_MONITORAMENTO", &TMonitoramento::tipo_monitoramento, nullptr},
    {"DATA_MONITORAMENTO", nullptr, &TMonitoramento::data_monitoramento},
    {"ANOTACOES", &TMonitoramento::anotacoes, nullptr},
    {"LATITUDE_DECIMAL", &TMonitoramento::latitudeDecimal, nullptr},
    {"LONGITUDE_DECIMAL", &TMonitoramento::longitudeDecimal, nullptr},
    {"ID_SMBA", &TMonitoramento::id_smba, nullptr},
    {"COMERCIALIZACAO", &TMonitoramento::nao_teve_comercializacao, nullptr},
    {"DATA_CADASTRO_PARTIDA", nullptr, &TMonitoramento::data_cadastro_partida},
    {"USUARIO_ALTERACAO_PERTIDA", &TMonitoramento::user_alteracao_partida, nullptr},
    {"BLOCKCHAINHASH", &TMonitoramento::blockChainHash, nullptr},
    {"ANALISE_CARTOGRAFICA_COMPL", &TMonitoramento::analise_cartografica_complemento, nullptr},
    {"ANALISE_CARTOGRAFICA_PARECER", &TMonitoramento::analise_cartografica_parecer, nullptr},
    {"LINK_PDF_RESULTADO", &TMonitoramento::pdf, nullptr}};

// The monitoring number and verdict of an answered request ("2").
const Copia kMonitoramento[] = {
    {"DATA_CONCLUSAO", nullptr, &TMonitoramento::data_conclusao},
    {"ID_MONITORAMENTO", &TMonitoramento::monitoramento, nullptr},
    {"SITUACAO_MONITORAMENTO", &TMonitoramento::status_monitoramento, nullptr},
    {"DESCRICAO_MONITORAMENTO", &TMonitoramento::status_monitoramento_descricao, nullptr}};

// The answer into the row's fields: an empty text or a zero date is no value.
template <std::size_t N>
void copia(db::Dataset& q, const TMonitoramento& m, const Copia (&colunas)[N]) {
    for (const Copia& c : colunas) {
        db::Field& f = q.fieldByName(QLatin1String(c.campo));
        const QVariant valor = c.texto ? QVariant(m.*c.texto) : QVariant(m.*c.data);
        if (c.texto ? (m.*c.texto).isEmpty() : !(m.*c.data).isValid()) f.clear();
        else f.setValue(valor);
    }
}

bool respondida(const TMonitoramento& m) { return m.status_solicitacao == u"2"; }

}  // namespace

void TF_OrdemCompraDetalhe::LigaMonitoramento() {
    F_OrdemCompraDetalhePrioridadeMonitoramento = new TF_OrdemCompraDetalhePrioridadeMonitoramento(this);
    for (QPushButton* botao : {btnIntegracaoNicePlanet, btnSolicitacaoReceb, bNovaSolicitacao})
        connect(botao, &QPushButton::clicked, this, guard([this, botao] { btnIntegracaoNicePlanetClick(botao); }));
    connect(btnAtualizaSolicitacao, &QPushButton::clicked, this, guard([this] { btnAtualizaSolicitacaoClick(); }));
    Q_OrdemCompraMonitoramento.afterOpen = [this](db::Dataset&) { AbreResultadoMonitoramento(); };
    Q_OrdemCompraMonitoramento.afterScroll = [this](db::Dataset&) { AbreResultadoMonitoramento(); };
    Q_OrdemCompraMonitoramento.afterInsert = [this](db::Dataset& q) { Q_OrdemCompraMonitoramentoAfterInsert(q); };
    Q_OrdemCompraMonitoramento.afterPost = [this](db::Dataset&) {
        Q_OrdemCompraMonitoramento.applyUpdates();
        Q_OrdemCompraMonitoramento.commitUpdates();
    };
    GridMonitoramento->setDataSource(&DS_OrdemCompraMonitoramento);
    const std::pair<const char*, const char*> pedidos[] = {
        {"ID_SOLICITACAO", QT_TR_NOOP("ID")},
        {"DATA_SOLICITACAO", QT_TR_NOOP("Data")},
        {"USUARIO_SOLICITACAO", QT_TR_NOOP("Usuário")},
        {"DESCRICAO_SOLICITACAO", QT_TR_NOOP("Situação")},
        {"PECUARISTA", QT_TR_NOOP("Pecuarista")}};
    for (const auto& [campo, titulo] : pedidos) GridMonitoramento->addColumn(QLatin1String(campo), tr(titulo), 130);
    GridResultadoMonitoramento->setDataSource(&DS_Monitoramento);
    // The fields carry their titles; the monitoring's own date is titled as the conclusion's.
    const char* const resultado[] = {
        QT_TR_NOOP("ID"), QT_TR_NOOP("Data"), QT_TR_NOOP("Situação"), QT_TR_NOOP("Mensagem"), QT_TR_NOOP("Bioma"),
        QT_TR_NOOP("Latitude"), QT_TR_NOOP("Longitude"), QT_TR_NOOP("Coordenadas Alteradas"), QT_TR_NOOP("Parecer"),
        QT_TR_NOOP("Tipo"), "DATA_MONITORAMENTO", QT_TR_NOOP("Anotações"), QT_TR_NOOP("Status"),
        QT_TR_NOOP("Latitude Decimal"), QT_TR_NOOP("Longitude Decimal"), QT_TR_NOOP("ID SMBA"),
        QT_TR_NOOP("Comercialização"), QT_TR_NOOP("Data Partida"), QT_TR_NOOP("Usuário Partida"),
        QT_TR_NOOP("Código Hash"), QT_TR_NOOP("Analise Cartográfica Complementar"),
        QT_TR_NOOP("Analise Cartográfica Receber"), QT_TR_NOOP("Arquivo Retorno NicePlanet")};
    for (const char* campo : resultado) {
        const QString nome = QString::fromUtf8(campo);
        GridResultadoMonitoramento->addColumn(nome, nome == u"DATA_MONITORAMENTO" ? tr("Data") : tr(campo), 120);
    }
}

// ---- what the opening and the state tool bar run --------------------------------------------

// The monitoring pages follow the company's monitoring integration; the monitoring numbers
// are typed only on a pending order, and requests are asked only by a user who may change
// orders, outside the consultation mode.
void TF_OrdemCompraDetalhe::ConfiguraMonitoramento() {
    const bool monitoramento = ParametroCompra("UTILIZA_INTEGRACAO_NICEPLANET") == 1;
    pnlNumeroMonitoramentoTac->setVisible(monitoramento);
    MostraAba(tbPropriedadeRecebimento, monitoramento);
    const bool pendente = Situacao() == QLatin1String("PE");
    DBEdtNumeroMonitoramentoTac->setReadOnly(!pendente);
    DBEdtNumeroMonitTacReceb->setReadOnly(!pendente);
    for (QPushButton* b : {btnIntegracaoNicePlanet, btnSolicitacaoReceb, bNovaSolicitacao, btnAtualizaSolicitacao})
        b->setEnabled(!SomenteLeitura() && !ModoConsulta());
    MostraAba(tabMonitoramento, monitoramento);
    if (!monitoramento) return;
    PreencheClausulaMonitoramento();
    AbrePelaOrdem(Q_OrdemCompraMonitoramento, "ID_ORDEM_COMPRA_GADO");
}

// The requests without order of the order's properties come along (IN-list key 25).
void TF_OrdemCompraDetalhe::PreencheClausulaMonitoramento() {
    LimpaClausulaIn(25);
    // A new order has no property yet.
    const db::Field& propriedade = MainTable->fieldByName(kPropriedade);
    if (!semPropriedade(propriedade)) InsereClausulaIn(25, propriedade.value());
    const db::Field& recebimento = MainTable->fieldByName(kPropriedadeReceb);
    if (!semPropriedade(recebimento)) InsereClausulaIn(25, recebimento.value());
}

// Each property's request button reads "Consultar" once the newest request of its property
// has a monitoring number, "Solicitar" otherwise.
void TF_OrdemCompraDetalhe::AtualizaBotoesMonitoramento() {
    const db::Query& q = Q_OrdemCompraMonitoramento;
    if (!q.active()) return;
    const std::pair<QPushButton*, const char*> botoes[] = {{btnIntegracaoNicePlanet, "PROPRIEDADE_PRINCIPAL"},
                                                           {btnSolicitacaoReceb, "PROPRIEDADE_RECEBIMENTO"}};
    const int monitoramento = q.fieldByName(QStringLiteral("ID_MONITORAMENTO")).index();
    for (const auto& [botao, flag] : botoes) {
        const int coluna = q.fieldByName(QLatin1String(flag)).index();
        bool consulta = false;
        for (int linha = 0; linha < q.fetchedCount(); ++linha)
            if (db::decimalOf(q.valueAt(linha, coluna)) == Decimal::fromInt(1)) {
                consulta = !db::isNullValue(q.valueAt(linha, monitoramento));
                break;
            }
        botao->setText(consulta ? tr("Consultar Monitoramento") : tr("Solicitar Monitoramento"));
    }
}

// ---- the request list ----------------------------------------------------------------------

void TF_OrdemCompraDetalhe::AbreResultadoMonitoramento() {
    db::Query& pedidos = Q_OrdemCompraMonitoramento;
    Q_Monitoramento.close();
    Q_Monitoramento.paramByName(QStringLiteral("id_monitoramento"))
        .setValue(pedidos.isEmpty() ? QVariant() : pedidos.fieldByName(QStringLiteral("ID_MONITORAMENTO")).value());
    Q_Monitoramento.open();
}

void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterInsert(db::Dataset& q) {
    q.fieldByName(kChave).setAsFloat(ProximoSequencial(QStringLiteral("ZORVE_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO")));
    q.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    q.fieldByName(QStringLiteral("USUARIO_SOLICITACAO")).setAsString(UsuarioBanco());
}

// The list read again, its captions and the result of its current request; a failure
// already on its way is the one reported.
void TF_OrdemCompraDetalhe::ReabreSolicitacoes(const QVariant& chave) {
    AbrePelaOrdem(Q_OrdemCompraMonitoramento, "ID_ORDEM_COMPRA_GADO");
    AtualizaBotoesMonitoramento();
    if (chave.isValid()) Q_OrdemCompraMonitoramento.locate(kChave, {chave});
}

void TF_OrdemCompraDetalhe::ComSolicitacoesRelidas(const std::function<void()>& passos, const QVariant& chave) {
    try {
        passos();
    } catch (...) {
        try {
            ReabreSolicitacoes(chave);
        } catch (...) {
        }
        throw;
    }
    ReabreSolicitacoes(chave);
}

// ---- request or consult ------------------------------------------------------------------------

// The order row holds what was typed: a new order is saved first, so its requests have an
// order to belong to.
void TF_OrdemCompraDetalhe::PostaOrdemParaMonitoramento() {
    if (MainTable->state() == db::Dataset::State::Insert) {
        Grava();
        MainTable->edit();
    } else if (MainTable->isEditing() && MainTable->modified()) {
        MainTable->post();
        MainTable->edit();
    }
}

// The property's CAR; a property without one (or no property) is refused with its warning.
QString TF_OrdemCompraDetalhe::CarDaPropriedade(const QVariant& propriedade) {
    QString car;
    if (!propriedade.isNull()) {
        db::Query q(Data_Base(), {QStringLiteral("SELECT NUMERO_CAR FROM ZORVE_PEC.PROPRIEDADE_RURAL"),
                                  QStringLiteral(" WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL")});
        q.paramByName(kPropriedade).setValue(propriedade);
        q.open();
        if (!q.isEmpty()) car = q.fieldByName(QStringLiteral("NUMERO_CAR")).asString();
    }
    if (car.trimmed().isEmpty()) {
        Dialogs::warning(tr("É Necessário informar o número do car, verifique o cadastro da propriedade rural!"));
        throw Abort();
    }
    return car;
}

QString TF_OrdemCompraDetalhe::TextoDaOrdem(const char* campo) const {
    const db::Field& f = MainTable->fieldByName(QString::fromUtf8(campo));
    return f.dataType() == db::FieldType::Decimal ? textoDoId(f.value()) : f.asString();
}

void TF_OrdemCompraDetalhe::btnIntegracaoNicePlanetClick(QPushButton* botao) {
    if (SomenteLeitura()) return;
    PostaOrdemParaMonitoramento();
    PreencheClausulaMonitoramento();
    ComSolicitacoesRelidas([&] {
        tNicePlanetAPI api(Data_Base());
        AbrePelaOrdem(Q_OrdemCompraMonitoramento, "ID_ORDEM_COMPRA_GADO");
        // IN-list key 26: the properties the priority dialog offers.
        LimpaClausulaIn(26);
        const bool pagina = botao == bNovaSolicitacao;
        std::vector<const db::Field*> candidatas;
        if (pagina || botao == btnIntegracaoNicePlanet) candidatas.push_back(&MainTable->fieldByName(kPropriedade));
        if (pagina || botao == btnSolicitacaoReceb) candidatas.push_back(&MainTable->fieldByName(kPropriedadeReceb));
        for (const db::Field* f : candidatas)
            if (!semPropriedade(*f)) InsereClausulaIn(26, f->value());
        // A button whose property is not given has no CAR to send.
        const QVariant propriedade = semPropriedade(*candidatas.front()) ? QVariant() : candidatas.front()->value();
        if (!pagina && propriedade.isNull()) CarDaPropriedade(propriedade);
        if (!pagina && SolicitacaoEmAndamento(propriedade)) ConsultaSolicitacao(api, propriedade);
        else NovaSolicitacao(api);
    });
}

// The newest request of the property becomes the current one; true when the service is
// still working on it (open or in analysis).
bool TF_OrdemCompraDetalhe::SolicitacaoEmAndamento(const QVariant& propriedade) {
    db::Query& q = Q_OrdemCompraMonitoramento;
    if (propriedade.isNull() || !q.locate(kPropriedade, {propriedade})) return false;
    const db::Field& situacao = q.fieldByName(QStringLiteral("SITUACAO_SOLICITACAO"));
    return !situacao.isNull() && (situacao.asInteger() == 0 || situacao.asInteger() == 1);
}

// A request of the property still without a monitoring number, looked for without moving
// through the list.
bool TF_OrdemCompraDetalhe::SolicitacaoPendente(const QVariant& propriedade) const {
    const db::Query& q = Q_OrdemCompraMonitoramento;
    const int colunaPropriedade = q.fieldByName(kPropriedade).index();
    const int colunaMonitoramento = q.fieldByName(QStringLiteral("ID_MONITORAMENTO")).index();
    for (int linha = 0; linha < q.fetchedCount(); ++linha) {
        const QVariant dela = q.valueAt(linha, colunaPropriedade);
        if (!db::isNullValue(dela) && db::decimalOf(dela) == db::decimalOf(propriedade) &&
            db::isNullValue(q.valueAt(linha, colunaMonitoramento)))
            return true;
    }
    return false;
}

void TF_OrdemCompraDetalhe::ConsultaSolicitacao(tNicePlanetAPI& api, const QVariant& propriedade) {
    const QString car = CarDaPropriedade(propriedade);
    db::Query& q = Q_OrdemCompraMonitoramento;
    const TMonitoramento m = api.obterMonitoramento(
        car, ParametroCompraTexto("NICEPLANET_CODIGO_UNIDADE"), TextoDaOrdem("Número Ordem Compra"),
        q.fieldByName(QStringLiteral("ID_SOLICITACAO")).asString(), true, TextoDaOrdem("PRIORIDADE_SOLICITACAO"),
        QStringLiteral(" "), textoDoId(propriedade));
    GravaConsulta(m);
}

// The answer of a consult into the current request, which a request made elsewhere for
// the property joins the order with; an answered one also fills the order's TAC number of
// its property and saves the order, all in one transaction. An answer without request id
// (the service failed, and said so) changes nothing.
void TF_OrdemCompraDetalhe::GravaConsulta(const TMonitoramento& m) {
    if (m.idSolicitacao.isEmpty()) return;
    db::Query& q = Q_OrdemCompraMonitoramento;
    q.edit();
    copia(q, m, kSituacao);
    if (q.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).isNull())
        q.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    if (respondida(m)) {
        copia(q, m, kMonitoramento);
        copia(q, m, kResposta);
    }
    const char* tac = respondida(m) ? CampoTacDaSolicitacao() : nullptr;
    if (tac && !m.monitoramento.isEmpty()) GravaSolicitacaoComOrdem(tac, m.monitoramento);
    else EmUmaTransacao([this] { Q_OrdemCompraMonitoramento.post(); });
}

// The order's field that keeps the monitoring number of the current request's property.
const char* TF_OrdemCompraDetalhe::CampoTacDaSolicitacao() const {
    const db::Query& q = Q_OrdemCompraMonitoramento;
    if (q.fieldByName(QStringLiteral("PROPRIEDADE_PRINCIPAL")).asInteger() == 1) return "NUMERO_MONITORAMENTO_TAC";
    if (q.fieldByName(QStringLiteral("PROPRIEDADE_RECEBIMENTO")).asInteger() == 1) return "NUMERO_MONIT_TAC_RECEB";
    return nullptr;
}

// The request row being edited is written and the order, with `valor` in its field
// `campo`, saved in the same transaction. On failure neither is written and the field
// gets back the value it had.
void TF_OrdemCompraDetalhe::GravaSolicitacaoComOrdem(const char* campo, const QVariant& valor) {
    if (!MainTable->isEditing()) MainTable->edit();
    const QVariant anterior = MainTable->fieldByName(QLatin1String(campo)).value();
    MainTable->fieldByName(QLatin1String(campo)).setValue(valor);
    try {
        if (!Data_Base().inTransaction()) Data_Base().startTransaction();
        Q_OrdemCompraMonitoramento.post();
        Grava();
    } catch (...) {
        if (Data_Base().inTransaction()) Data_Base().rollback();
        if (!MainTable->isEditing()) MainTable->edit();
        MainTable->fieldByName(QLatin1String(campo)).setValue(anterior);
        throw;
    }
    MainTable->edit();
}

void TF_OrdemCompraDetalhe::NovaSolicitacao(tNicePlanetAPI& api) {
    auto* dialogo = F_OrdemCompraDetalhePrioridadeMonitoramento;
    dialogo->setPrioridade(static_cast<int>(MainTable->fieldByName(QStringLiteral("PRIORIDADE_SOLICITACAO")).asInteger()));
    dialogo->exec();
    if (!dialogo->vConfirmaSolicitacao) throw Abort();
    const QString observacao = dialogo->edtObservacao->toPlainText();
    const QVariant propriedade = dialogo->PropriedadeEscolhida();
    if (propriedade.isNull()) throw Abort();
    const QString car = CarDaPropriedade(propriedade);
    if (SolicitacaoPendente(propriedade)) {
        Dialogs::warning(tr("Operação não permitida! Já existe uma Solicitação Pendente"));
        return;
    }
    db::Query& q = Q_OrdemCompraMonitoramento;
    const TMonitoramento m =
        api.obterMonitoramento(car, ParametroCompraTexto("NICEPLANET_CODIGO_UNIDADE"), TextoDaOrdem("Número Ordem Compra"),
                               {}, true, QString::number(dialogo->Prioridade()), observacao, textoDoId(propriedade));
    // A failed request comes back without its id: nothing was asked, nothing is kept.
    if (m.status_solicitacao.isEmpty() || m.idSolicitacao.isEmpty() || m.idSolicitacao == u"0") return;
    q.append();
    copia(q, m, kSituacao);
    q.fieldByName(QStringLiteral("DATA_SOLICITACAO")).setAsDateTime(DataServidor());
    copia(q, m, kResposta);
    q.fieldByName(kPropriedade).setValue(propriedade);
    q.post();
    // The order takes the priority of its latest request, saved with the order's next save:
    // the request row stands whatever becomes of the order's other changes.
    if (!MainTable->isEditing()) MainTable->edit();
    MainTable->fieldByName(QStringLiteral("PRIORIDADE_SOLICITACAO")).setAsInteger(dialogo->Prioridade());
}

// ---- refresh of the current request ------------------------------------------------------------

void TF_OrdemCompraDetalhe::btnAtualizaSolicitacaoClick() {
    if (SomenteLeitura()) return;
    db::Query& q = Q_OrdemCompraMonitoramento;
    const QVariant chave = q.active() && !q.isEmpty() ? q.fieldByName(kChave).value() : QVariant();
    ComSolicitacoesRelidas(
        [&] {
            tNicePlanetAPI api(Data_Base());
            if (!chave.isValid() || q.fieldByName(QStringLiteral("ID_SOLICITACAO")).isNull()) return;
            const TMonitoramento m = api.obterMonitoramento(
                TextoDaOrdem("NUMERO_CAR"), ParametroCompraTexto("NICEPLANET_CODIGO_UNIDADE"),
                TextoDaOrdem("Número Ordem Compra"), q.fieldByName(QStringLiteral("ID_SOLICITACAO")).asString(), true,
                TextoDaOrdem("PRIORIDADE_SOLICITACAO"), QStringLiteral(" "), QStringLiteral("0"));
            GravaConsulta(m);
        },
        chave);
}
