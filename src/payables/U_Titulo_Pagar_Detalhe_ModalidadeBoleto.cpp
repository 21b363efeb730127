// The bank-slip entry of the modality window: the bar code or typed line is tested, cut into
// the modality record by the slip layout of its bar-code type, and the fields found are shown
// in a small grid whose values go back into the record.
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeCodBar.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_FuncoesTexto.h"
#include "framework/U_PesquisaGlobal.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QVBoxLayout>

namespace {

// The slip controls of each bank tab that settles slips (on its page `pagina`), the bank's
// modalities whose entry is tested on leaving it, whether the slip's bank must be typed
// before anything is tested (the banks with a database list of entry forms), and the codes
// for which the screen configuration rebuilds the grid.
struct ControlesBoleto {
    // Not unique in the table: 237 has two rows, told apart by their page name in
    // EhBradescoAntigo, so a row must be looked up through ChaveBoleto and not by bank alone.
    int banco;  // 237: the "CNAB 240" layout
    const char* pagina;
    const char* entrada;
    const char* layout;
    const char* legenda;
    const char* tipo;
    const char* pesquisa;
    const char* tipoLegenda;
    const char* fornecedor;
    const char* valor;
    const char* limpa;
    QStringList modalidades;
    bool exigeBanco;
    // Wider than `modalidades` for bank 41: code 20 gets its grid built by the configuration, but
    // its entry is not put through the digit checks.
    QStringList paginaFormas;
};

// Splits on blanks and drops empty parts, so "11 30 31" gives three codes. The codes are compared
// as text, which keeps the leading zero of "081".
QStringList formas(const char* lista) { return QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts); }

// clang-format off
const std::vector<ControlesBoleto>& TabelaBoleto() {
    // Built once, at the first call, and never changed, so references to its rows stay valid. The
    // index of a row is the `chave` that the methods pass around; it is worked out again on each
    // use, so rows may be added or moved freely.
    static const std::vector<ControlesBoleto> k = {
        {1, "TabDupBancariaBB", "edtCodBarBB", "rgTipoLayoutBB", "lblCodBarBB", "dbtTipoCodBarBB", "psqTipoCodBarBB",
         "lblTipoCodBarBB", "dbtCodBancoFornBB", "dbeCampoBoletoBB", "btnApagaCodBarBB", formas("30 31"), false, formas("30 31")},
        {33, "TabDupBancariaSantander", "edtCodBarSantander", "rgTipoLayoutSantander", "lblCodBarSantander",
         "dbtTipoCodBarSantander", "psqTipoCodBarSantander", "lblTipoCodBarSantander", "dbtCodBancoFornSantander",
         "dbeCampoBoletoSantander", "SpeedButton23", formas("11 30 31"), false, formas("11 30 31")},
        {237, "TabDupBancariaBradesco", "edtCodBarBradesco", "rgTipoLayoutBradesco", "Label230", "dbtTipoCodBarBradesco",
         "psqTipoCodBarbradesco", "lblTipoCodBarBradesco", "dbtCodBancoFornBradesco", "DBEdit157", "SpeedButton26", formas("19 30 31"),
         false, formas("19 30 31")},
        {341, "TabDupBancariaItau", "edtCodBarItau", "rgTipoLayoutItau", "lblCodBarItau", "dbtTipoCodBarItau",
         "psqTipoCodBarItau", "lblTipoCodBarItau", "dbtCodBancoFornItau", "dbeCampoBoletoItau", "SpeedButton22",
         formas("13 19 28 30 31"), false, formas("13 19 28 30 31")},
        {356, "TabDupBancariaReal", "edtCodBarReal", "rgTipoLayoutReal", "lblCodBarReal", "dbtTipoCodBarReal",
         "psqTipoCodBarReal", "lblTipoCodBarReal", "dbtCodBancoFornReal", "dbeCampoBoletoReal", "SpeedButton16", formas("30 31"), false,
         formas("30 31")},
        {409, "TabDupBancariaUnb", "edtCodBarUnb", "rgTipoLayoutUnb", "lblCodBarUnb", "dbtTipoCodBarUnb", "psqTipoCodBarUnb",
         "lblTipoCodBarUnb", "dbtCodBancoFornUnb", "dbeCampoBoletoUnb", "SpeedButton18", formas("30 31"), false, formas("30 31")},
        {745, "TabDupBancariaCtb", "edtCodBarCtb", "rgTipoLayoutCtb", "lblCodBarCtb", "dbtTipoCodBarCtb", "psqTipoCodBarCtb",
         "lblTipoCodBarCtb", "dbtCodBancoFornCtb", "dbeCampoBoletouCtb", "SpeedButton20", formas("081"), false, formas("081")},
        {41, "tabBanrisulTT", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "lblBanrisulCodBarras",
         "edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra", "LblTipoCodigoBarraBanrisul", "edtBanrisulBancoFornecedorTT",
         "edtBanrisulCampoCodBarraTT", "btnBanrisulCodBarraLimpa", formas("30 31"), true, formas("20 30 31")},
        {422, "tabSafraTitulo", "edtSafraCodBarraTT", "rgpSafraTipoLayout", "lblSafraCodBarras", "edtSafraTipoCodBarraTT",
         "btnSafraTipoCodigoBarra", "LblTipoCodigoBarraSafra", "edtSafraBancoFornecedorTT", "edtSafraCampoCodBarraTT",
         "btnSafraCodBarraLimpa", formas("CAB COB"), true, formas("CAB COB")},
        {637, "tabSofisaTT", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "lblSofisaCodBarras", "edtSofisaTipoCodBarraTT",
         "btnSofisaTipoCodigoBarra", "LblTipoCodigoBarraSofisa", "edtSofisaBancoFornecedorTT", "edtSofisaCampoCodBarraTT",
         "btnSofisaCodBarraLimpa", formas("30 31"), true, formas("30 31")},
        {756, "TbSDupBancariaSicoob", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "Label296", "DBEdTipoCodBarSicoob",
         "SpBTipoCodigoBarraSicoob", "LblTipoCodigoBarraSicoob", "DBEdtCodBancoFornSicoob", "DBEdit184", "SpBCodigoBarraSicoob",
         formas("30 31"), true, formas("30 31")},
        // The older layouts of 237 (a bank not remitting in CNAB 240) and of 399.
        {237, "TabSheet_terceiro", "ed_Codigo_Barra", "rg_Linha_Barra", "lb_Linha_Barra", "dbtTipoCodBar", "psqTipoCodBar",
         "lblTipoCodBar", "edBanco", "dbeCampoBoletoBrd", "", formas("31"), false, formas("31")},
        {399, "TabSheet2", "edtCodBarHSBC", "rgTipoLayoutHSBC", "Label20", "dbtTipoCodBarHSBC", "psqTipoCodBarHSBC",
         "lblTipoCodBarHSBC", "DBEdit13", "dbeCampoBoletoHSBC", "", formas("31"), false, formas("31")},
    };
    return k;
}
// clang-format on

bool EhBradescoAntigo(const ControlesBoleto& c) { return c.banco == 237 && qstrcmp(c.pagina, "TabSheet_terceiro") == 0; }

// Takes an index from ChaveBoleto and does not test it: -1 would turn into a huge size_t. Callers
// must return on a negative key before coming here, and the same holds for TipoLayoutBoleto and
// EntradaBoleto.
const ControlesBoleto& ControlesDoBanco(int chave) { return TabelaBoleto()[static_cast<size_t>(chave)]; }

QString Nome(const char* n) { return QLatin1String(n); }

// Looks through the children of the box for its button group. A missing box, or one without a
// group, gives null.
QButtonGroup* GrupoDoLayout(QWidget* caixa) { return caixa ? caixa->findChild<QButtonGroup*>() : nullptr; }


// Runs a handler on Enter and on the keys asked.
class Teclas : public QObject {
public:
    // `pai` becomes the Qt parent and deletes the filter with itself, so the filter lives as long
    // as the control it watches.
    Teclas(QObject* pai, int tecla, std::function<void()> f) : QObject(pai), tecla_(tecla), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return; a filter
            // asked for Return answers to both.
            if (k == tecla_ || (tecla_ == Qt::Key_Return && k == Qt::Key_Enter)) {
                try {
                    // Abort ends the action without a further message. It is caught here because
                    // an exception must not travel through Qt's event dispatch.
                    f_();
                } catch (const Abort&) {
                }
                // Return is passed on, since the line edit needs it to emit editingFinished.
                // Pressing it in an entry therefore runs EntradaBoletoEnter first and
                // EntradaBoletoExit after it. Any other watched key is consumed.
                return tecla_ != Qt::Key_Return;
            }
        }
        return false;
    }

private:
    int tecla_;
    std::function<void()> f_;
};

}  // namespace

// Completes each bank page found under ClientArea with the slip controls that its table row names.
// The pages and their entry edits must exist by then, and the fields of Q_Grid are added first
// because the grids and value edits below refer to them by name. Each page gets its own grid and
// edit, but they all show the one DS_Grid.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaBoleto() {
    for (const char* campo : {"DESCRICAO_CAMPO", "VALOR_CAMPO", "NOME_CAMPO"})
        Q_Grid.addField(QLatin1String(campo), db::FieldType::String, 100);
    // Moving in the grid writes the value of the row left and of the row reached (not while
    // the grid is being built).
    Q_Grid.beforeScroll = Q_Grid.afterScroll = [this](db::Dataset&) {
        // PreencheGradeBoleto keeps the controls disabled while it adds rows. Without this test,
        // the moves it causes could write half-filled rows over the record.
        if (!Q_Grid.controlsDisabled()) SetaValorCampoBoleto(false);
    };
    for (const ControlesBoleto& c : TabelaBoleto()) {
        QWidget* pagina = ClientArea->findChild<QWidget*>(Nome(c.pagina));
        auto* entrada = ClientArea->findChild<QLineEdit*>(Nome(c.entrada));
        // A bank whose page or entry is absent, or whose page is not laid out in a box, is skipped
        // whole. This test also makes the static_cast below valid.
        if (!pagina || !entrada || !qobject_cast<QBoxLayout*>(pagina->layout())) continue;
        auto* v = static_cast<QBoxLayout*>(pagina->layout());
        // 47 is the length of a typed line, the longer of the two kinds. The limit of 44 for a bar
        // code is applied by EntradaBoletoExit, because the same edit takes both.
        entrada->setMaxLength(47);
        auto* linha = new QWidget(pagina);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        // The layout kind: the tab's own group where it has one, else one made here.
        auto* caixa = ClientArea->findChild<QGroupBox*>(Nome(c.layout));
        if (!caixa) {
            caixa = new QGroupBox(tr("Entrada"), linha);
            caixa->setObjectName(Nome(c.layout));
            auto* botoes = new QHBoxLayout(caixa);
            auto* grupo = new QButtonGroup(caixa);
            // The order matters: TipoLayoutBoleto returns the position of the checked button, so
            // the bar code must come first (0) and the typed line second (1).
            for (const QString& t : {tr("Código de Barras"), tr("Linha Digitável")}) {
                auto* r = new QRadioButton(t, caixa);
                grupo->addButton(r);
                botoes->addWidget(r);
            }
            // One button has to be checked from the start, because the caption below is taken from
            // the checked button.
            grupo->buttons().first()->setChecked(true);
            auto* topo = new QWidget(pagina);
            auto* ht = new QHBoxLayout(topo);
            ht->setContentsMargins(0, 0, 0, 0);
            ht->addWidget(caixa);
            ht->addStretch();
            v->insertWidget(0, topo);
        }
        // The text is read without a null test, so a box that the tab brings itself must already
        // hold a button group with a checked button.
        auto* legenda = new QLabel(GrupoDoLayout(caixa)->checkedButton()->text(), linha);
        legenda->setObjectName(Nome(c.legenda));
        h->addWidget(legenda);
        // Rows that name no clear button get none.
        if (*c.limpa) {
            auto* limpa = new QPushButton(tr("Limpar"), linha);
            limpa->setObjectName(Nome(c.limpa));
            // Empties the typed text only. Fields already cut into the record keep their values
            // until another entry is cut.
            connect(limpa, &QPushButton::clicked, this, [entrada] {
                entrada->clear();
                entrada->setFocus();
            });
            h->addWidget(limpa);
        }
        h->addWidget(new QLabel(tr("Tipo Cód. Barras"), linha));
        auto* tipo = new DBEdit(linha);
        tipo->setObjectName(Nome(c.tipo));
        tipo->bind(&titulo_->DS_Titulo_Modalidade, QStringLiteral("ID_TIPO_CODBAR"));
        tipo->setFixedWidth(90);
        h->addWidget(tipo);
        auto* pesquisa = new QPushButton(QStringLiteral("..."), linha);
        pesquisa->setObjectName(Nome(c.pesquisa));
        pesquisa->setToolTip(tr("Pesquisa Tipo de Código de Barras"));
        pesquisa->setFixedWidth(26);
        connect(pesquisa, &QPushButton::clicked, this, guard([this] { PesquisaTipoCodBar(); }));
        // F3 in the type edit presses the lookup, except on bank 756.
        if (c.banco != 756) tipo->setLookupButton(pesquisa);
        h->addWidget(pesquisa);
        auto* tipoLegenda = ClientArea->findChild<QLabel*>(Nome(c.tipoLegenda));
        // A description label that the tab already has is reused where it stands. Otherwise a new
        // one takes the rest of the line, a space that is filled with a stretch in the first case.
        if (!tipoLegenda) {
            tipoLegenda = new QLabel(linha);
            tipoLegenda->setObjectName(Nome(c.tipoLegenda));
            h->addWidget(tipoLegenda, 1);
        } else {
            h->addStretch(1);
        }
        auto* grade = new DBGrid(pagina);
        // The grid's name is derived from the value edit's, as in "dbeCampoBoletoBBGrade", which
        // keeps the two apart when controls are searched by name.
        grade->setObjectName(Nome(c.valor) + QStringLiteral("Grade"));
        grade->setDataSource(&DS_Grid);
        // The caption comes from the slip layout and is locked; only the value may be typed over.
        grade->addColumn(QStringLiteral("DESCRICAO_CAMPO"), tr("Campo"), 180).setReadOnly(true);
        grade->addColumn(QStringLiteral("VALOR_CAMPO"), tr("Valor"), 260);
        grade->setMaximumHeight(160);
        auto* valor = new DBEdit(pagina);
        valor->setObjectName(Nome(c.valor));
        valor->bind(&DS_Grid, QStringLiteral("VALOR_CAMPO"));
        // Position count() - 1 lies just before the page's last item. With five items the three go
        // to positions 4, 5 and 6, so they keep this order and the old last item stays last.
        v->insertWidget(v->count() - 1, linha);
        v->insertWidget(v->count() - 1, grade);
        v->insertWidget(v->count() - 1, valor);

        entrada->installEventFilter(new Teclas(entrada, Qt::Key_Return, [this] { EntradaBoletoEnter(); }));
        // Emitted on Return as well as when the edit loses focus. The Abort thrown by a refused
        // entry stops here, for it must not leave a slot.
        connect(entrada, &QLineEdit::editingFinished, this, [this] {
            try {
                EntradaBoletoExit();
            } catch (const Abort&) {
            }
        });
        const bool bradescoAntigo = EhBradescoAntigo(c);
        // The two kinds have layouts of their own, so a change of kind needs another set of grid
        // rows. The text already typed is not cut again.
        connect(GrupoDoLayout(caixa), &QButtonGroup::buttonClicked, this, [this, legenda, bradescoAntigo](QAbstractButton* r) {
            legenda->setText(r->text());
            // The older Bradesco layout looks its slip's bank up again, which ends in the grid.
            if (bradescoAntigo && !Campo("CODIGO_BANCO_FORNECEDOR").isNull()) edBancoExit();
            else MontaGridCamposBoleto();
        });
        // Leaving the type edit refreshes its description and the grid, even when the code was not
        // changed.
        tipo->onExit = [this] { TipoCodBarExit(); };
        // Moving in the grid is not the only way to finish a value: leaving this edit writes the
        // current row too.
        valor->onExit = [this] { SetaValorCampoBoleto(false); };
    }
}

// Finds the table row of the record's bank, or -1 when there is no open record or the bank has no
// row. A null bank counts as 0, which no row carries. For 237 the layout decides: "CNAB 240" gives
// row 2 and anything else row 11, counted from 0. For other banks both sides of the comparison are
// false, so the bank alone decides.
int TF_Titulo_Pagar_Detalhe_Modalidade::ChaveBoleto() const {
    if (!MainTable || !MainTable->active()) return -1;
    const db::Field& f = Campo("CODIGO_BANCO_MODALIDADE");
    const int banco = f.isNull() ? 0 : static_cast<int>(f.asInteger());
    const bool antigo = banco == 237 && leiaute_pagfor != u"CNAB 240";
    const auto& t = TabelaBoleto();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].banco == banco && EhBradescoAntigo(t[i]) == antigo) return static_cast<int>(i);
    return -1;
}

// The page's grid at the screen's configuration, for the codes that show the slip page.
void TF_Titulo_Pagar_Detalhe_Modalidade::GradeDoBoletoNaConfiguracao() {
    const int chave = ChaveBoleto();
    if (chave >= 0 && ControlesDoBanco(chave).paginaFormas.contains(Texto("MODALIDADE_PAGAMENTO"))) MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaTipoCodBar() {
    const int chave = ChaveBoleto();
    if (chave < 0) return;
    const ControlesBoleto& c = ControlesDoBanco(chave);
    if (QWidget* tipo = Controle(Nome(c.tipo))) tipo->setFocus();
    // For bank 1 the search needs the slip's bank first: the focus goes to that field and no
    // search is opened.
    if (c.banco == 1 && Vazio("CODIGO_BANCO_FORNECEDOR")) {
        if (QWidget* w = Controle(Nome(c.fornecedor))) w->setFocus();
        return;
    }
    db::Query& q = F_PesquisaGlobal->Query();
    // The search window's query is shared, so it is closed before its text is replaced.
    q.close();
    q.sql().setLines({QStringLiteral("SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\""),
                      QStringLiteral("  FROM ZORVE_FIN.tipo_codbar"), QStringLiteral(" WHERE Codigo_Banco = :Codigo_Banco"),
                      QStringLiteral("   AND descricao Like :WordSearch"), QStringLiteral(" ORDER BY descricao")});
    q.paramByName(QStringLiteral("Codigo_Banco")).setValue(Campo("CODIGO_BANCO_FORNECEDOR").value());
    // The second column of the select, the code, is what Open returns; the description is only
    // there to search and to read.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant valor = F_PesquisaGlobal->Open();
    // Nothing chosen, or a record that is not being edited, leaves the type as it was.
    if (valor.isNull() || !Editando()) return;
    Campo("ID_TIPO_CODBAR").setValue(valor);
    // Setting the field from code does not pass through the edit's exit, so its handler is called
    // here to bring the description and the grid up to date.
    TipoCodBarExit();
}

// Gives 0 for a bar code and 1 for a typed line, the same numbers that the layout view is queried
// with as Tipo. Without a button group it gives 0.
int TF_Titulo_Pagar_Detalhe_Modalidade::TipoLayoutBoleto(int chave) const {
    QButtonGroup* g = GrupoDoLayout(Controle(Nome(ControlesDoBanco(chave).layout)));
    return g ? static_cast<int>(g->buttons().indexOf(g->checkedButton())) : 0;
}

QLineEdit* TF_Titulo_Pagar_Detalhe_Modalidade::EntradaBoleto(int chave) const {
    return Controle<QLineEdit>(Nome(ControlesDoBanco(chave).entrada));
}

// Cuts the entry at once, without checking its digits, which is done by EntradaBoletoExit. An
// empty entry or a lone "!" counts as nothing typed.
void TF_Titulo_Pagar_Detalhe_Modalidade::EntradaBoletoEnter() {
    const int chave = ChaveBoleto();
    if (chave < 0) return;
    const QString entrada = EntradaBoleto(chave)->text();
    if (!entrada.isEmpty() && entrada != u"!") SetarCodBarraBoleto();
}

// Tests the entry in steps, each of which may throw Abort: first the slip's bank, then the length
// and check digits. Only a typed line that gets through is cut at the end; a bar code is cut by
// the Enter key alone.
void TF_Titulo_Pagar_Detalhe_Modalidade::EntradaBoletoExit() {
    const int chave = ChaveBoleto();
    if (chave < 0) return;
    QLineEdit* e = EntradaBoleto(chave);
    const QString entrada = e->text().trimmed();
    const bool linha = TipoLayoutBoleto(chave) == 1;
    const ControlesBoleto& c = ControlesDoBanco(chave);
    // Applies to banks 41, 422, 637 and 756. The control's text is read, not the record's field,
    // so what the user sees is what counts.
    if (c.exigeBanco && !entrada.isEmpty()) {
        auto* fornecedor = Controle<QLineEdit>(Nome(c.fornecedor));
        if (fornecedor && fornecedor->text().trimmed().isEmpty()) {
            Dialogs::warning(tr("Informe o banco do fornecedor/pagamento para continuar!"), tr(".:: Advertência ::."));
            fornecedor->setFocus();
            throw Abort();
        }
    }
    // For a modality outside the row's list the digits are not tested, yet a typed line is still
    // cut below.
    if (!entrada.isEmpty() && ControlesDoBanco(chave).modalidades.contains(Texto("MODALIDADE_PAGAMENTO"))) {
        // Never returns: it shows the message, puts the focus back and throws. That is why the
        // tests below need no else.
        auto recusa = [e](const QString& texto) {
            Dialogs::error(texto);
            e->setFocus();
            throw Abort();
        };
        if (linha) {
            // Only an entry that is too long is refused by its length; a shorter one goes on to
            // the check-digit test.
            if (entrada.size() > 47) recusa(tr("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"));
            if (!ValidaLinhaDigitavel(entrada))
                recusa(tr("Atenção! Linha Digitável Incorreta!") + u'\n' + tr("Dac´s da Linha Digitável não conferem!"));
        } else {
            if (entrada.size() > 44) recusa(tr("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
            if (!ValidaCodigoBarras(entrada))
                recusa(tr("Atenção! Código de Barra Incorreto!") + u'\n' +
                       tr("Dígito verificador do Código de Barras não confere!"));
        }
        // Bank 33 also keeps the whole code in the record, in bar-code form whichever way it was
        // typed. This comes after the checks, so a refused entry is not stored.
        if (ControlesDoBanco(chave).banco == 33)
            Atribui("CODIGO_BARRA_BOLETO", linha ? LinhaDigitavelParaCodigoBarras(entrada) : entrada);
    }
    if (linha) EntradaBoletoEnter();
}

// Cuts the entry by position into the fields that the layout rows name. The length and the edit
// state are tested before the first field is touched, so an entry stopped by either leaves the
// record as it was.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    const int chave = ChaveBoleto();
    if (chave < 0) return;
    QString entrada = EntradaBoleto(chave)->text();
    // For the other banks the text is cut as typed, and a leading blank takes up a position.
    if (ControlesDoBanco(chave).banco == 745) entrada = entrada.trimmed();
    if (entrada.isEmpty() || entrada == u"!") return;
    // The window function puts the last position used by the whole layout on each row, so reading
    // one row is enough. Slices at position 1 with size 3 and at position 34 with size 14 end at 3
    // and 47, which gives 47.
    db::Query q(Data_Base(),
                {QStringLiteral("Select /*PRG #6018 */ C.* , MAX(C.posicao + C.tamanho - 1) over() posicao_maxima "),
                 QStringLiteral("  From zorve_fin.V_Config_Boleto C  Where C.Id_Tipo_CodBar = :Id_Tipo_CodBar "),
                 QStringLiteral("   and Tipo             = :Tipo  Order By Ordem")});
    q.paramByName(QStringLiteral("Id_Tipo_CodBar")).setAsInteger(Campo("ID_TIPO_CODBAR").asInteger());
    q.paramByName(QStringLiteral("Tipo")).setAsInteger(TipoLayoutBoleto(chave));
    // The grid is rebuilt whatever happens below: from the layout rows just read (the same
    // rows its own query would give), or by its query when they could not be read.
    auto regrade = qScopeGuard([this, &q] {
        if (Campo("ID_TIPO_CODBAR").isNull()) return;
        if (q.active()) PreencheGradeBoleto(q);
        else MontaGridCamposBoleto();
    });
    q.open();
    if (q.isEmpty()) return;
    const int maxima = q.fieldByName(QStringLiteral("posicao_maxima")).asInteger();
    // A bar code of 44 digits against a layout that reaches 47 stops here, because its last slices
    // would come out short or empty.
    if (entrada.size() < maxima) {
        Dialogs::error(tr("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!") +
                       u'\n' +
                       tr("Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas "
                          "%2 posições.")
                           .arg(maxima)
                           .arg(entrada.size()));
        return;
    }
    if (!Editando()) return;
    // Each field written is shown again by the few controls bound to it, not by the window's
    // hundreds (a hidden window shows them when it is shown).
    for (q.first(); !q.eof(); q.next()) MainTable->fieldByName(q.fieldByName(QStringLiteral("NOME_CAMPO")).asString()).clear();
    // The target fields were all emptied beforehand, so a null field here is waiting for its first
    // slice and a filled one takes the next slice at its end. Clearing inside this loop would wipe
    // out the earlier slices of a field that is built from several rows.
    for (q.first(); !q.eof(); q.next()) {
        const QString nome = q.fieldByName(QStringLiteral("NOME_CAMPO")).asString();
        db::Field& campo = MainTable->fieldByName(nome);
        // POSICAO counts from 1 and mid() from 0. Position 5 with size 1 takes mid(4, 1), the
        // fifth character.
        const QString trecho =
            entrada.mid(q.fieldByName(QStringLiteral("POSICAO")).asInteger() - 1, q.fieldByName(QStringLiteral("TAMANHO")).asInteger());
        const bool valor = nome.compare(u"VALOR_DOCUMENTO", Qt::CaseInsensitive) == 0;
        if (campo.isNull()) {
            if (!valor) {
                campo.setAsString(trecho);
                continue;
            }
            // The amount is written in cents: a number that is not all digits is refused.
            bool ok = !trecho.isEmpty();
            // An empty slice starts out as refused, since this loop would find no wrong character
            // in it.
            for (const QChar ch : trecho) ok = ok && ch.isDigit();
            if (!ok) {
                Dialogs::error(tr("\"%1\" não é um valor válido.").arg(trecho));
                // Fields filled by earlier rows keep their values, and the guard still shows them
                // in the grid.
                return;
            }
            // "0000012345" is parsed as 12345 and divided by 100 with two decimals, giving 123.45.
            campo.setAsDecimal(Decimal::parse(trecho).divide(Decimal::fromInt(100), 2));
        } else if (campo.dataType() == db::FieldType::Float) {
            // A number field is extended as text, not added to: 12 followed by the slice "34"
            // becomes 1234. Fifteen digits keep long numbers out of exponent form.
            campo.setAsString(QString::number(campo.asFloat(), 'g', 15) + trecho);
        } else {
            campo.setAsString(campo.asString() + trecho);
        }
    }
}

// Shows what the record holds now; the entry is not read or cut. With no type chosen it returns
// before touching the grid, so the rows shown earlier stay.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto() {
    const int chave = ChaveBoleto();
    if (chave < 0 || Campo("ID_TIPO_CODBAR").isNull()) return;
    db::Query q(Data_Base(), {QStringLiteral("Select /*PRG #6018 */ Distinct C.DESCRICAO, C.NOME_CAMPO "),
                              QStringLiteral("  From zorve_fin.V_Config_Boleto C  Where NVL(C.Id_Tipo_CodBar,0) = :Id_Tipo_CodBar "),
                              QStringLiteral("   and C.Tipo                  = :Tipo ")});
    q.paramByName(QStringLiteral("Id_Tipo_CodBar")).setAsInteger(Campo("ID_TIPO_CODBAR").asInteger());
    q.paramByName(QStringLiteral("Tipo")).setAsInteger(TipoLayoutBoleto(chave));
    q.open();
    PreencheGradeBoleto(q);
}

// One grid row per distinct caption and field of `linhas`, in their order, with the field's
// current value; no rows leave the grid closed.
void TF_Titulo_Pagar_Detalhe_Modalidade::PreencheGradeBoleto(db::Dataset& linhas) {
    // The grid lays its columns out once, for the rows it ends with (or for its closing).
    Q_Grid.disableControls();
    // Runs on every way out, including the return for an empty layout, so the grid and its scroll
    // handler are not left switched off.
    auto reativa = qScopeGuard([this] { Q_Grid.enableControls(); });
    Q_Grid.close();
    if (linhas.isEmpty()) return;
    Q_Grid.open();
    QSet<QString> vistos;
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        const QString descricao = linhas.fieldByName(QStringLiteral("DESCRICAO")).asString();
        const QString nome = linhas.fieldByName(QStringLiteral("NOME_CAMPO")).asString();
        // The zero character keeps the two parts apart: "AB" with "C" and "A" with "BC" would
        // otherwise be the same key. Repeats are expected when SetarCodBarraBoleto passes its
        // rows, where a field cut from three slices has three rows.
        const QString par = descricao + QChar(0) + nome;
        if (vistos.contains(par)) continue;
        vistos.insert(par);
        const db::Field* campo = MainTable->findField(nome);
        // A single blank stands for a null, empty or unknown field. SetaValorCampoBoleto trims it,
        // so it goes back as empty text.
        QString valor = QStringLiteral(" ");
        if (campo && !campo->isNull()) {
            // By default QString::number keeps six digits and would show 1234567 as 1.23457e+06;
            // with 15 the digits stay whole.
            valor = campo->dataType() == db::FieldType::Float ? QString::number(campo->asFloat(), 'g', 15)
                    : campo->dataType() == db::FieldType::Decimal ? campo->asDecimal().toString()
                                                                   : campo->asString();
            if (valor.isEmpty()) valor = QStringLiteral(" ");
        }
        Q_Grid.append();
        Q_Grid.fieldByName(QStringLiteral("DESCRICAO_CAMPO")).setAsString(descricao);
        Q_Grid.fieldByName(QStringLiteral("VALOR_CAMPO")).setAsString(valor);
        Q_Grid.fieldByName(QStringLiteral("NOME_CAMPO")).setAsString(nome);
        Q_Grid.post();
    }
    // The controls are still disabled, so this move writes nothing back to the record.
    Q_Grid.first();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    if (!Editando() || !Q_Grid.active() || Q_Grid.isEmpty()) return;
    // A value still being typed in the grid is posted first, so that the row is read with its new
    // content.
    if (Q_Grid.isEditing()) Q_Grid.post();
    auto escreve = [this] {
        const QString nome = Q_Grid.fieldByName(QStringLiteral("NOME_CAMPO")).asString();
        if (!nome.isEmpty())
            MainTable->fieldByName(nome).setAsString(Q_Grid.fieldByName(QStringLiteral("VALOR_CAMPO")).asString().trimmed());
    };
    if (!todosCampos) return escreve();
    // Each move also sets off the scroll handler, which calls this method with false. It then
    // writes a single row and does not loop, so the calls do not nest further.
    for (Q_Grid.first(); !Q_Grid.eof(); Q_Grid.next()) escreve();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit() {
    const int chave = ChaveBoleto();
    if (chave < 0) return;
    const ControlesBoleto& c = ControlesDoBanco(chave);
    // The type is looked up within the slip's bank, so without that bank neither the description
    // nor the grid is refreshed.
    if (Campo("CODIGO_BANCO_FORNECEDOR").isNull()) {
        Dialogs::warning(tr("Informe o banco do fornecedor/pagamento para continuar!"), tr(".:: Advertência ::."));
        if (QWidget* w = Controle(Nome(c.fornecedor))) w->setFocus();
        return;
    }
    QString descricao;
    if (!Campo("ID_TIPO_CODBAR").isNull()) {
        // Type and bank must match. A type that belongs to another bank finds no row and leaves
        // the description empty.
        db::Query q(Data_Base(), {QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO FROM ZORVE_FIN.TIPO_CODBAR"),
                                  QStringLiteral(" WHERE ID_TIPO_CODBAR = :ID AND CODIGO_BANCO = :BANCO")});
        q.paramByName(QStringLiteral("ID")).setAsInteger(Campo("ID_TIPO_CODBAR").asInteger());
        q.paramByName(QStringLiteral("BANCO")).setAsInteger(Campo("CODIGO_BANCO_FORNECEDOR").asInteger());
        q.open();
        if (!q.isEmpty()) descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    }
    // Set even when empty, so that the description of an earlier type does not stay on the screen.
    if (auto* l = Controle<QLabel>(Nome(c.tipoLegenda))) l->setText(descricao);
    MontaGridCamposBoleto();
}
