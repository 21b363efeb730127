// The header of the purchase order record window: each code edit's lookup (its button or
// F3), its enter and exit handlers, the negotiated term and the slaughter type's panel.
// A refused code shows its message and leaves the rest of the order as it was.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

namespace Sql = OrdemCompraDetalheSql;

std::unique_ptr<db::Query> consulta(const QStringList& sql) { return std::make_unique<db::Query>(Data_Base(), sql); }

bool semCodigo(const db::Field& codigo) { return codigo.isNull() || codigo.asFloat() == 0; }

// Gives the focus to a control once the focus change under way (an edit being left) ends.
void foca(QWidget* w) {
    QTimer::singleShot(0, w, [w] {
        if (w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
    });
}

void limpa(db::Field& campo) {
    if (!campo.isNull()) campo.clear();
}

// The row of an entity code as the header's edits need it; empty for an unknown code.
std::unique_ptr<db::Query> entidade(const db::Field& codigo) {
    auto q = consulta(Sql::entidadeDoCabecalho());
    q->paramByName(QStringLiteral("CODIGO_ENTIDADE")).setAsFloat(codigo.asFloat());
    q->open();
    return q;
}

bool marcado(db::Query& q, const char* coluna) { return q.fieldByName(QLatin1String(coluna)).asInteger() == 1; }

}  // namespace

// Every code edit with its lookup button, enter and exit handlers. A user who may not change
// the order reaches none of them (its edits are read-only, its buttons off), and the
// handlers refuse all the same.
void TF_OrdemCompraDetalhe::LigaCabecalho() {
    struct Codigo {
        DBEdit* edit;
        QPushButton* botao;
        void (TF_OrdemCompraDetalhe::*saida)();
        void (TF_OrdemCompraDetalhe::*pesquisa)();
        void (TF_OrdemCompraDetalhe::*entrada)();
    };
    const Codigo codigos[] = {
        {DBEdtAssessor, SpeedButton12, &TF_OrdemCompraDetalhe::DBEdtAssessorExit, &TF_OrdemCompraDetalhe::SpeedButton12Click,
         &TF_OrdemCompraDetalhe::DBEdtAssessorEnter},
        {DBEdit2, SpeedButton9, &TF_OrdemCompraDetalhe::DBEdit2Exit, &TF_OrdemCompraDetalhe::SpeedButton9Click, nullptr},
        {DBEdit3, SpeedButton10, &TF_OrdemCompraDetalhe::DBEdit3Exit, &TF_OrdemCompraDetalhe::SpeedButton10Click,
         &TF_OrdemCompraDetalhe::DBEdit3Enter},
        // The origin order of the integration shares the property's handlers.
        {edtIdOrdemCompraIntegracao, nullptr, &TF_OrdemCompraDetalhe::DBEdit3Exit, nullptr, &TF_OrdemCompraDetalhe::DBEdit3Enter},
        {DBEdtComprador, SpeedButton14, &TF_OrdemCompraDetalhe::DBEdtCompradorExit, &TF_OrdemCompraDetalhe::SpeedButton14Click,
         nullptr},
        {DBEDT_ResponsavelAbate, BTN_ResponsavelAbate, &TF_OrdemCompraDetalhe::DBEDT_ResponsavelAbateExit,
         &TF_OrdemCompraDetalhe::BTN_ResponsavelAbateClick, nullptr},
        {DBEdt_Procedencia, b_destino_abate, &TF_OrdemCompraDetalhe::DBEdt_ProcedenciaExit,
         &TF_OrdemCompraDetalhe::b_destino_abateClick, nullptr},
        {DBEdtMoeda, b_moeda, &TF_OrdemCompraDetalhe::DBEdtMoedaExit, &TF_OrdemCompraDetalhe::b_moedaClick, nullptr},
        {DBEdtTransportadora, b_transportadora, &TF_OrdemCompraDetalhe::DBEdtTransportadoraExit,
         &TF_OrdemCompraDetalhe::b_transportadoraClick, nullptr},
        {DBEdit5, nullptr, &TF_OrdemCompraDetalhe::DBEdit5Exit, nullptr, &TF_OrdemCompraDetalhe::DBEdit5Enter},
    };
    auto permitido = [this](void (TF_OrdemCompraDetalhe::*handler)()) {
        return [this, handler] {
            if (!SomenteLeitura()) (this->*handler)();
        };
    };
    for (const Codigo& c : codigos) {
        c.edit->onExit = permitido(c.saida);
        if (c.entrada) c.edit->onEnter = permitido(c.entrada);
        if (c.botao) connect(c.botao, &QPushButton::clicked, this, guard(permitido(c.pesquisa)));
        c.edit->setLookupButton(c.botao);
    }
    edtIdOrdemCompraIntegracao->setLookupButton(SpeedButton10);
}

// A user without the update right only looks at an order (a new one is typed all the same).
bool TF_OrdemCompraDetalhe::SomenteLeitura() const {
    return NO_Update && MainTable->state() != db::Dataset::State::Insert;
}

// The read-only run switches off buttons, menu entries and grids; the header's own edits
// become read-only too.
void TF_OrdemCompraDetalhe::CabecalhoSomenteLeitura() {
    if (!SomenteLeitura()) return;
    for (DBEdit* e : {DBEdtAssessor, DBEdit2, DBEdit3, edtIdOrdemCompraIntegracao, DBEdtComprador, DBEDT_ResponsavelAbate,
                      DBEdt_Procedencia, DBEdtMoeda, DBEdtTransportadora, DBEdit5})
        e->setReadOnly(true);
}

void TF_OrdemCompraDetalhe::EditaOrdem() {
    if (!MainTable->isEditing()) MainTable->edit();
}

db::Field& TF_OrdemCompraDetalhe::Campo(const char* nome) const { return MainTable->fieldByName(QString::fromUtf8(nome)); }

// The value picked in a lookup goes into the edit's field and the edit's exit handler runs
// as if the user had left it; a cancelled lookup changes nothing.
void TF_OrdemCompraDetalhe::GuardaPesquisado(DBEdit* edit, const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) return;
    EditaOrdem();
    MainTable->fieldByName(edit->link().fieldName()).setValue(valor);
    edit->onExit();
}

// ---- advisor --------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdtAssessorEnter() { vAssessorAnterior = Campo("Código Assessor").asFloat(); }

// An advisor left as it was when the edit was entered is not looked up again (the window's
// close and its buttons run the exit of the edit they leave).
void TF_OrdemCompraDetalhe::DBEdtAssessorExit() {
    const db::Field& codigo = Campo("Código Assessor");
    if (codigo.asFloat() == vAssessorAnterior && !codigo.isNull()) return;
    EditaOrdem();
    digita_comissao = false;
    if (semCodigo(codigo)) {
        limpa(Campo("ID_ENTIDADE_ACESSOR"));
        limpa(Campo("Assessor Pecuário"));
        return;
    }
    auto e = entidade(codigo);
    if (!e->isEmpty() && !marcado(*e, "ATIVA")) {
        Dialogs::error(tr("Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        throw Abort();
    }
    if (e->isEmpty() || !marcado(*e, "ASSESSOR")) {
        Dialogs::information(tr("O Código selecionado não é um assessor valido! "));
        limpa(Campo("Código Assessor"));
        limpa(Campo("ID_ENTIDADE_ACESSOR"));
        limpa(Campo("Assessor Pecuário"));
        foca(DBEdtAssessor);
        return;
    }
    Campo("ID_ENTIDADE_ACESSOR").setValue(e->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    Campo("Assessor Pecuário").setValue(e->fieldByName(QStringLiteral("NOME")).value());
    ComissaoAssessor();
    DigitaValorComissao();
    AtualizaAliquotaComissaoItens();
}

void TF_OrdemCompraDetalhe::SpeedButton12Click() {
    DBEdtAssessor->setFocus();
    GuardaPesquisado(DBEdtAssessor, F_PesquisaGlobal5->Open(Sql::pesquisaAssessores(), 1, 2, 3, pgWordSearch));
}

// ---- producer -------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdit2Exit() {
    EditaOrdem();
    const db::Field& codigo = Campo("Código Pecuarista");
    if (semCodigo(codigo)) {
        limpa(Campo("Pecuarista"));
        ConfiguraTipoAbate(Campo("TIPO_ABATE").asString());
        return;
    }
    auto e = entidade(codigo);
    if (!e->isEmpty() && !marcado(*e, "ATIVA")) {
        Dialogs::error(tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        throw Abort();
    }
    if (e->isEmpty() || !marcado(*e, "PROPRIETARIO")) {
        Dialogs::information(tr("O Código selecionado não é um pecuarista válido! "));
        limpa(Campo("Pecuarista"));
        foca(DBEdit2);
        ConfiguraTipoAbate(Campo("TIPO_ABATE").asString());
        return;
    }
    const QVariant id = e->fieldByName(QStringLiteral("ID_ENTIDADE")).value();
    Campo("ID_ENTIDADE_PROPRIETARIO").setValue(id);
    Campo("ID_PECUARISTA").setValue(id);
    Campo("Pecuarista").setValue(e->fieldByName(QStringLiteral("NOME")).value());
    VerificaCartaoAssinatura();

    // The producer's social-security category and whether the order is free of Funrural: a
    // producer that withholds it makes a new or changed order free for a legal person.
    auto perfil = consulta(Sql::perfilFunrural());
    perfil->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(id);
    perfil->open();
    if (!perfil->isEmpty()) {
        Campo("PREVIDENCIA").setValue(perfil->fieldByName(QStringLiteral("PREVIDENCIA")).value());
        const bool destaca = marcado(*perfil, "DESTACA_FUNRURAL");
        DBCheckBox4->setVisible(destaca);
        db::Field& funrural = Campo("Funrural");
        const bool mudou = MainTable->state() == db::Dataset::State::Insert || codigo.value() != codigo.oldValue();
        if (!destaca) funrural.setAsInteger(0);
        else if (mudou)
            funrural.setAsInteger(perfil->fieldByName(QStringLiteral("TIPO_PESSOA")).asString() != QLatin1String("F") ? 1 : 0);
    }
    if (!lista_->validarOCTerceiro()) {
        Dialogs::warning(tr("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista %1 - %2")
                             .arg(codigo.asString(), Campo("Pecuarista").asString()));
        foca(DBEdit2);
        throw Abort();
    }
    ConfiguraTipoAbate(Campo("TIPO_ABATE").asString());
}

void TF_OrdemCompraDetalhe::SpeedButton9Click() {
    DBEdit2->setFocus();
    GuardaPesquisado(DBEdit2, F_PesquisaGlobal5->Open(Sql::pesquisaProprietarios(), 1, 2, 3, pgWordSearch));
}

// ---- rural property -------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdit3Enter() { GuardaEntradaUF = Campo("ID_PROPRIEDADE_RURAL").asString(); }

// A property of the producer that is not blocked fills the order's place and distances; a
// changed property prices the items' official list values anew for its state.
void TF_OrdemCompraDetalhe::DBEdit3Exit() {
    EditaOrdem();
    const db::Field& propriedade = Campo("ID_PROPRIEDADE_RURAL");
    if (semCodigo(propriedade)) {
        for (const char* campo : {"Propriedade Rural", "Cidade", "UF", "Distância Terra", "Distância Asfalto", "Distância Total"})
            limpa(Campo(campo));
    } else if (!CopiaPropriedade(propriedade)) {
        foca(DBEdit3);
        return;
    }
    if (GuardaEntradaUF != GuardaSaidaUF && !Q_Item_Ordem_Compra_Gado.isEmpty()) AtualizaPautaItens();
    if (!semCodigo(propriedade)) AtualizaDistancias();
}

// The property's description and place, when it belongs to the producer and is not
// blocked; false (after the message) otherwise.
bool TF_OrdemCompraDetalhe::CopiaPropriedade(const db::Field& propriedade) {
    if (!lista_->ValidaPropriedade(Campo("ID_ENTIDADE_PROPRIETARIO").asFloat(), propriedade.asFloat())) return false;
    db::Query& bloqueio = lista_->Q_VerificaSituacao;
    bloqueio.close();
    bloqueio.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(propriedade.value());
    bloqueio.open();
    if (!bloqueio.isEmpty() && bloqueio.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("B") &&
        bloqueio.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString() != QLatin1String("A")) {
        Dialogs::warning(tr("Atenção! Propriedade Rural Bloqueada!\rMotivo: ") + bloqueio.fieldByName(QStringLiteral("MOTIVO")).asString(),
                         tr("Atenção"));
        return false;
    }
    Q_PropriedadeRural.close();
    Q_PropriedadeRural.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(propriedade.value());
    Q_PropriedadeRural.open();
    GuardaSaidaUF = propriedade.asString();
    const std::pair<const char*, const char*> copias[] = {{"Propriedade Rural", "DESCRICAO"}, {"Cidade", "CIDADE"},
                                                          {"UF", "UF"},         {"NUMERO_CAR", "NUMERO_CAR"},
                                                          {"LATITUDE", "LATITUDE"}, {"LONGITUDE", "LONGITUDE"}};
    for (const auto& [destino, origem] : copias)
        Campo(destino).setValue(Q_PropriedadeRural.fieldByName(QLatin1String(origem)).value());
    return true;
}

// Every item's official list value for the order's state, in one statement; the items are
// then read again.
void TF_OrdemCompraDetalhe::AtualizaPautaItens() {
    auto q = consulta(Sql::atualizaPautaItens());
    q->paramByName(QStringLiteral("UF")).setValue(Campo("UF").value());
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    q->execSql();
    AtivaQuery();
}

void TF_OrdemCompraDetalhe::AtualizaDistancias() {
    if (!MainTable->isEditing()) return;
    auto q = consulta(Sql::distanciasPropriedade());
    q->paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(Campo("ID_PROPRIEDADE_RURAL").value());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(lista_->CodigoEmpresa());
    q->open();
    const Decimal terra = q->fieldByName(QStringLiteral("TERRA")).asDecimal();
    const Decimal asfalto = q->fieldByName(QStringLiteral("ASFALTO")).asDecimal();
    Campo("Distância Terra").setAsDecimal(terra);
    Campo("Distância Asfalto").setAsDecimal(asfalto);
    Campo("Distância Total").setAsDecimal(terra + asfalto);
}

// The lookup always counts as a change of property when its edit already had the focus:
// both guards are emptied and no enter handler runs.
void TF_OrdemCompraDetalhe::SpeedButton10Click() {
    GuardaEntradaUF.clear();
    GuardaSaidaUF.clear();
    DBEdit3->setFocus();
    const QVariant dono = Campo("ID_ENTIDADE_PROPRIETARIO").value();
    const qint64 proprietario = dono.isNull() ? 0 : static_cast<qint64>(Campo("ID_ENTIDADE_PROPRIETARIO").asFloat());
    GuardaPesquisado(DBEdit3, F_PesquisaGlobal5->Open(Sql::pesquisaPropriedades(proprietario), 1, 2, 3, pgWordSearch));
}

// ---- buyer ----------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdtCompradorExit() {
    if (!MainTable->isEditing()) return;
    const db::Field& codigo = Campo("Código Funcionário");
    if (semCodigo(codigo)) {
        limpa(Campo("Comprador Ordem Compra"));
        return;
    }
    auto q = consulta(Sql::funcionarioPorCodigo());
    q->paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setAsFloat(codigo.asFloat());
    q->open();
    if (q->isEmpty()) {
        Dialogs::information(tr("O Código selecionado não é um Funcionário Comprador válido! "));
        limpa(Campo("Código Funcionário"));
        limpa(Campo("Comprador Ordem Compra"));
        foca(DBEdtComprador);
        return;
    }
    if (!marcado(*q, "ATIVA")) {
        Dialogs::error(tr("Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        throw Abort();
    }
    Campo("Comprador Ordem Compra").setValue(q->fieldByName(QStringLiteral("NOME")).value());
}

void TF_OrdemCompraDetalhe::SpeedButton14Click() {
    DBEdtComprador->setFocus();
    F_PesquisaGlobal->Query().close();
    F_PesquisaGlobal->Query().sql().setLines({Sql::pesquisaCompradores()});
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    GuardaPesquisado(DBEdtComprador, F_PesquisaGlobal->Open());
}

// ---- slaughter responsible ------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEDT_ResponsavelAbateExit() {
    EditaOrdem();
    const db::Field& codigo = Campo("CODIGO_RESPONSAVEL_ABATE");
    if (codigo.asString().trimmed().isEmpty()) {
        limpa(Campo("ID_ENTIDADE_RESPONSAVEL_ABATE"));
        limpa(Campo("RESPONSAVEL_ABATE"));
        return;
    }
    auto e = entidade(codigo);
    if (e->isEmpty()) {
        limpa(Campo("RESPONSAVEL_ABATE"));
        limpa(Campo("CODIGO_RESPONSAVEL_ABATE"));
        Dialogs::warning(tr("Responsável não encontrado, ou não cadastrado"));
        foca(DBEDT_ResponsavelAbate);
        throw Abort();
    }
    if (EntidadeAtiva(Campo("ID_ENTIDADE_PROPRIETARIO").asFloat()) == 0) {
        Dialogs::error(tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        throw Abort();
    }
    Campo("ID_ENTIDADE_RESPONSAVEL_ABATE").setValue(e->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    Campo("RESPONSAVEL_ABATE").setValue(e->fieldByName(QStringLiteral("NOME")).value());
}

void TF_OrdemCompraDetalhe::BTN_ResponsavelAbateClick() {
    DBEDT_ResponsavelAbate->setFocus();
    GuardaPesquisado(DBEDT_ResponsavelAbate, F_PesquisaGlobal5->Open(Sql::pesquisaResponsavelAbate(), 1, 2, 3, pgWordSearch));
}

// ---- origin, currency, carrier --------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdt_ProcedenciaExit() {
    EditaOrdem();
    const QString sigla = Campo("SIGLA").asString();
    std::unique_ptr<db::Query> destino;
    if (!sigla.isEmpty()) {
        destino = consulta(Sql::destinoAbatePorSigla());
        destino->paramByName(QStringLiteral("SIGLA")).setAsString(sigla);
        destino->open();
    }
    if (destino && !destino->isEmpty()) {
        for (const char* campo : {"RASTREADO", "ID_DESTINO_ABATE", "EXIGE_CONFERENCIA_ASSINATURA"})
            Campo(campo).setValue(destino->fieldByName(QLatin1String(campo)).value());
        Campo("DESCRICAO_DESTINO_ABATE").setValue(destino->fieldByName(QStringLiteral("DESCRICAO")).value());
    } else {
        for (const char* campo : {"ID_DESTINO_ABATE", "SIGLA", "DESCRICAO_DESTINO_ABATE"}) limpa(Campo(campo));
        Campo("EXIGE_CONFERENCIA_ASSINATURA").setAsInteger(0);
        if (destino) {
            Dialogs::warning(tr("Sigla não cadastrada ou inativa!!"));
            foca(DBEdt_Procedencia);
        }
    }
    VerificaCartaoAssinatura();
}

void TF_OrdemCompraDetalhe::b_destino_abateClick() {
    DBEdt_Procedencia->setFocus();
    GuardaPesquisado(DBEdt_Procedencia, F_PesquisaGlobal5->Open(Sql::pesquisaDestinoAbate(), 1, 2, 3, pgWordSearch));
}

// Only the configured currencies have a description.
void TF_OrdemCompraDetalhe::DBEdtMoedaExit() {
    EditaOrdem();
    auto q = consulta(Sql::descricaoMoeda());
    q->paramByName(QStringLiteral("CODIGO_INDICE")).setValue(Campo("Código Moeda").value());
    q->open();
    Campo("Descrição Moeda").setValue(q->isEmpty() ? QVariant() : q->fieldByName(QStringLiteral("DESCRICAO")).value());
}

void TF_OrdemCompraDetalhe::b_moedaClick() {
    DBEdtMoeda->setFocus();
    GuardaPesquisado(DBEdtMoeda, F_PesquisaGlobal5->Open(Sql::pesquisaMoeda(), 1, 2, 3, pgWordSearch));
}

void TF_OrdemCompraDetalhe::DBEdtTransportadoraExit() {
    if (!MainTable->isEditing()) return;
    auto q = consulta(Sql::razaoSocialTransportadora());
    q->paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(Campo("Código Transportadora").value());
    q->open();
    Campo("Razão Social Transportadora").setValue(q->isEmpty() ? QVariant() : q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
}

void TF_OrdemCompraDetalhe::b_transportadoraClick() {
    DBEdtTransportadora->setFocus();
    GuardaPesquisado(DBEdtTransportadora, F_PesquisaGlobal5->Open(Sql::pesquisaTransportadora(), 1, 2, 3, pgWordSearch));
}

// ---- negotiated payment term ----------------------------------------------------------------

// Entering the term saves the order, so that the price table the save may have given it
// decides whether the term is asked.
void TF_OrdemCompraDetalhe::DBEdit5Enter() {
    if (!MainTable->isEditing()) return;
    Grava();
    Altera();
    AbrePrecoOriginacao();
}

void TF_OrdemCompraDetalhe::DBEdit5Exit() {
    if (!MainTable->isEditing()) return;
    db::Field& prazo = Campo("DIAS_PRAZO_NEGOCIADO");
    if (prazo.isNull() || prazo.asFloat() <= 0) {
        Dialogs::warning(tr("Atenção! Prazo de pagamento precisa ser maior ou igual a 1 dia "));
        limpa(prazo);
        return;
    }
    Grava();
    Altera();
    AbrePelaOrdem(QNegociacaoEspecie, "id_ordem_compra_gado");
}

// The order's price table, read again after the header changed it.
void TF_OrdemCompraDetalhe::AbrePrecoOriginacao() {
    QPrecoOriginacao.close();
    QPrecoOriginacao.paramByName(QStringLiteral("ID_PRECO_ORIGINACAO")).setValue(Campo("ID_PRECO_ORIGINACAO").value());
    QPrecoOriginacao.open();
    MostraPrazoNegociado();
}

// The term panel shows when the order's price table prices by term.
void TF_OrdemCompraDetalhe::MostraPrazoNegociado() {
    pnlPrecoNegociadoDiasPrazo->setVisible(!QPrecoOriginacao.isEmpty() &&
                                          QPrecoOriginacao.fieldByName(QStringLiteral("UTILIZA_PRECO_DIAS_PRAZO")).asInteger() == 1);
}

// ---- slaughter type and the disregard-accessory-expenses check box ----------------------------

void TF_OrdemCompraDetalhe::ConfiguraTipoAbate(const QString& tipo) {
    if (tipo != QLatin1String("T")) {
        pnlResponsavelAbate->hide();
        for (const char* campo : {"ID_ENTIDADE_RESPONSAVEL_ABATE", "CODIGO_RESPONSAVEL_ABATE", "RESPONSAVEL_ABATE"})
            if (!Campo(campo).isNull()) {
                EditaOrdem();
                Campo(campo).clear();
            }
        return;
    }
    pnlResponsavelAbate->show();
    if (!DBEDT_ResponsavelAbate->isEnabled() || SomenteLeitura()) return;
    EditaOrdem();
    const db::Field& pecuarista = Campo("ID_PECUARISTA");
    if (!semCodigo(Campo("ID_ENTIDADE_RESPONSAVEL_ABATE")) || pecuarista.isNull()) return;
    Campo("ID_ENTIDADE_RESPONSAVEL_ABATE").setValue(pecuarista.value());
    Campo("CODIGO_RESPONSAVEL_ABATE").setValue(Campo("Código Pecuarista").value());
    Campo("RESPONSAVEL_ABATE")
        .setValue(PesquisaValor(QStringLiteral("ZORVE_VEN.ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("CODIGO_ENTIDADE"),
                                Campo("Código Pecuarista").value()));
}

void TF_OrdemCompraDetalhe::HabilitaDesconsideraDespesaAcessoria(double id_ordem_compra) {
    HabilitaDesconsideraDespesa(ExisteAcerto(id_ordem_compra));
}

// Never switches on a check box the order's state or the mode switched off.
void TF_OrdemCompraDetalhe::HabilitaDesconsideraDespesa(bool acerto) {
    DBCheckDesconsideraDespesa->setEnabled(!acerto && DBCheckDesconsideraDespesa->isEnabled());
}
