/*
 * Runs the dialog in which one advance payment of a cattle purchase order is filled in, checked
 * and printed. It keeps no copy of the advance: fields are read from and written to the current
 * row of the detail window's Q_Adiantamento, while the order's own data comes from that window's
 * MainTable. The lookups share one pattern, in which a code is written into the row and the exit
 * handler of that field then fills the matching description. Saving passes through the account and
 * supplier checks before the base class does its work, and a failed check leaves by Abort. The
 * printout is laid out from the same row.
 */
#include "purchase/U_OrdemCompraAdiantamento.h"

#include "framework/C_Global.h"
#include "framework/U_Preview.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/DateFormat.h"
#include "platform/db/Values.h"
#include "platform/report/Report.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompraContaFavorecido.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// EXISTS keeps a species from appearing twice when the user has more than one permission row for
// it. The permission's USUARIO is compared as stored, while FormShow binds the name trimmed and in
// upper case, so the stored names have to be in upper case too.
const char* const kEspecieTitulo = R"SQL(SELECT /*PRG# 3362*/ ET.SEQUENCIAL_ESPECIE_TITULO, ET.CODIGO_ESPECIE, ET.DESCRICAO
  FROM ZORVE_FIN.ESPECIE_TITULO ET
 WHERE EXISTS (SELECT 1 FROM ZORVE_FIN.ESPECIE_TITULO_USUARIO EU
                WHERE EU.ID_ESPECIE_TITULO = ET.SEQUENCIAL_ESPECIE_TITULO
                  AND EU.USUARIO = :USUARIO)
 ORDER BY ET.DESCRICAO)SQL";

// Both values are scalar expressions over DUAL, so one row comes back even when the company has no
// PARAMETROS row; the commitment is then null. This is why the caller reads the fields without
// testing for an empty result.
const char* const kAdiantamentoICMS = R"SQL(SELECT /*PRG# 3362*/
       (SELECT P.EMPENHO_ADIANTAMENTO_ICMS FROM ZORVE_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)
         AS EMPENHO_ADIANTAMENTO_ICMS,
       ZORVE_PEC.PKG_ADIANTAMENTO_COMPRA_GADO_VALOR_ADIANTAMENTO_ICMS(:ID_ORDEM_COMPRA_GADO) AS VALOR_ICMS
  FROM DUAL)SQL";

// The producer's registry account tagged with an advance type.
const char* const kContaDoTipo = R"SQL(SELECT /*PRG# 3362*/ NOME, CODIGO_BANCO, AGENCIA, CONTA
  FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE
 WHERE TIPO = :TIPO
   AND ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY ID_CONTA_CORRENTE_ENTIDADE
 LIMIT 1)SQL";

// Financial commitments that are leaf accounts of the unified chart of the company or of a
// company it is a branch of.
const char* const kEmpenhosDoPlano = R"SQL(SELECT DISTINCT /*PRG# 3362*/ E.DESCRICAO AS "Descrição",
       E.CODIGO_EMPENHO AS "Código Conta Contábil"
  FROM ZORVE_GER.EMPENHO E
  JOIN ZORVE_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO
 WHERE E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND ZORVE_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)SQL";

// Financial commitments of the company linked to a cost object of the user's staff record.
const char* const kEmpenhosDoFuncionario = R"SQL(SELECT DISTINCT /*PRG# 3362*/ E.DESCRICAO AS "Descrição",
       E.CODIGO_EMPENHO AS "Código Empenho"
  FROM ZORVE_GER.EMPENHO E
  JOIN ZORVE_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO
  JOIN ZORVE_GER.GRUPO_EMPENHO GE ON GE.ID_GRUPO_EMPENHO = EC.ID_GRUPO_EMPENHO
  JOIN ZORVE_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = GE.CODIGO_OBJETO_CUSTO
  JOIN ZORVE_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO
 WHERE E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND UPPER(TRIM(FU.USERNAME)) = :USUARIO)SQL";

// Text made of spaces counts as empty, just like null.
bool vazio(const db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

}  // namespace

// The base class is bound to the detail window's data source, so its controls edit that window's
// row directly. The base is built before this class's members, so the species list can be attached
// to its combo box no earlier than in the body. Campo and Ordem depend on detalhe_, which is the
// last one set in the initialiser list, and must not be used before it.
TF_OrdemCompraAdiantamento::TF_OrdemCompraAdiantamento(TF_OrdemCompraDetalhe* detalhe)
    : TCF_OrdemCompraAdiantamento(&detalhe->DS_Adiantamento, detalhe),
      Q_Especie_Titulo(Data_Base(), QString::fromUtf8(kEspecieTitulo).split(u'\n'), QStringLiteral("Q_Especie_Titulo")),
      DS_Especie_Titulo(&Q_Especie_Titulo),
      Q_AdiantamentoICMS(Data_Base(), QString::fromUtf8(kAdiantamentoICMS).split(u'\n'), QStringLiteral("Q_AdiantamentoICMS")),
      detalhe_(detalhe) {
    DBLookupComboBox1->setList(&DS_Especie_Titulo, QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("DESCRICAO"));
    // After the combo box wrote the chosen type into the row.
    connect(DBComboBox1, &QComboBox::activated, this, guard([this](int) { DBComboBox1Exit(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, guard([this] { SpeedButton2Click(); }));
    connect(SpeedButton12, &QPushButton::clicked, this, guard([this] { SpeedButton12Click(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, guard([this] { SpeedButton3Click(); }));
    connect(B_Imprimir, &QPushButton::clicked, this, guard([this] { B_ImprimirClick(); }));
    connect(rdgTipoFavorecido, &DBRadioGroup::changed, this, guard([this](int) { rdgTipoFavorecidoClick(); }));
    // Typed codes get their descriptions when the user leaves the field. The search buttons write
    // the code from the program instead, so they call the same handlers themselves.
    DBEdit6->onExit = [this] { DBEdit6Exit(); };
    DBEdit7->onExit = [this] { DBEdit7Exit(); };
    DBEdit3->onExit = [this] { DBEdit3Exit(); };
    resize(620, 560);
}

db::Query& TF_OrdemCompraAdiantamento::Adiantamento() const { return detalhe_->Q_Adiantamento; }

// The reference is to the field of the current advance, so setValue on it changes the detail
// window's dataset at once.
db::Field& TF_OrdemCompraAdiantamento::Campo(const char* nome) const {
    return Adiantamento().fieldByName(QString::fromUtf8(nome));
}

// Returns a value and not a field: the order is a source of data here and is not changed through
// this helper.
QVariant TF_OrdemCompraAdiantamento::Ordem(const char* nome) const {
    return detalhe_->MainTable->fieldByName(QString::fromUtf8(nome)).value();
}

// The window is reused for every advance, so whatever depends on the row or on the user has to be
// set again at each show.
void TF_OrdemCompraAdiantamento::FormShow() {
    TCF_OrdemCompraAdiantamento::FormShow();
    AdrockDBDateTimeEdit1->setFocus();
    // Closed first so that the reopened query runs with the newly bound user and picks up current
    // permissions.
    Q_Especie_Titulo.close();
    Q_Especie_Titulo.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed().toUpper());
    Q_Especie_Titulo.open();
    // An advance being changed keeps its place of payment: the company field and its search button
    // are locked, and the field takes the window's colour. Printing works the other way round and
    // is enabled just for a row in Edit.
    const bool alterando = Adiantamento().state() == db::Dataset::State::Edit;
    DBEdit7->setEnabled(!alterando);
    SpeedButton2->setEnabled(!alterando);
    DBEdit7->setBackgroundRole(alterando ? QPalette::Window : QPalette::Base);
    DBEdit7->setAutoFillBackground(alterando);
    B_Imprimir->setEnabled(alterando);
    // Reduced to 1 or 0: any setting other than 1 counts as the separate commitment list.
    // SpeedButton1Click later picks its query by this value.
    plano_contas_unificado = db::decimalOf(ValorConfiguracao(QStringLiteral("plano_contas_unificado"))).toInt64() == 1 ? 1 : 0;
    LabelEmpenho->setText(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));
    // Called by hand so that the document label matches the row being shown before the user
    // touches the radio group.
    rdgTipoFavorecidoClick();
    // The tick belongs to the dialog and not to the row, so without this reset the choice made for
    // one advance would carry over to the next.
    ChkBxIncluirContaCorrenteEntidade->setChecked(false);
}

// ---- saving -------------------------------------------------------------------------------------

void TF_OrdemCompraAdiantamento::Grava() {
    // Both checks must come before the base save: they refuse by throwing, so a refused advance
    // never reaches it.
    VerificaContaAtiva();
    VerificaAtualizacaoDoFornecedor();
    TCF_OrdemCompraAdiantamento::Grava();
}

// Does not return: the throw ends the caller too, which is why the checks have no return after
// calling it. The focus is set once the message has been closed, so that it stays on the control
// to be corrected.
void TF_OrdemCompraAdiantamento::Recusa(const QString& mensagem, QWidget* foco) {
    Dialogs::warning(mensagem, tr("Atenção"));
    foco->setFocus();
    throw Abort();
}

void TF_OrdemCompraAdiantamento::VerificaContaAtiva() {
    // Checked on every save, whether or not the supplier's record is to be updated.
    if (!detalhe_->ValidaContaFavorecido(Ordem("ID_ENTIDADE_PROPRIETARIO"), Campo("Banco").value(), Campo("Agência").value(),
                                         Campo("Conta Corrente").value()))
        Recusa(tr("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por "
                  "favor verifique."),
               DBEdit3);
}

// The supplier record is written with the advance (the detail window's save transaction);
// here only what would refuse it.
void TF_OrdemCompraAdiantamento::VerificaAtualizacaoDoFornecedor() {
    // Without the tick the payee fields may stay blank, since nothing is to be written to the
    // supplier.
    if (!ChkBxIncluirContaCorrenteEntidade->isChecked()) return;
    if (vazio(Campo("Favorecido"))) Recusa(tr("Atenção! Nome do Favorecido não informado!"), DBEdit2);
    if (vazio(Campo("Banco"))) Recusa(tr("Atenção! Banco do Favorecido não informado!"), DBEdit3);
    if (vazio(Campo("Agência"))) Recusa(tr("Atenção! Agência do Favorecido não informado!"), DBEdit4);
    if (vazio(Campo("Conta Corrente"))) Recusa(tr("Atenção! Conta Corrente do Favorecido não informado!"), DBEdit5);
    // Tested last, once the payee data is known to be complete. The focus goes to the check box
    // because clearing it is one of the two ways out the message offers.
    if (!PossuiFornecedor(Ordem("ID_ENTIDADE_PROPRIETARIO")))
        Recusa(tr("Atenção! O Pecuarista não possui cadastro de Fornecedor: a conta não pode ser atualizada nele. Desmarque "
                  "\"Atualizar Conta no Cadastro do Fornecedor\" ou cadastre o Fornecedor."),
               ChkBxIncluirContaCorrenteEntidade);
}

// ---- the type ---------------------------------------------------------------------------------

void TF_OrdemCompraAdiantamento::DBComboBox1Exit() {
    // The registry account is proposed only while all four fields are blank. A single filled one,
    // say just the payee's name, keeps what was entered from being mixed with another account.
    if (vazio(Campo("Favorecido")) && vazio(Campo("Banco")) && vazio(Campo("Agência")) && vazio(Campo("Conta Corrente"))) {
        db::Query conta(Data_Base(), QString::fromUtf8(kContaDoTipo).split(u'\n'));
        conta.paramByName(QStringLiteral("TIPO")).setValue(Campo("Tipo").value());
        conta.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(Ordem("ID_ENTIDADE_PROPRIETARIO"));
        conta.open();
        if (!conta.isEmpty()) {
            Campo("Favorecido").setValue(conta.fieldByName(QStringLiteral("NOME")).value());
            Campo("Banco").setValue(conta.fieldByName(QStringLiteral("CODIGO_BANCO")).value());
            // NomeBanco is called directly and not through DBEdit3Exit, which would show an error
            // for a registry account that has no bank.
            Campo("Nome Banco").setValue(NomeBanco(Campo("Banco").value()));
            // The branch is copied as the registry holds it, leading zeros included.
            Campo("Agência").setValue(conta.fieldByName(QStringLiteral("AGENCIA")).value());
            Campo("Conta Corrente").setValue(conta.fieldByName(QStringLiteral("CONTA")).value());
        }
    }
    // A value already in the row, zero included, is not replaced. When the value is null, the
    // commitment is filled together with it, over any code chosen before.
    if (Campo("Tipo").asString() == QLatin1String("ICMS COMPRA") && Campo("Valor").isNull()) {
        Q_AdiantamentoICMS.close();
        Q_AdiantamentoICMS.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Ordem("Empresa"));
        Q_AdiantamentoICMS.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(Ordem("Número Ordem Compra"));
        Q_AdiantamentoICMS.open();
        Campo("Valor").setValue(Q_AdiantamentoICMS.fieldByName(QStringLiteral("VALOR_ICMS")).value());
        Campo("CODIGO_EMPENHO").setValue(Q_AdiantamentoICMS.fieldByName(QStringLiteral("EMPENHO_ADIANTAMENTO_ICMS")).value());
        // The code was set by the program, so the description has to be looked up here.
        DBEdit6Exit();
    }
}

// ---- lookups ------------------------------------------------------------------------------------

void TF_OrdemCompraAdiantamento::SpeedButton1Click() {
    // Both searches are limited to the order's company, not to the place of payment held in the
    // advance.
    const QVariant empresa = Ordem("Empresa");
    const QVariant codigo =
        plano_contas_unificado != 0
            ? F_PesquisaGlobal5->Open(QString::fromUtf8(kEmpenhosDoPlano), {{QStringLiteral("CODIGO_EMPRESA"), empresa}}, 2, 1, 3,
                                      pgWordSearch)
            : F_PesquisaGlobal5->Open(QString::fromUtf8(kEmpenhosDoFuncionario),
                                      {{QStringLiteral("CODIGO_EMPRESA"), empresa},
                                       {QStringLiteral("USUARIO"), UsuarioBanco().trimmed().toUpper()}},
                                      2, 1, 3, pgWordSearch);
    // A null answer means nothing was chosen, and the row keeps its current commitment.
    if (codigo.isNull()) return;
    Campo("CODIGO_EMPENHO").setValue(codigo);
    DBEdit6Exit();
}

void TF_OrdemCompraAdiantamento::DBEdit6Exit() {
    const db::Field& codigo = Campo("CODIGO_EMPENHO");
    // A cleared code also clears the description, so that the name of the former commitment does
    // not stay beside an empty code.
    Campo("DESCRICAO_EMPENHO")
        .setValue(codigo.isNull() ? QVariant()
                                  : PesquisaValor(QStringLiteral("ZORVE_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("CODIGO_EMPENHO"), codigo.value()));
}

void TF_OrdemCompraAdiantamento::SpeedButton2Click() {
    // This query lists the code first and passes 1, 2, 3; the commitment searches list it second
    // and pass 2, 1, 3. Changing the column order means changing these numbers as well.
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT codigo_empresa AS \"Código\", razao_social AS \"Razão Social\" FROM zorve_fis.empresa"), 1, 2, 3,
        pgWordSearch);
    if (codigo.isNull()) return;
    Campo("CODIGO_EMPRESA_LOCAL").setValue(codigo);
    DBEdit7Exit();
}

void TF_OrdemCompraAdiantamento::DBEdit7Exit() {
    const db::Field& codigo = Campo("CODIGO_EMPRESA_LOCAL");
    Campo("RAZAO_SOCIAL_EMPRESA")
        .setValue(codigo.isNull() ? QVariant()
                                  : PesquisaValor(QStringLiteral("ZORVE_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                  QStringLiteral("CODIGO_EMPRESA"), codigo.value()));
}

void TF_OrdemCompraAdiantamento::SpeedButton12Click() {
    const QVariant codigo = PesquisaBanco();
    if (codigo.isNull()) return;
    Campo("Banco").setValue(codigo);
    DBEdit3Exit();
}

void TF_OrdemCompraAdiantamento::DBEdit3Exit() {
    const db::Field& banco = Campo("Banco");
    // Null and zero are both refused, but with a message and no Abort, so a caller such as
    // SpeedButton3Click carries on with the branch and account.
    if (banco.isNull() || banco.asFloat() == 0) {
        Dialogs::error(tr("Este Banco não existe!"));
        return;
    }
    Campo("Nome Banco").setValue(NomeBanco(banco.value()));
}

void TF_OrdemCompraAdiantamento::SpeedButton3Click() {
    const auto escolhida = PesquisaContaDoProdutor(Ordem("ID_ENTIDADE_PROPRIETARIO"), false);
    if (escolhida) {
        const DadosDaConta& c = escolhida->dados;
        Campo("Favorecido").setValue(c.nome);
        Campo("CNPJ_CPF_FAVORECIDO").setValue(c.cnpj_cpf);
        Campo("Banco").setValue(c.banco);
        // Must follow the assignment of the bank, because the handler reads the code back from the
        // row.
        DBEdit3Exit();
        Campo("Agência").setValue(c.agencia);
        Campo("DIGITO_AGENCIA").setValue(c.digito_agencia);
        Campo("Conta Corrente").setValue(c.conta);
        Campo("DIGITO_CONTA_CORRENTE").setValue(c.digito_conta);
        Campo("TIPO_CONTA").setValue(c.tipo_conta);
        Campo("TIPO_PESSOA_FAVORECIDO").setValue(c.tipo_pessoa);
    }
    // The chosen account may have changed the person type from the program, so the label and the
    // document field are brought into line here.
    rdgTipoFavorecidoClick();
}

void TF_OrdemCompraAdiantamento::rdgTipoFavorecidoClick() {
    MostraTipoPessoa(Campo("TIPO_PESSOA_FAVORECIDO").asString(), LabelCnpjCpf, &detalhe_->DS_Adiantamento,
                     Campo("CNPJ_CPF_FAVORECIDO"));
}

// ---- the printout -----------------------------------------------------------------------------------

void TF_OrdemCompraAdiantamento::B_ImprimirClick() {
    // An advance still being inserted is not printed, in keeping with the button state set in
    // FormShow.
    if (Adiantamento().state() == db::Dataset::State::Insert) return;
    // Comes before the layout, which prints descriptions that the exit handlers write into the
    // row.
    ExecutaOnExit();
    // Kept for later printouts while the window lives; a null image is asked for again the next
    // time.
    if (logotipo_.isNull()) logotipo_ = LogotipoEmpresa();
    report::Report relatorio;
    MontaImpressao(relatorio);
    TF_Preview preview;
    preview.Execute(relatorio);
    // The dialog stays open after the preview, so the row is put back into edit if it is no longer
    // being edited.
    if (!Adiantamento().isEditing()) Adiantamento().edit();
}

// "code - name" as the printout joins them.
static QString codigoENome(const QVariant& codigo, const QVariant& nome) {
    return db::displayText(codigo) + QStringLiteral(" - ") + db::displayText(nome);
}

void TF_OrdemCompraAdiantamento::MontaImpressao(report::Report& relatorio) {
    relatorio.title = tr("Adiantamento Ordem Compra Matéria-Prima");
    relatorio.userName = UsuarioBanco();
    // The height of 150 is provisional; the real one is set once the last line has been placed.
    report::Band* corpo = relatorio.addBand(report::BandType::Title, 150);
    QFont negrito;
    negrito.setBold(true);
    // The vertical position is shared by reference with both lambdas below. texto draws at y and
    // leaves it alone, while linha moves it down by 6 after each line.
    double y = 0;
    auto texto = [&](const QString& t, double x, double largura, double altura = 6) {
        auto* l = corpo->add<report::Label>(QStringLiteral("Label"), t);
        l->geometry = QRectF(x, y, largura, altura);
        return l;
    };
    auto* logo = corpo->add<report::Image>(QStringLiteral("Image1"));
    logo->geometry = QRectF(0, 0, 30, 14);
    logo->picture = logotipo_;
    auto* titulo = texto(tr("Adiantamento Ordem Compra Matéria-Prima"), 35, 150, 8);
    titulo->font.setPointSize(14);
    titulo->font.setBold(true);
    y = 9;
    texto(tr("Adiantamento da Ordem de Compra:"), 35, 80)->font = negrito;
    texto(db::displayText(Ordem("Número Ordem Compra")), 117, 40);
    // The logo ends at 14, so the lines start below it; the title texts avoid it by starting at x
    // 35.
    y = 18;
    auto linha = [&](const QString& rotulo, const QString& valor, double x = 0) {
        texto(rotulo, x, 40)->font = negrito;
        // The width shrinks as x grows, so values end at the same right edge: 42 + 140 = 182 for x
        // 0, and 46 + 136 = 182 for x 4.
        texto(valor, x + 42, 140 - x);
        y += 6;
    };
    linha(tr("Assessor Pecuário:"), codigoENome(Ordem("Código Assessor"), Ordem("Assessor Pecuário")));
    linha(tr("Pecuarista:"), codigoENome(Ordem("Código Pecuarista"), Ordem("Pecuarista")));
    linha(tr("Propriedade:"), codigoENome(Ordem("ID_PROPRIEDADE_RURAL"), Ordem("Propriedade Rural")));
    linha(tr("Data Pagamentoto:"), DateFormat(QStringLiteral("dd/mm/yyyy")).format(Campo("Data Pagamento").asDateTime()));
    linha(tr("Local:"), codigoENome(Campo("CODIGO_EMPRESA_LOCAL").value(), Campo("RAZAO_SOCIAL_EMPRESA").value()));
    linha(tr("Tipo:"), Campo("Tipo").asString());
    linha(tr("Valor:"), DisplayFormat(QStringLiteral("##,###,##0.00")).format(Campo("Valor").asDecimal()));
    // Takes the text shown in the combo box, so the species list must be open and showing this
    // row's choice when the layout is made.
    linha(tr("Espécie Título:"), DBLookupComboBox1->currentText());
    linha(tr("Conta Contábil:"), codigoENome(Campo("CODIGO_EMPENHO").value(), Campo("DESCRICAO_EMPENHO").value()));
    y += 4;
    // Remembered because the frame can be sized only after its contents. Nine lines from 18 bring
    // y to 72, and the gap of 4 puts the top at 76.
    const double topoDaCaixa = y;
    texto(tr("Favorecido"), 2, 40)->font = negrito;
    y += 7;
    linha(tr("Nome:"), Campo("Favorecido").asString(), 4);
    linha(tr("Banco:"), codigoENome(Campo("Banco").value(), Campo("Nome Banco").value()), 4);
    linha(tr("Agência:"), Campo("Agência").asString() + QStringLiteral("    ") + tr("Dígito:") + QLatin1Char(' ') +
                              Campo("DIGITO_AGENCIA").asString(), 4);
    linha(tr("Conta:"), Campo("Conta Corrente").asString() + QStringLiteral("    ") + tr("Dígito:") + QLatin1Char(' ') +
                            Campo("DIGITO_CONTA_CORRENTE").asString(), 4);
    // Only 2 prints as a savings account; other values print as a current account.
    linha(tr("Tipo:"), Campo("TIPO_CONTA").asInteger() == 2 ? tr("Conta Poupança") : tr("Conta Corrente"), 4);
    linha(tr("CNPJ/CPF:"), Campo("CNPJ_CPF_FAVORECIDO").asString(), 4);
    auto* caixa = corpo->add<report::Shape>(QStringLiteral("Shape1"), report::Shape::Kind::Box);
    // The heading takes y from 76 to 83 and six lines take it to 119, so the box is 119 - 76 + 2 =
    // 45 high and ends at 121. The band then closes at 123, leaving 2 below the frame.
    caixa->geometry = QRectF(0, topoDaCaixa, relatorio.printableWidth(), y - topoDaCaixa + 2);
    corpo->height = y + 4;

    report::Band* rodape = relatorio.addBand(report::BandType::PageFooter, 8);
    auto* sistema = rodape->add<report::Label>(QStringLiteral("Label"), QStringLiteral("ZORVE - Sistemas Corporativos"));
    sistema->geometry = QRectF(0, 1, 70, 5);
    // Prints the userName given to the report at the start of the layout.
    auto* usuario = rodape->add<report::SystemText>(QStringLiteral("Usuario"), report::SystemValue::UserName);
    usuario->geometry = QRectF(75, 1, 50, 5);
    auto* emissao = rodape->add<report::SystemText>(QStringLiteral("Emissao"), report::SystemValue::DateTime, tr("Emissão") + QLatin1Char(' '));
    emissao->geometry = QRectF(130, 1, 60, 5);
    emissao->alignment = Qt::AlignRight | Qt::AlignVCenter;
}
