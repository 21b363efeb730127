/*
 * Copies one ICMS group item into a new row of the same group after the user adjusts destination,
 * category, nature, situation and rate. Showing the form fills the inputs from the current row of
 * the item query owned by F_Grupo_Icms_Detalhe; a look-up button, F3 or leaving a field then
 * refreshes the description beside it. The copy button checks the category, checks that the
 * combination is free, inserts the row from typed and source values, and reopens the query. That
 * query is shared state: it has to stay open and positioned on the source item until the insert
 * has its parameters.
 */
#include "parameters/U_Grupo_Icms_Detalhe_Copiar.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_NumEdit.h"
#include "framework/U_PesquisaGlobal.h"
#include "parameters/U_GlobalParametros.h"
#include "parameters/U_Grupo_Icms_Detalhe.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The constructor does not set this pointer; the destructor resets it only when it still points to
// the form being destroyed, so a newer instance is not lost.
TF_Grupo_Icms_Detalhe_Copiar* F_Grupo_Icms_Detalhe_Copiar = nullptr;

namespace {

// Reads the live current row on each call, so the answer changes when the source query moves and
// is unavailable once it is closed. F_Grupo_Icms_Detalhe must exist before this is called.
db::Field& origem(const char* nome) { return F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms.fieldByName(QLatin1String(nome)); }

QLabel* descricao(QWidget* pai, const char* nome) {
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(280);
    return l;
}

QPushButton* botao(QWidget* pai, const char* nome) {
    auto* b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QLatin1String(nome));
    b->setFixedSize(26, 24);
    // Without focus the button leaves the caret in its edit, so a click does not by itself run the
    // edit's exit handler, and Tab goes from edit to edit.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The source item's text of a column, or the column and its description side by side.
DBText* texto(QWidget* pai, const char* campo) {
    auto* t = new DBText(pai);
    t->setObjectName(QStringLiteral("txt_%1").arg(QLatin1String(campo)));
    // Bound to the source window's data source, so the origin box follows the current row and
    // FormShow has to fill only the destination box.
    t->bind(&F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms, QLatin1String(campo));
    t->setFrameShape(QFrame::StyledPanel);
    t->setMinimumWidth(60);
    return t;
}

// Typed in upper case.
void maiusculas(QLineEdit* e) {
    // textEdited fires for typing but not for setText, so the replacement below does not call this
    // handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t == t.toUpper()) return;
        // setText moves the cursor to the end, so its place is kept. Typing b between A and C
        // gives AbC with the cursor at 2; without the restore it would jump to 3.
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
}

}  // namespace

// Builds the read-only origin box and the editable destination box, then connects the handlers.
// The origin texts bind to F_Grupo_Icms_Detalhe at once, so that window must already exist.
// Widgets belong to their Qt parents and are not deleted by hand.
TF_Grupo_Icms_Detalhe_Copiar::TF_Grupo_Icms_Detalhe_Copiar(QWidget* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Grupo_Icms_Detalhe_Copiar"));
    setWindowTitle(tr("Copiar Item Grupo ICMS"));
    SpeedButton5 = addToolButton(QStringLiteral("SpeedButton5"), tr("&Copiar"), tr("Copiar"));

    auto* layout = new QVBoxLayout(ClientArea);
    auto* grupoOrigem = new QGroupBox(tr("Origem"), ClientArea);
    grupoOrigem->setObjectName(QStringLiteral("GroupBoxOrigem"));
    auto* o = new QGridLayout(grupoOrigem);
    // The description and the suffix share grid column 2, so a row passes one or the other: the
    // rate row gives a null name and "%".
    auto linhaOrigem = [&](int linha, const QString& rotulo, const char* codigo, const char* nome, const QString& sufixo = {}) {
        o->addWidget(new QLabel(rotulo, grupoOrigem), linha, 0);
        o->addWidget(texto(grupoOrigem, codigo), linha, 1);
        if (nome) o->addWidget(texto(grupoOrigem, nome), linha, 2);
        if (!sufixo.isEmpty()) o->addWidget(new QLabel(sufixo, grupoOrigem), linha, 2);
    };
    linhaOrigem(0, tr("Grupo ICMS"), "SEQUENCIAL_ITEM_GRUPO_ICMS", nullptr);
    linhaOrigem(1, tr("Destino"), "DESTINO", "DESCRICAO_DESTINO");
    linhaOrigem(2, tr("Categoria Pedido"), "SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO_CATEGORIA");
    linhaOrigem(3, tr("Natureza Operação"), "CODIGO_NATUREZA_OPERACAO", "NOME");
    linhaOrigem(4, tr("Situação Tributária"), "CODIGO_SITUACAO_TRIBUTARIA", "DESCRICAO_SITUACAO_TRIBUTARIA");
    linhaOrigem(5, tr("Alíquota"), "ALIQUOTA", nullptr, QStringLiteral("%"));
    o->setColumnStretch(2, 1);
    layout->addWidget(grupoOrigem);

    auto* grupoDestino = new QGroupBox(tr("Destino"), ClientArea);
    grupoDestino->setObjectName(QStringLiteral("GroupBoxDestino"));
    auto* d = new QGridLayout(grupoDestino);
    // The edits are created in the order in which Tab should visit them; moving a creation changes
    // the keyboard order even when the grid position stays the same.
    Edit1 = new QLineEdit(grupoDestino);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The limit also applies to setText, so a value coming from the source row or the look-up is
    // held to five characters like typed text.
    Edit1->setMaxLength(5);
    maiusculas(Edit1);
    nEdit2 = new TNumEdit(grupoDestino);
    nEdit2->setObjectName(QStringLiteral("nEdit2"));
    nEdit2->setDecimals(0);
    nEdit2->setShowSeparator(true);
    nEdit3 = new QLineEdit(grupoDestino);
    nEdit3->setObjectName(QStringLiteral("nEdit3"));
    maiusculas(nEdit3);
    Edit2 = new QLineEdit(grupoDestino);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(3);
    nEdit5 = new TNumEdit(grupoDestino);
    nEdit5->setObjectName(QStringLiteral("nEdit5"));
    nEdit5->setDecimals(2);
    Label14 = descricao(grupoDestino, "Label14");
    Label15 = descricao(grupoDestino, "Label15");
    Label16 = descricao(grupoDestino, "Label16");
    Label17 = descricao(grupoDestino, "Label17");
    B_Destino = botao(grupoDestino, "B_Destino");
    B_Categoria = botao(grupoDestino, "B_Categoria");
    B_Natureza = botao(grupoDestino, "B_Natureza");
    B_Situacao = botao(grupoDestino, "B_Situacao");
    // Each entry ties an edit to its button and description, and its position is its grid row.
    // Both plain and numeric edits are handled here as QLineEdit.
    const struct {
        QString rotulo;
        QLineEdit* edit;
        QPushButton* botao;
        QLabel* descricao;
    } linhas[] = {{tr("Destino"), Edit1, B_Destino, Label14},
                  {tr("Categoria Pedido"), nEdit2, B_Categoria, Label15},
                  {tr("Natureza Operação"), nEdit3, B_Natureza, Label16},
                  {tr("Situação Tributária"), Edit2, B_Situacao, Label17}};
    int linha = 0;
    for (const auto& l : linhas) {
        l.edit->setFixedWidth(90);
        // eventFilter takes an object that is not one of the first three edits to be Edit2, so
        // watching a further control needs its own branch there.
        l.edit->installEventFilter(this);
        d->addWidget(new QLabel(l.rotulo, grupoDestino), linha, 0);
        d->addWidget(l.edit, linha, 1);
        d->addWidget(l.botao, linha, 2);
        d->addWidget(l.descricao, linha++, 3);
    }
    // The loop leaves linha at 4, the row of the rate. It has no look-up, so "%" takes the
    // button's column and no event filter is installed.
    nEdit5->setFixedWidth(90);
    d->addWidget(new QLabel(tr("Alíquota"), grupoDestino), linha, 0);
    d->addWidget(nEdit5, linha, 1);
    d->addWidget(new QLabel(QStringLiteral("%"), grupoDestino), linha, 2);
    d->setColumnStretch(3, 1);
    layout->addWidget(grupoDestino);
    layout->addStretch();

    // Handlers can throw, as SpeedButton5Click does with Abort, and an exception must not travel
    // through Qt's signal delivery, so each connected call is wrapped in guard.
    connect(B_Destino, &QPushButton::clicked, this, guard([this] { B_DestinoClick(); }));
    connect(B_Categoria, &QPushButton::clicked, this, guard([this] { B_CategoriaClick(); }));
    connect(B_Natureza, &QPushButton::clicked, this, guard([this] { B_NaturezaClick(); }));
    connect(B_Situacao, &QPushButton::clicked, this, guard([this] { B_SituacaoClick(); }));
    connect(SpeedButton5, &QPushButton::clicked, this, guard([this] { SpeedButton5Click(); }));
    connect(Edit1, &QLineEdit::editingFinished, this, guard([this] { Edit1Exit(); }));
    nEdit2->onExit = [this] { nEdit2Exit(); };
    connect(nEdit3, &QLineEdit::editingFinished, this, guard([this] { nEdit3Exit(); }));
    connect(Edit2, &QLineEdit::editingFinished, this, guard([this] { Edit2Exit(); }));
    resize(640, 420);
}

TF_Grupo_Icms_Detalhe_Copiar::~TF_Grupo_Icms_Detalhe_Copiar() {
    if (F_Grupo_Icms_Detalhe_Copiar == this) F_Grupo_Icms_Detalhe_Copiar = nullptr;
}

void TF_Grupo_Icms_Detalhe_Copiar::showEvent(QShowEvent* event) {
    TF_Single_Form::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. Running FormShow then would overwrite what the user has already typed.
    if (!event->spontaneous()) guard([this] { FormShow(); })();
}

// F3 clicks the field's look-up button; a point typed in the nature becomes a comma.
bool TF_Grupo_Icms_Detalhe_Copiar::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_F3) {
            // click() emits the same signal as the mouse, so F3 passes through the guarded
            // handler. Returning true afterwards keeps the key from the edit.
            QPushButton* b = objeto == Edit1 ? B_Destino : objeto == nEdit2 ? B_Categoria : objeto == nEdit3 ? B_Natureza : B_Situacao;
            b->click();
            return true;
        }
        if (objeto == nEdit3 && tecla->text() == QLatin1String(".")) {
            // The original key is swallowed, so only the comma arrives. Typing 1.2 leaves "1,2",
            // which nEdit3Exit cannot read as a whole number and answers with an empty
            // description.
            nEdit3->insert(QStringLiteral(","));
            return true;
        }
    }
    return TF_Single_Form::eventFilter(objeto, evento);
}

// Starts the copy as an exact image of the source. setText does not emit editingFinished, so the
// descriptions are taken from the source row's own columns instead of being looked up again.
void TF_Grupo_Icms_Detalhe_Copiar::FormShow() {
    Edit1->setText(origem("DESTINO").asString());
    Label14->setText(origem("DESCRICAO_DESTINO").asString());
    // A null is replaced by a default Decimal explicitly, so asDecimal is asked only of a field
    // that has a value; the rate below follows the same rule.
    nEdit2->setValue(origem("SEQUENCIAL_CATEGORIA_PEDIDO").isNull() ? Decimal() : origem("SEQUENCIAL_CATEGORIA_PEDIDO").asDecimal());
    Label15->setText(origem("DESCRICAO_CATEGORIA").asString());
    nEdit3->setText(origem("CODIGO_NATUREZA_OPERACAO").asString());
    Label16->setText(origem("NOME").asString());
    Edit2->setText(origem("CODIGO_SITUACAO_TRIBUTARIA").asString());
    Label17->setText(origem("DESCRICAO_SITUACAO_TRIBUTARIA").asString());
    nEdit5->setValue(origem("ALIQUOTA").isNull() ? Decimal() : origem("ALIQUOTA").asDecimal());
}

// Runs the shared search window for one field. The window keeps its query between uses, so SQL,
// result column and search mode are set anew on each call. Setting an edit from code does not
// count as leaving it, hence the explicit call of saida to refresh the description.
void TF_Grupo_Icms_Detalhe_Copiar::Pesquisa(const QStringList& linhas, QLineEdit* edit,
                                            void (TF_Grupo_Icms_Detalhe_Copiar::*saida)()) {
    F_PesquisaGlobal->Query().close();
    F_PesquisaGlobal->Query().sql().setLines(linhas);
    // Each caller's SELECT puts the description first and the code second, and it is the code that
    // comes back. A new look-up must keep that column order.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant valor = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen: the edit and its description stay as they were and
    // the exit handler does not run.
    if (valor.isNull()) return;
    if (edit == nEdit2) nEdit2->setValue(db::decimalOf(valor));
    else edit->setText(valor.toString());
    (this->*saida)();
}

void TF_Grupo_Icms_Detalhe_Copiar::B_DestinoClick() {
    Pesquisa({QStringLiteral("Select descricao \"Descrição\", codigo_regiao_uf \"Região UF\" from zorve_fis.regiao_uf")}, Edit1,
             &TF_Grupo_Icms_Detalhe_Copiar::Edit1Exit);
}

void TF_Grupo_Icms_Detalhe_Copiar::B_CategoriaClick() {
    // The button itself takes no focus, so the category edit is given it before the search opens.
    // The list offers just the active categories, the same condition nEdit2Exit uses for typed
    // codes.
    nEdit2->setFocus();
    Pesquisa({QStringLiteral("Select descricao \"Descrição\", sequencial_categoria_pedido \"Categoria Pedido\" from "
                             "zorve_ven.categoria_pedido where ativa = 1")},
             nEdit2, &TF_Grupo_Icms_Detalhe_Copiar::nEdit2Exit);
}

void TF_Grupo_Icms_Detalhe_Copiar::B_NaturezaClick() {
    Pesquisa({QStringLiteral("Select nome \"Descrição\", codigo_natureza_operacao \"Natureza Operação\" from zorve_mat.natureza_operacao")},
             nEdit3, &TF_Grupo_Icms_Detalhe_Copiar::nEdit3Exit);
}

void TF_Grupo_Icms_Detalhe_Copiar::B_SituacaoClick() {
    Pesquisa({QStringLiteral("Select descricao \"Descrição\", codigo_situacao_tributaria \"Situação Tributária\" from "
                             "zorve_fis.situacao_tributaria")},
             Edit2, &TF_Grupo_Icms_Detalhe_Copiar::Edit2Exit);
}

// Looks up the description for the typed code; a null answer turns into an empty string and so
// clears the label. No message is shown here for an unknown code.
void TF_Grupo_Icms_Detalhe_Copiar::Edit1Exit() {
    Label14->setText(PesquisaValor(QStringLiteral("zorve_fis.regiao_uf"), QStringLiteral("descricao"),
                                   QStringLiteral("codigo_regiao_uf"), Edit1->text())
                         .toString());
}

void TF_Grupo_Icms_Detalhe_Copiar::nEdit2Exit() {
    // Zero stands for no category, so no query is sent and Label15 keeps its text. nEdit3Exit
    // treats an empty or "0" nature the same way.
    if (nEdit2->value().isZero()) return;
    Label15->setText(PesquisaValor(QStringLiteral("zorve_ven.categoria_pedido"), QStringLiteral("descricao"),
                                   QStringLiteral("sequencial_categoria_pedido"), nEdit2->value().toString(),
                                   QStringLiteral(" ativa = 1 "))
                         .toString());
}

void TF_Grupo_Icms_Detalhe_Copiar::nEdit3Exit() {
    if (nEdit3->text().isEmpty() || nEdit3->text() == QLatin1String("0")) return;
    // A code the column cannot hold (a comma typed in it) names nothing.
    bool numero = false;
    // Just the success flag matters; the query receives the text. "5102" passes, while "5,1" fails
    // and skips the query.
    nEdit3->text().toLongLong(&numero);
    Label16->setText(numero ? PesquisaValor(QStringLiteral("zorve_mat.natureza_operacao"), QStringLiteral("nome"),
                                            QStringLiteral("codigo_natureza_operacao"), nEdit3->text())
                                  .toString()
                            : QString());
}

void TF_Grupo_Icms_Detalhe_Copiar::Edit2Exit() {
    Label17->setText(PesquisaValor(QStringLiteral("zorve_fis.situacao_tributaria"), QStringLiteral("descricao"),
                                   QStringLiteral("codigo_situacao_tributaria"), Edit2->text())
                         .toString());
}

// Runs in a fixed order: active category, duplicate check, insert, refresh. Each early exit
// happens before accept, so the dialog stays open with the typed values for another attempt.
void TF_Grupo_Icms_Detalhe_Copiar::SpeedButton5Click() {
    if (!ValidaCategoriaPedidoAtiva(nEdit2->value().toInt64())) {
        // Focus is set before the throw because nothing after it runs; the user lands on the
        // category that was refused.
        nEdit2->setFocus();
        throw Abort();
    }
    // Group, category and destination together identify an item here. Nature, situation and rate
    // are left out, so copying category 3 for SP and changing the rate from 12 to 18 still finds
    // the existing row and is refused.
    db::Query existe(Data_Base(), {QStringLiteral("SELECT /*PRG# 7629*/ 1 FROM ZORVE_VEN.ITEM_GRUPO_ICMS"),
                                   QStringLiteral(" WHERE SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS"),
                                   QStringLiteral("   AND SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
                                   QStringLiteral("   AND DESTINO = :DESTINO")});
    existe.paramByName(QStringLiteral("SEQUENCIAL_GRUPO_ICMS")).setValue(origem("SEQUENCIAL_GRUPO_ICMS").value());
    existe.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setAsDecimal(nEdit2->value());
    existe.paramByName(QStringLiteral("DESTINO")).setAsString(Edit1->text());
    existe.open();
    if (!existe.isEmpty()) {
        Dialogs::information(tr("Item Grupo ICMS já existe! Por favor, verifique!"));
        return;
    }

    // The key comes from the sequence inside the statement. Four margin and ICMS columns turn null
    // into 0 through NVL, while the other copied columns keep their nulls. Columns not named here
    // receive the table's defaults.
    db::Query insere(
        Data_Base(),
        {QStringLiteral("insert /*PRG# 7629*/ into Zorve_Ven.Item_Grupo_Icms"),
         QStringLiteral("  (SEQUENCIAL_ITEM_GRUPO_ICMS, DESTINO, SEQUENCIAL_GRUPO_ICMS, CODIGO_NATUREZA_OPERACAO,"),
         QStringLiteral("   SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, REDUCAO, OBSERVACAO,"),
         QStringLiteral("   GERA_COMISSAO, GERA_CONTAS_RECEBER, GERA_SAIDA_ESTOQUE, MARGEM_LUCRO, REDUCAO_SUBSTITUICAO,"),
         QStringLiteral("   ICMS_INTERNO, ANULACAO_PROPORCIONAL, REGIME_RICMS_DECRETO_49113, IVA_INCISO,"),
         QStringLiteral("   ALIQUOTA_CONSUMIDOR_FINAL, REDUCAO_CONSUMIDOR_FINAL, OBSERVACAO_CONSUMIDOR_FINAL)"),
         QStringLiteral("values (nextval('zorve_ven.sq_item_grupo_icms'), :DESTINO, :SEQUENCIAL_GRUPO_ICMS,"),
         QStringLiteral("   :CODIGO_NATUREZA_OPERACAO, :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_SITUACAO_TRIBUTARIA, :ALIQUOTA,"),
         QStringLiteral("   :REDUCAO, :OBSERVACAO, :GERA_COMISSAO, :GERA_CONTAS_RECEBER, :GERA_SAIDA_ESTOQUE,"),
         QStringLiteral("   NVL(:MARGEM_LUCRO, 0), NVL(:REDUCAO_SUBSTITUICAO, 0), NVL(:ICMS_INTERNO, 0),"),
         QStringLiteral("   NVL(:ANULACAO_PROPORCIONAL, 0), :REGIME_RICMS_DECRETO_49113, :IVA_INCISO,"),
         QStringLiteral("   :ALIQUOTA_CONSUMIDOR_FINAL, :REDUCAO_CONSUMIDOR_FINAL, :OBSERVACAO_CONSUMIDOR_FINAL)")});
    insere.paramByName(QStringLiteral("DESTINO")).setAsString(Edit1->text());
    insere.paramByName(QStringLiteral("SEQUENCIAL_GRUPO_ICMS")).setValue(origem("SEQUENCIAL_GRUPO_ICMS").value());
    // The nature as typed: a text the column cannot read is refused by the database.
    db::Param& natureza = insere.paramByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    natureza.setValue(nEdit3->text());
    natureza.setDataType(db::FieldType::Unknown);
    insere.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setAsDecimal(nEdit2->value());
    insere.paramByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).setAsString(Edit2->text());
    insere.paramByName(QStringLiteral("ALIQUOTA")).setAsDecimal(nEdit5->value());
    // The parameters carry the same names as the columns, so one name serves both to read the
    // source and to fill the insert. A further column to be copied must be added to this list and
    // to both halves of the SQL.
    for (const char* coluna : {"REDUCAO", "OBSERVACAO", "GERA_COMISSAO", "GERA_CONTAS_RECEBER", "GERA_SAIDA_ESTOQUE",
                               "REGIME_RICMS_DECRETO_49113", "MARGEM_LUCRO", "REDUCAO_SUBSTITUICAO", "ICMS_INTERNO",
                               "ANULACAO_PROPORCIONAL", "ALIQUOTA_CONSUMIDOR_FINAL", "REDUCAO_CONSUMIDOR_FINAL",
                               "OBSERVACAO_CONSUMIDOR_FINAL"}) {
        const db::Field& f = origem(coluna);
        db::Param& p = insere.paramByName(QLatin1String(coluna));
        if (f.isNull()) {
            p.setValue(QVariant());
            // A null variant carries no type, so the source column's type is given to the
            // parameter; otherwise the database would have to infer it.
            p.setDataType(f.dataType());
        } else {
            p.setValue(f.value());
        }
    }
    insere.paramByName(QStringLiteral("IVA_INCISO")).setAsString(origem("IVA_INCISO").asString());
    // Taken for the reopening below. The source fields live in this query, so it may be closed
    // only after the last parameter has been filled.
    db::Query& itens = F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms;
    try {
        insere.execSql();
    } catch (...) {
        // A failed insert still refreshes the item list, then passes the error on. accept is not
        // reached, so the dialog remains open.
        itens.close();
        itens.open();
        throw;
    }
    // accept ends the dialog but not this method: the query is reopened afterwards so that the new
    // row appears in the group window.
    accept();
    itens.close();
    itens.open();
}
