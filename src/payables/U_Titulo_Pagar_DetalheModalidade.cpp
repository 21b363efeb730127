// The title record window's payment modalities ("Modalidade Pagamento") and payee
// ("Favorecido"): the rows and their totals, the portfolio value, the defaults of a new row,
// the checks before a row is stored, and the add, change and delete buttons.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_FuncoesTexto.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeSql.h"
#include "platform/core/Abort.h"
#include "platform/core/DisplayFormat.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

// Stands in for a null amount and is the bound in the sign tests, so amounts stay in Decimal
// throughout.
const Decimal kZero = Decimal::fromInt(0);

// A null amount counts as zero, so totals can be added and subtracted without a null test at each
// call.
Decimal decimal(const db::Field& f) { return f.isNull() ? kZero : f.asDecimal(); }

// Spaces alone count as empty, so a blank typed into a required field is refused just like a null.
bool vazio(const db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

// Null and text that is not a number both give 0, which matches none of the bank codes tested
// below. Leading zeros do not matter: "033" gives 33.
int inteiro(const db::Field& f) { return f.isNull() ? 0 : f.asString().trimmed().toInt(); }

// Uses the same mask that Q_Titulo_ModalidadeAfterOpen puts on the amount columns, so the
// portfolio label and the grid show amounts alike.
QString texto(const Decimal& v) { return DisplayFormat(QStringLiteral("##,###,##0.00")).format(v); }

}  // namespace

// A tie goes to the even neighbour: with n = 2, 2.125 gives 2.12 and 2.135 gives 2.14. The checks
// before a post round both sides with it, so a fraction of a cent does not refuse a row.
Decimal TF_Titulo_Pagar_Detalhe::Arredonda(int n, const Decimal& v) { return v.round(n, RoundingMode::HalfEven); }

// Only builds the widgets. LigaModalidades connects them and uses the pointers filled here, so
// this has to run first. The page is returned without a parent, and the caller has to give it one.
QWidget* TF_Titulo_Pagar_Detalhe::MontaModalidades() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("TabSheet4"));
    auto* coluna = new QVBoxLayout(aba);
    auto* botoes = new QHBoxLayout;
    // The pointer comes in by reference, so the call fills the window's own member. Without a
    // focus policy, a click leaves the focus where it was instead of moving it to the button.
    auto botao = [aba, botoes](QPushButton*& b, const char* nome, const QString& legenda) {
        b = new QPushButton(legenda, aba);
        b->setObjectName(QLatin1String(nome));
        b->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(b);
    };
    botao(SpeedButton1, "SpeedButton1", tr("Ad&iciona"));
    botao(SpeedButton2, "SpeedButton2", tr("&Modifica"));
    botao(SpeedButton3, "SpeedButton3", tr("Excl&ui"));
    botoes->addStretch();
    coluna->addLayout(botoes);
    DBGrid3 = new DBGrid(aba);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setDataSource(&DS_Titulo_Modalidade);
    const std::pair<const char*, QString> colunas[] = {
        {"CODIGO_BANCO_MODALIDADE", tr("Banco")},        {"MODALIDADE_PAGAMENTO", tr("Modalidade")},
        {"DESCRICAO_MODALIDADE", tr("Descrição")},       {"VALOR", tr("Valor")},
        {"CODIGO_BANCO_FORNECEDOR", tr("Banco Fornecedor")}, {"CODIGO_AGENCIA_FORNECEDOR", tr("Agencia Fornecedor")},
        {"DIGITO_AGENCIA_FORNECEDOR", tr("Dígito")},     {"CONTA_CORRENTE_FORNECEDOR", tr("CC Fornecedor")},
        {"DIGITO_CONTA_FORNECEDOR", tr("Dígito")}};
    for (const auto& [campo, titulo] : colunas) DBGrid3->addColumn(QLatin1String(campo), titulo, 110);
    // Rows are changed in the modality window, which the buttons open, and not by typing in the
    // grid.
    DBGrid3->setReadOnly(true);
    coluna->addWidget(DBGrid3, 1);
    auto* carteira = new QHBoxLayout;
    carteira->addStretch();
    carteira->addWidget(new QLabel(tr("Valor Carteira"), aba));
    // A plain label, not bound to VALOR_CARTEIRA: Q_Titulo_ModalidadeAfterOpen writes the computed
    // amount into it, so it is right even when the title is not being edited.
    txtValorCarteira = new QLabel(aba);
    txtValorCarteira->setObjectName(QStringLiteral("txtValorCarteira"));
    txtValorCarteira->setFrameShape(QFrame::StyledPanel);
    txtValorCarteira->setMinimumWidth(120);
    txtValorCarteira->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    carteira->addWidget(txtValorCarteira);
    coluna->addLayout(carteira);
    return aba;
}

// Only the payee's code can be typed; the other five values are display texts that
// edtFavorecidoExit fills through the title's fields. The controls bind to the data source of
// Lista, which must be set by then.
QWidget* TF_Titulo_Pagar_Detalhe::MontaFavorecido() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tbFavorecido"));
    auto* grade = new QGridLayout(aba);
    db::DataSource* ds = &Lista->DS_TituloPagar;
    edtFavorecido = new DBEdit(aba);
    edtFavorecido->setObjectName(QStringLiteral("edtFavorecido"));
    edtFavorecido->bind(ds, QStringLiteral("CODIGO_FAVORECIDO"));
    edtFavorecido->setFixedWidth(90);
    btnFavorecido = new QPushButton(QStringLiteral("..."), aba);
    btnFavorecido->setObjectName(QStringLiteral("btnFavorecido"));
    btnFavorecido->setFixedWidth(26);
    btnFavorecido->setFocusPolicy(Qt::NoFocus);
    edtFavorecido->setLookupButton(btnFavorecido);
    // Hides the file's texto() inside this method: here it creates a bound display text and stores
    // it in the member passed by reference.
    auto texto = [&](DBText*& t, const char* nome, const char* campo) {
        t = new DBText(aba);
        t->setObjectName(QLatin1String(nome));
        t->bind(ds, QLatin1String(campo));
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(220);
    };
    texto(txtFavorecido, "txtFavorecido", "RAZAO_FAVORECIDO");
    texto(txtCNPJ, "txtCNPJ", "CGC_FAVORECIDO");
    texto(txtBanco, "txtBanco", "BANCO_FAV");
    texto(txtAgencia, "txtAgencia", "CODIGO_AGENCIA_FAV");
    texto(txtConta, "txtConta", "CONTA_CORRENTE_FAV");
    lblCNPJ = new QLabel(tr("CNPJ"), aba);
    lblCNPJ->setObjectName(QStringLiteral("lblCNPJ"));
    grade->addWidget(new QLabel(tr("Favorecido"), aba), 0, 0);
    auto* linha = new QHBoxLayout;
    linha->addWidget(edtFavorecido);
    linha->addWidget(btnFavorecido);
    linha->addWidget(txtFavorecido, 1);
    grade->addLayout(linha, 0, 1);
    grade->addWidget(lblCNPJ, 1, 0);
    grade->addWidget(txtCNPJ, 1, 1);
    grade->addWidget(new QLabel(tr("Banco"), aba), 2, 0);
    grade->addWidget(txtBanco, 2, 1);
    grade->addWidget(new QLabel(tr("Agência"), aba), 3, 0);
    grade->addWidget(txtAgencia, 3, 1);
    grade->addWidget(new QLabel(tr("Conta"), aba), 4, 0);
    grade->addWidget(txtConta, 4, 1);
    grade->setRowStretch(5, 1);
    grade->setColumnStretch(2, 1);
    return aba;
}

// Prepares the queries and connects the controls of both tabs. The widgets of MontaModalidades and
// MontaFavorecido must exist already, and this has to run before the first AbreModalidades, which
// needs the SQL and the events set here.
void TF_Titulo_Pagar_Detalhe::LigaModalidades() {
    Q_Titulo_Modalidade.sql().setLines(ModalidadeSql::Q_Titulo_Modalidade());
    // The three statements go by position: change, insert, delete.
    Upd_Titulo_Modalidade = {ModalidadeSql::AlteraModalidade(), ModalidadeSql::InsereModalidade(), ModalidadeSql::ExcluiModalidade()};
    Q_Titulo_Modalidade.setUpdateObject(&Upd_Titulo_Modalidade);
    Q_Titulo_Modalidade.setKeyFields(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"));
    // Read at every show and tab change: parsed and planned once per session.
    Q_Titulo_Modalidade.setKeptOnSession(true);
    // Each reopening passes through afterOpen, which works out the portfolio and the button states
    // again. beforePost is the gate for every stored row: an Abort thrown there stops the post.
    Q_Titulo_Modalidade.afterOpen = [this](db::Dataset&) { Q_Titulo_ModalidadeAfterOpen(); };
    Q_Titulo_Modalidade.afterInsert = [this](db::Dataset&) { Q_Titulo_ModalidadeAfterInsert(); };
    Q_Titulo_Modalidade.beforePost = [this](db::Dataset&) { Q_Titulo_ModalidadeBeforePost(); };
    Q_Total_Modalidade.sql().setLines(ModalidadeSql::Q_Total_Modalidade());

    // One window serves adding, changing and deleting. Q_Titulo_ModalidadeBeforePost reads it
    // without a null test, so it must exist before any row is posted.
    F_Titulo_Pagar_Detalhe_Modalidade = new TF_Titulo_Pagar_Detalhe_Modalidade(this);
    // These handlers can throw Abort, and an exception must not leave a Qt slot, so they are
    // connected through guard.
    connect(SpeedButton1, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, guard([this] { SpeedButton2Click(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, guard([this] { SpeedButton3Click(); }));
    // SpeedButton2Click does not test the button's state itself, unlike the handlers of the other
    // two, so the double click tests it here.
    connect(DBGrid3, &QAbstractItemView::doubleClicked, this, guard([this] {
        if (SpeedButton2->isEnabled()) SpeedButton2Click();
    }));
    // The grid's menu: the same three actions with their keys.
    auto* menu = new QMenu(DBGrid3);
    // The action is added to the grid as well as to the menu because a widget shortcut works only
    // on a widget that holds the action and has the focus. Insert, Return and Ctrl+Delete thus
    // stay free in the rest of the window. Triggering goes through click(), so it ends in the
    // button's guarded handler.
    auto item = [this, menu](const char* nome, const QString& legenda, QKeySequence tecla, QPushButton* botao) {
        QAction* a = menu->addAction(legenda);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WidgetShortcut);
        DBGrid3->addAction(a);
        connect(a, &QAction::triggered, this, [botao] {
            if (botao->isEnabled()) botao->click();
        });
    };
    item("MenuItem1", tr("Ad&iciona"), QKeySequence(Qt::Key_Insert), SpeedButton1);
    item("MenuItem2", tr("&Modifica"), QKeySequence(Qt::Key_Return), SpeedButton2);
    item("MenuItem3", tr("Excl&ui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), SpeedButton3);
    DBGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this point in the coordinates of its viewport, so it is mapped from
    // there; mapping from the grid would shift the menu by the size of the headers.
    connect(DBGrid3, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& p) { menu->popup(DBGrid3->viewport()->mapToGlobal(p)); });
    connect(btnFavorecido, &QPushButton::clicked, this, guard([this] { btnFavorecidoClick(); }));
    edtFavorecido->onExit = [this] { edtFavorecidoExit(); };
    // Showing the tab rereads the rows but does not call AtualizaValorCarteira, so merely looking
    // at it leaves the title's VALOR_CARTEIRA alone.
    connect(PageControl1, &QTabWidget::currentChanged, this, guard([this] {
        if (PageControl1->currentWidget() == TabSheet4) AbreModalidades();
        if (PageControl1->currentWidget() == tbFavorecido) tbFavorecidoShow();
    }));
}

// The totals query is read where a new row or a check needs it (it shows nothing on the tab).
// The payments the open value leaves out and the server's day travel with the rows, in one
// round trip: the rows' afterOpen works the portfolio out from them. The bound controls (the
// tab's grid, the modality window's hundreds) are told once, for the rows read, not also for
// the closing; the modality window's show the row when it is shown.
void TF_Titulo_Pagar_Detalhe::AbreModalidades() {
    Q_Titulo_Modalidade.disableControls();
    // Runs on every way out, also when a query throws; otherwise the bound controls would stay cut
    // off from the rows.
    const auto mostra = qScopeGuard([this] { Q_Titulo_Modalidade.enableControls(); });
    // Closed and not reopened here: Q_Titulo_ModalidadeAfterInsert and
    // Q_Titulo_ModalidadeBeforePost open it again with the title's key when they need it.
    Q_Total_Modalidade.close();
    Q_Titulo_Modalidade.close();
    Q_BaixadoSemModalidade.close();
    // Both queries must get the same title, though their parameters have different names;
    // otherwise the portfolio would mix the payments of one title with the rows of another.
    const QVariant titulo = Campo("SEQUENCIAL_TITULO_PAGAR").value();
    Q_Titulo_Modalidade.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(titulo);
    Q_BaixadoSemModalidade.paramByName(QStringLiteral("sequencial")).setValue(titulo);
    // The payments come before the rows in the list because the rows' afterOpen runs
    // CalculaValorCarteira, which reads them.
    db::Query::openTogether({&Q_BaixadoSemModalidade, &Q_Titulo_Modalidade});
}

// The portfolio is the part of the net value no modality covers: the open value (the net value
// less the payments made without a modality) less what the rows not rejected cover. The
// payments and the day are those read with the rows, or read now when there are none.
Decimal TF_Titulo_Pagar_Detalhe::CalculaValorCarteira(Decimal* aberto) {
    // The fields read next need this query open, so the call has to leave it active.
    if (!Q_BaixadoSemModalidade.active()) ValorBaixadoSemModalidade();
    const db::Field& baixado = Q_BaixadoSemModalidade.fieldByName(QStringLiteral("VALOR_BAIXADO"));
    // The net value is worked out for a given day, and taking the server's keeps the result
    // independent of the workstation's clock.
    const QDate hoje = Q_BaixadoSemModalidade.fieldByName(QStringLiteral("HOJE")).asDateTime().date();
    const Decimal emAberto = ValorLiquidoCalculado(hoje) - (baixado.isNull() ? Decimal::fromInt(0) : baixado.asDecimal());
    // The optional result is the open value before the modalities are taken off, which
    // AtualizaValorCarteira needs to tell "nothing open" from "all covered".
    if (aberto) *aberto = emAberto;
    // With no rows nothing is covered, so the whole open value is portfolio.
    if (!Q_Titulo_Modalidade.active() || Q_Titulo_Modalidade.isEmpty()) return emAberto;
    // Both totals are read from the current row, with no loop over the rows. Example: net 1,000
    // less 200 paid without a modality leaves 800 open; 700 entered less 100 rejected covers 600,
    // so the portfolio is 200. The result can be negative when the rows cover more than is open;
    // the callers turn that into zero.
    return emAberto - (decimal(Q_Titulo_Modalidade.fieldByName(QStringLiteral("VALOR_TOTAL_LANCADO"))) -
                       decimal(Q_Titulo_Modalidade.fieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO"))));
}

// Opening shows the portfolio and writes nothing: the title takes it only while the user edits
// a title that is not settled, and it is stored by a save the user makes.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen() {
    for (const char* campo : {"valor", "valor_documento", "valor_receita_bruta_acumulada", "valor_honorario", "valor_outras_entidades"})
        Q_Titulo_Modalidade.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    const Decimal carteira = CalculaValorCarteira();
    // If 500 is open and the rows cover 650, the result is -150: the label shows 0.00, and the
    // signed value below keeps the add button disabled.
    ValorCarteira = carteira < kZero ? kZero : carteira;
    txtValorCarteira->setText(texto(ValorCarteira));
    // A title of a closed entry invoice keeps the lock its show gave it.
    const bool travado = !Campo("SEQUENCIAL_TRIBUTACAO_ENTRADA").isNull();
    SpeedButton1->setEnabled(carteira > kZero && !travado);
    // The title's payee can be changed only while it has no modality rows, since each row carries
    // payee data of its own.
    const bool comLinhas = !Q_Titulo_Modalidade.isEmpty();
    edtFavorecido->setEnabled(!comLinhas && !travado);
    btnFavorecido->setEnabled(!comLinhas && !travado);
}

// Carries the portfolio into the title after a row was added, changed or deleted. It needs the
// rows read again first, because CalculaValorCarteira takes the totals from them.
void TF_Titulo_Pagar_Detalhe::AtualizaValorCarteira() {
    // Nothing is written unless the rows are loaded, the title is being edited, AtivaOuDesativa is
    // set and the title has no settlement date.
    if (!Q_Titulo_Modalidade.active() || !Editando() || !AtivaOuDesativa || !Campo("DATA_BAIXA").isNull()) return;
    Decimal aberto;
    const Decimal carteira = CalculaValorCarteira(&aberto);
    // When rows exist but nothing is open, for example net 300 with 300 already paid without a
    // modality, the field keeps its value. Without rows the method goes on and writes zero.
    if (!Q_Titulo_Modalidade.isEmpty() && aberto <= kZero) return;
    const Decimal valor = carteira < kZero ? kZero : carteira;
    db::Field& campo = Campo("VALOR_CARTEIRA");
    // Writes only a real difference, so an equal amount does not touch the record. Null is tested
    // apart, so a computed zero still replaces it.
    if (campo.isNull() || campo.asDecimal() != valor) campo.setAsDecimal(valor);
}

// Fills the new row before the user sees it. The amount and the account type are proposals;
// Q_Titulo_ModalidadeBeforePost checks the amount again when the row is stored.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert() {
    db::Query& m = Q_Titulo_Modalidade;
    // The key is taken from the sequence at insert, so the row already has its identity while it
    // is being edited.
    m.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).setAsFloat(ProximoSequencial(QStringLiteral("ZORVE_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    m.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    // Code and description are stored side by side on the row, so the two defaults have to be
    // changed together.
    m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(QStringLiteral("01"));
    m.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).setAsString(QStringLiteral("Crédito Conta Corrente"));
    for (const char* campo : {"valor_receita_bruta_acumulada", "valor_outras_entidades"}) m.fieldByName(QLatin1String(campo)).setAsDecimal(kZero);
    m.fieldByName(QStringLiteral("pagamento_fgts")).setAsString(QStringLiteral("0"));
    m.fieldByName(QStringLiteral("codigo_indice")).setAsInteger(1);
    // Read afresh, since rows may have been stored or deleted since the last reading.
    Q_Total_Modalidade.close();
    Q_Total_Modalidade.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    Q_Total_Modalidade.open();
    const Decimal coberto = Q_Total_Modalidade.isEmpty()
                                ? kZero
                                : decimal(Q_Total_Modalidade.fieldByName(QStringLiteral("valor_total"))) -
                                      decimal(Q_Total_Modalidade.fieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")));
    // Proposes what is still uncovered. With VALOR_ATUALIZADO 1,000, valor_total 600 and
    // VALOR_MODALIDADE_BAIXADA 100, 500 is covered and the row starts with 500. The limit tested
    // at the post is VALOR_LIQUIDO, not this value.
    m.fieldByName(QStringLiteral("valor")).setAsDecimal(Valor("VALOR_ATUALIZADO") - coberto);
    const QVariant tipo = PesquisaValor(QStringLiteral("ZORVE_MAT.FORNECEDOR"), QStringLiteral("tipo_conta"),
                                        QStringLiteral("codigo_fornecedor"), Campo("CODIGO_FORNECEDOR").value());
    // Only 2 on the supplier gives "2"; every other value falls back to "1".
    const bool poupanca = db::decimalOf(tipo) == Decimal::fromInt(2);
    m.fieldByName(QStringLiteral("tipo_conta")).setAsString(poupanca ? QStringLiteral("2") : QStringLiteral("1"));
}

// Refuses the row by showing a message and throwing Abort. It does nothing unless the setting
// validar_cnpj_cpf is 1, so callers need not test the setting themselves.
void TF_Titulo_Pagar_Detalhe::ValidaDocumentoFavorecido() {
    if (db::decimalOf(ValorConfiguracao(QStringLiteral("validar_cnpj_cpf"))) != Decimal::fromInt(1)) return;
    db::Query& m = Q_Titulo_Modalidade;
    const QString razao = m.fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString().trimmed();
    const QString documento = m.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).asString();
    // A row with neither payee name nor document passes, as no separate payee was given. A name
    // without a document goes on and is refused below.
    if (razao.isEmpty() && documento.trimmed().isEmpty()) return;
    // Only "J" is checked as a CNPJ; every other person type, an empty one included, is checked as
    // a CPF.
    if (m.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).asString() == QStringLiteral("J")) {
        if (documento.trimmed().isEmpty() || !ValidaCNPJ(documento)) {
            Dialogs::error(tr("CNPJ do Favorecido inválido !"));
            throw Abort();
        }
    } else if (documento.trimmed().isEmpty() || !ValidaCPF(documento)) {
        Dialogs::error(tr("CPF do Favorecido inválido !"));
        throw Abort();
    }
}

// The checks in their order; each refuses with its message, and the row stays in the modality
// window for correction.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost() {
    db::Query& m = Q_Titulo_Modalidade;
    TF_Titulo_Pagar_Detalhe_Modalidade& janela = *F_Titulo_Pagar_Detalhe_Modalidade;
    // Every value of the slip field grid reaches the row first.
    janela.SetaValorCampoBoleto(true);
    auto f = [&m](const char* nome) -> db::Field& { return m.fieldByName(QLatin1String(nome)); };
    // Does not return: it shows the message with the given dialog and throws, so each check can
    // rely on the earlier ones having passed.
    auto recusa = [](void (*mensagem)(const QString&, const QString&), const QString& texto) {
        mensagem(texto, {});
        throw Abort();
    };
    // A missing bank becomes 0 and matches no bank's rules, so the row gets as far as step 6,
    // which refuses it.
    const int banco = inteiro(f("CODIGO_BANCO_MODALIDADE"));
    const QString modalidade = f("MODALIDADE_PAGAMENTO").asString();
    // The number serves the range tests, while the text serves the exact ones: "01" is 1 here but
    // must be compared as "01". Text that is not a number gives 0, which lies outside every range
    // used.
    const int forma = modalidade.trimmed().toInt();
    // Both ends belong to the range: {16, 18} takes 16, 17 and 18, but not 19.
    auto entre = [forma](std::initializer_list<std::pair<int, int>> faixas) {
        for (const auto& [de, ate] : faixas)
            if (forma >= de && forma <= ate) return true;
        return false;
    };

    // 1. Payee document and PIX data.
    auto pix = [&](bool conjuntoA) {
        // Modality 45 pays to a key and 47 to a QR code, so they require different fields.
        // conjuntoA changes only the wording of the message, not what is checked.
        if (modalidade == QStringLiteral("45")) {
            const QString tipoChave = f("tipo_chave").asString();
            if (!tipoChave.isEmpty() && vazio(f("chave_pix")))
                recusa(Dialogs::warning, tr("O tipo de chave está marcado, necessário informar a chave pix."));
            if (tipoChave == QStringLiteral("02") && !f("chave_pix").asString().contains(u'@'))
                recusa(Dialogs::error, tr("O padrão do Tipo Chave E-mail está incorreto") + u'\n' + tr("Favor verificar."));
            // Only the length is tested, after trimming: 11 for a CPF, 14 for a CNPJ. A CNPJ typed
            // with its punctuation has 18 characters and is refused.
            const qsizetype tamanho = f("chave_pix").asString().trimmed().size();
            if (tipoChave == QStringLiteral("03") && tamanho != 11 && tamanho != 14)
                recusa(Dialogs::error, tr("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!") + u'\n' + tr("Favor verificar."));
            const QString conta = f("tipo_conta").asString();
            // New rows start with "1" or "2", and the PIX modalities store "01" or "02". A value
            // already in two digits matches neither test, so posting again does not add another
            // zero.
            if (conta == QStringLiteral("1") || conta == QStringLiteral("2")) f("tipo_conta").setAsString(u'0' + conta);
            // A key type without a key was refused above, so testing the type here covers the key
            // as well.
            if (tipoChave.isEmpty() || vazio(f("finalidade_doc")))
                recusa(Dialogs::warning,
                       (conjuntoA ? tr("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.")
                                  : tr("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.")) +
                           u'\n' + tr("Favor Verificar!"));
        } else if (modalidade == QStringLiteral("47")) {
            const QString conta = f("tipo_conta").asString();
            if (conta == QStringLiteral("1") || conta == QStringLiteral("2")) f("tipo_conta").setAsString(u'0' + conta);
            if (vazio(f("pix_qrcode")) || vazio(f("finalidade_doc")))
                recusa(Dialogs::warning,
                       (conjuntoA ? tr("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.")
                                  : tr("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.")) +
                           u'\n' + tr("Favor Verificar!"));
        }
    };
    // Each bank has its own forms of payment that need no payee document. Banks without a case are
    // not checked here; 756 has its check in step 10.
    switch (banco) {
    case 237:
        // The PIX fields are checked before the document here, and after it for bank 341, so a row
        // wrong in both gets a different first message at each bank.
        pix(true);
        ValidaDocumentoFavorecido();
        break;
    case 399:
        if (f("finalidade_doc").asString() != QStringLiteral("22")) ValidaDocumentoFavorecido();
        break;
    case 1:
        // The listed forms are the exempt ones: 17 skips the document check, while 19 and 20 go
        // through it.
        if (!(forma == 11 || entre({{16, 18}, {21, 24}}))) ValidaDocumentoFavorecido();
        break;
    case 275:
        if (!entre({{16, 18}, {22, 27}})) ValidaDocumentoFavorecido();
        break;
    case 409:
        if (!entre({{5, 7}})) ValidaDocumentoFavorecido();
        break;
    case 341:
        // The gaps matter: 20, 21, 23, 24 and 26 are still checked.
        if (!(entre({{16, 19}}) || forma == 22 || forma == 25 || forma == 27 || forma == 28)) ValidaDocumentoFavorecido();
        pix(false);
        break;
    default: break;
    }

    // 3. The modalities may not pay more than the net value.
    Q_Total_Modalidade.close();
    Q_Total_Modalidade.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    Q_Total_Modalidade.open();
    // Same sum as in Q_Titulo_ModalidadeAfterInsert; the two must change together, or the window
    // would propose amounts that this check counts differently.
    const Decimal lancado = Q_Total_Modalidade.isEmpty()
                                ? kZero
                                : decimal(Q_Total_Modalidade.fieldByName(QStringLiteral("valor_total"))) -
                                      decimal(Q_Total_Modalidade.fieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")));
    const db::Field& valor = f("valor");
    const Decimal novo = decimal(valor);
    const Decimal antigo = db::decimalOf(valor.oldValue());
    // While editing, the stored total already holds the row's old value, which has to come out
    // first. With 900 entered, changing a row from 400 to 450 gives 950; a new row of 450 gives
    // 1,350. Against a net value of 1,000 the first passes and the second is refused.
    const Decimal total = m.state() == db::Dataset::State::Edit ? lancado - antigo + novo : lancado + novo;
    // Compared in whole cents, and equality passes, so the modalities may cover the title exactly.
    if (Arredonda(2, Valor("VALOR_LIQUIDO")) < Arredonda(2, total)) {
        Dialogs::warning(tr("O valor a pagar não pode ser maior que o valor do título!"));
        // The focus moves only to a control that can take it; the post is stopped either way.
        if (janela.DBEdit1->isVisible() && janela.DBEdit1->isEnabled()) janela.DBEdit1->setFocus();
        throw Abort();
    }

    // 4. The slip's value is one of the title's.
    if (inteiro(f("CODIGO_BANCO_FORNECEDOR")) != 33) {
        const Decimal documento = Arredonda(2, decimal(f("valor_documento")));
        if (documento > kZero) {
            // One match is enough. With 500.00, 300.00 and 305.12 on the title, a slip of 305.12
            // passes and one of 305.10 is refused.
            const Decimal valores[] = {Arredonda(2, Valor("VALOR")), Arredonda(2, Valor("VALOR_ABERTO")), Arredonda(2, Valor("VALOR_ATUALIZADO"))};
            if (std::none_of(std::begin(valores), std::end(valores), [&](const Decimal& v) { return v == documento; }))
                recusa(Dialogs::warning, tr("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"));
        }
    }

    // 5. Bradesco accounts for other-bank slips: digits from the branch and account.
    if (inteiro(f("CODIGO_BANCO_FORNECEDOR")) == 237 && modalidade == QStringLiteral("31")) {
        const QString conta = f("conta_corrente_fornecedor").asString();
        // Punctuation is refused before the digits are worked out, so they come from the bare
        // account number.
        if (conta.contains(u'.') || conta.contains(u'-'))
            recusa(Dialogs::warning, tr("Atenção! A Conta Corrente informada(") + conta +
                                         tr(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
        // Both digits on the row are overwritten with computed ones, whatever was there before.
        // Text the digit calculation rejects ends in the same message as punctuation, not in an
        // unhandled exception.
        try {
            f("digito_agencia_fornecedor").setAsString(DigitoModulo11Pesos7(f("codigo_agencia_fornecedor").asString().trimmed()));
            f("digito_conta_fornecedor").setAsString(DigitoModulo11Pesos7(conta.trimmed()));
        } catch (const std::invalid_argument&) {
            recusa(Dialogs::warning, tr("Atenção! A Conta Corrente informada(") + conta +
                                         tr(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
        }
    }

    // 6. The paying bank.
    if (f("CODIGO_BANCO_MODALIDADE").isNull()) recusa(Dialogs::error, tr("É necessário informar o Banco! "));

    // 7. Bank rules.
    const int fornecedor = inteiro(f("CODIGO_BANCO_FORNECEDOR"));
    // A first group of modalities needs the supplier's account at the same bank; 03 and 31 need
    // another bank. A missing supplier bank counts as 0, so it fails the first test and passes the
    // second.
    if (banco == 399) {
        static const QStringList mesmoBanco = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("05"),
                                               QStringLiteral("07"), QStringLiteral("34"), QStringLiteral("30")};
        if (mesmoBanco.contains(modalidade) && fornecedor != banco)
            recusa(Dialogs::warning, tr("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
        if ((modalidade == QStringLiteral("03") || modalidade == QStringLiteral("31")) && fornecedor == banco)
            recusa(Dialogs::warning, tr("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));
    }
    if (banco == 409 &&
        (modalidade == QStringLiteral("02") || modalidade == QStringLiteral("03") || modalidade == QStringLiteral("04")) &&
        fornecedor != 409)
        recusa(Dialogs::warning, tr("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."));

    // 8. Bank 33 keeps a bar code only for bar-code forms and slips.
    if (banco == 33 && modalidade != QStringLiteral("11") && modalidade != QStringLiteral("30") && modalidade != QStringLiteral("31"))
        f("CODIGO_BARRA_BOLETO").clear();

    // Shared by steps 9 and 10. Only modality 11 needs the bar code and both dates; the others
    // return at once.
    auto boleto = [&] {
        if (modalidade != QStringLiteral("11")) return;
        if (vazio(f("CODIGO_BARRA_BOLETO")))
            recusa(Dialogs::error, tr("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
        if (f("DATA_VENCIMENTO_BOLETO").isNull())
            recusa(Dialogs::error, tr("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));
        if (f("DATA_PAGAMENTO_BOLETO").isNull())
            recusa(Dialogs::error, tr("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
    };
    // 9. Bradesco CNAB 240.
    if (banco == 237 && janela.leiaute_pagfor == QStringLiteral("CNAB 240")) {
        // Filled only when empty, so a bank already on the row is kept. Step 6 has made sure that
        // the paying bank being copied is not null.
        if (f("CODIGO_BANCO").isNull()) f("CODIGO_BANCO").setValue(f("CODIGO_BANCO_MODALIDADE").value());
        boleto();
    }
    // 10. Sicoob.
    if (banco == 756) {
        // Bank 756 has no case in the switch above, so its payee document is checked here, for
        // every modality.
        ValidaDocumentoFavorecido();
        if (f("CODIGO_BANCO").isNull()) f("CODIGO_BANCO").setValue(f("CODIGO_BANCO_MODALIDADE").value());
        boleto();
        // Clears what an earlier choice of modality 16 may have left, so these fields are not
        // stored with another form of payment.
        if (modalidade != QStringLiteral("16"))
            for (const char* campo : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                      "ID_PARAMETRO_PAGAMENTO_INSS"})
                f(campo).clear();
    }
}

// ---- the buttons of the tab -----------------------------------------------------------------

// A modality row needs its title stored; the title's updated and net values, which a new row
// is proposed from and checked against, are those of the stored title.
void TF_Titulo_Pagar_Detalhe::GravaAntesDaModalidade() {
    Gravar(*MainTable);
    Calcula_Valor_Liquido();
}

// While the title is not being edited, no row is added; the click only reads the rows again.
void TF_Titulo_Pagar_Detalhe::SpeedButton1Click() {
    if (!SpeedButton1->isEnabled()) return;
    const bool editando = Editando();
    if (editando) {
        GravaAntesDaModalidade();
        F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(Q_Titulo_Modalidade);
    }
    // Saving may have ended the title's edit state. It is entered again because
    // AtualizaValorCarteira writes nothing unless the title is being edited.
    if (editando && !Editando()) MainTable->edit();
    // Rereading comes before the portfolio update, which uses the totals of the fresh rows, and
    // its afterOpen also resets the label and the buttons.
    AbreModalidades();
    AtualizaValorCarteira();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click() {
    if (Q_Titulo_Modalidade.isEmpty()) return;
    // Only a title not stored yet has to be saved first; for one that exists, the row is changed
    // without saving the title.
    if (MainTable->state() == db::Dataset::State::Insert) GravaAntesDaModalidade();
    F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(Q_Titulo_Modalidade);
    AbreModalidades();
    AtualizaValorCarteira();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click() {
    if (!SpeedButton3->isEnabled() || Q_Titulo_Modalidade.isEmpty()) return;
    F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(Q_Titulo_Modalidade);
    // A deletion frees part of the value, so the reopening can enable the add button again and,
    // when the last row is gone, the payee field too.
    AbreModalidades();
    AtualizaValorCarteira();
}

// ---- the payee tab ---------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::tbFavorecidoShow() {
    const QString tipo = Campo("TIPO_PESSOA_FAVORECIDO_CCE").asString();
    // As in the document check, only "J" means CNPJ; an empty type shows CPF.
    lblCNPJ->setText(tipo == QStringLiteral("J") ? tr("CNPJ") : tr("CPF"));
    // DECODE has no default here, so a type other than J or F gives a null mask. The cast gives
    // the parameter a definite type.
    db::Query q(Data_Base(), {QStringLiteral("SELECT DECODE(CAST(:TIPO_ENTIDADE AS VARCHAR(1)), 'J', C.MASCARA_CNPJ, 'F', C.MASCARA_CPF) MASCARA"),
                              QStringLiteral("  FROM ZORVE.CONFIG_ZORVE C")});
    q.paramByName(QStringLiteral("TIPO_ENTIDADE")).setValue(tipo);
    q.open();
    if (!q.isEmpty()) Campo("CGC_FAVORECIDO").setEditMask(q.field(0).asString());
}

// Needs a supplier, because the search lists only the payees registered in that supplier's bank
// accounts.
void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick() {
    if (Campo("CODIGO_FORNECEDOR").isNull()) {
        Dialogs::error(tr("Informe o Fornecedor!"));
        throw Abort();
    }
    // The button takes no focus itself, so the code field gets it here; leaving that field later
    // runs edtFavorecidoExit, which loads the payee's data.
    edtFavorecido->setFocus();
    const QString sql = QStringLiteral(
        "SELECT /*PRG #4044*/ F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\","
        " concat(CCE.CONTA, '-', CCE.DIGITO_CONTA) \"Conta\", concat(CCE.AGENCIA, '-', CCE.DIGITO_AGENCIA) \"Agência\", F.CGC \"CNPJ\""
        " FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE CCE JOIN ZORVE_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO"
        " WHERE CCE.ID_ENTIDADE = (SELECT F2.ID_ENTIDADE FROM ZORVE_MAT.FORNECEDOR F2 WHERE F2.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS NUMERIC))");
    GuardaPesquisado(edtFavorecido,
                     F_PesquisaGlobal5->Open(sql, {{QStringLiteral("FORNECEDOR"), Campo("CODIGO_FORNECEDOR").value()}}, 1, 2, 3, pgWordSearch));
}

// Looks up the typed payee among the supplier's accounts and copies the account to the title, both
// as texts to show and as separate values.
void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit() {
    // An empty, zero or non-numeric code is not looked up, so the user can pass through the field
    // without naming a payee.
    if (inteiro(Campo("CODIGO_FAVORECIDO")) == 0) return;
    // The supplier table is joined twice: F is the payee and F2 the title's supplier. If the payee
    // has several accounts under that supplier, the ordering with LIMIT 1 picks the one with the
    // lowest ID_CONTA_CORRENTE_ENTIDADE.
    db::Query q(Data_Base(),
                {QStringLiteral("SELECT /*PRG #4044*/ F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, EN.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA,"),
                 QStringLiteral("       CCE.DIGITO_AGENCIA, CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA_FAVORECIDO"),
                 QStringLiteral("  FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE CCE"),
                 QStringLiteral("  JOIN ZORVE_FIN.BANCO B ON CCE.CODIGO_BANCO = B.CODIGO_BANCO"),
                 QStringLiteral("  JOIN ZORVE_MAT.FORNECEDOR F ON CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE"),
                 QStringLiteral("  JOIN ZORVE_MAT.FORNECEDOR F2 ON CCE.ID_ENTIDADE = F2.ID_ENTIDADE"),
                 QStringLiteral("  LEFT JOIN ZORVE_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE"),
                 QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = :FAVORECIDO AND F2.CODIGO_FORNECEDOR = :FORNECEDOR"),
                 QStringLiteral(" ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1")});
    q.paramByName(QStringLiteral("FAVORECIDO")).setValue(Campo("CODIGO_FAVORECIDO").value());
    q.paramByName(QStringLiteral("FORNECEDOR")).setValue(Campo("CODIGO_FORNECEDOR").value());
    q.open();
    // The shown texts are cleared so that the previous payee's name and account do not stand
    // beside a refused code.
    if (q.isEmpty()) {
        for (const char* campo : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            Campo(campo).clear();
        Dialogs::warning(tr("Favorecido inválido, ou não ativo no Sistema!"));
        throw Abort();
    }
    auto valor = [&q](const char* nome) { return q.fieldByName(QLatin1String(nome)).asString(); };
    // Joins two columns for display: branch 1234 with digit 5 becomes "1234-5". The parts are
    // stored separately below, so nothing has to split this text again.
    auto par = [&](const char* a, const char* b) { return valor(a) + u'-' + valor(b); };
    Campo("RAZAO_FAVORECIDO").setAsString(valor("RAZAO_SOCIAL"));
    Campo("CGC_FAVORECIDO").setAsString(valor("CGC"));
    Campo("BANCO_FAV").setAsString(par("CODIGO_BANCO", "NOME_BANCO"));
    Campo("CODIGO_AGENCIA_FAV").setAsString(par("AGENCIA", "DIGITO_AGENCIA"));
    Campo("CONTA_CORRENTE_FAV").setAsString(par("CONTA", "DIGITO_CONTA"));
    const std::pair<const char*, const char*> conta[] = {
        {"CODIGO_BANCO_FAVORECIDO_CCE", "CODIGO_BANCO"}, {"AGENCIA_FAVORECIDO_CCE", "AGENCIA"}, {"DIGITO_AGENCIA_CCE", "DIGITO_AGENCIA"},
        {"CONTA_FAVORECIDO_CCE", "CONTA"}, {"DIGITO_CONTA_FAVORECIDO_CCE", "DIGITO_CONTA"}, {"TIPO_PESSOA_FAVORECIDO_CCE", "TIPO_PESSOA_FAVORECIDO"}};
    // Copies the raw values instead of their text, so a null column stays null on the title.
    for (const auto& [campo, coluna] : conta) Campo(campo).setValue(q.fieldByName(QLatin1String(coluna)).value());
    // Has to come last: it picks the label and the mask from TIPO_PESSOA_FAVORECIDO_CCE, which the
    // loop above has just set.
    tbFavorecidoShow();
}
