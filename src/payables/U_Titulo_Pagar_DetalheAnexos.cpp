// The title record window's attachments ("Anexos"): the list of the title's files, the
// record window that adds or changes one, and opening a file.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QMenu>
#include <QPushButton>

// Lays out the tab and creates the three buttons and the grid, which LigaAnexos later ties to the
// query and the handlers, so this has to run before it. The page is returned without a parent, and
// whoever places it in the window takes over its ownership.
QWidget* TF_Titulo_Pagar_Detalhe::MontaAnexos() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tabAnexos"));
    auto* coluna = new QVBoxLayout(aba);
    auto* botoes = new QHBoxLayout;
    // The button member comes in by reference and is filled here, so the menu table further down
    // can copy pointers that already exist.
    auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, const QString& dica) {
        b = new QPushButton(texto, aba);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        // Clicking a button leaves the keyboard focus where it was, so the grid's own shortcuts
        // still answer afterwards.
        b->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(b);
    };
    botao(B_AdicionaAnexos, "B_AdicionaAnexos", tr("&Adiciona"), tr("Adiciona Anexo"));
    botao(B_ModificaAnexos, "B_ModificaAnexos", tr("&Modifica"), tr("Modifica Anexo"));
    botao(B_ExcluiAnexos, "B_ExcluiAnexos", tr("E&xclui"), tr("Exclui Anexo"));
    botoes->addStretch();
    coluna->addLayout(botoes);
    cxGridAnexos = new DBGrid(aba);
    cxGridAnexos->setObjectName(QStringLiteral("cxGridAnexos"));
    cxGridAnexos->setDataSource(&DS_TituloPagarAnexos);
    cxGridAnexos->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição"), 420);
    cxGridAnexos->addColumn(QStringLiteral("NOME_ARQUIVO"), tr("Arquivo"), 260);
    cxGridAnexos->setReadOnly(true);
    // The file name reads as a link.
    cxGridAnexos->setCellStyle([](int, const GridColumn& c, CellStyle& style) {
        if (c.fieldName().compare(QLatin1String("NOME_ARQUIVO"), Qt::CaseInsensitive) == 0) style.text = Qt::blue;
    });
    coluna->addWidget(cxGridAnexos, 1);

    auto* PopupMenu7 = new QMenu(cxGridAnexos);
    const std::tuple<QString, QKeySequence, QPushButton*> itens[] = {
        {tr("&Adiciona"), QKeySequence(Qt::Key_Insert), B_AdicionaAnexos},
        {tr("&Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return), B_ModificaAnexos},
        {tr("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_ExcluiAnexos}};
    for (const auto& [texto, atalho, b] : itens) {
        QAction* item = PopupMenu7->addAction(texto);
        item->setShortcut(atalho);
        // A widget shortcut fires while a widget holding the action has the focus. That is why the
        // action is added to the grid as well as to the menu: from the menu alone the keys would
        // do nothing in the grid.
        item->setShortcutContext(Qt::WidgetShortcut);
        cxGridAnexos->addAction(item);
        // The menu item goes through the button's click, so menu, shortcut and button share one
        // handler and one enabled state. The pointer is copied, since the loop variable is gone
        // when the action fires.
        connect(item, &QAction::triggered, this, [b = b] {
            if (b->isEnabled()) b->click();
        });
    }
    cxGridAnexos->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the requested point in viewport coordinates. Mapping it from the grid
    // itself would shift the menu by the header and the frame.
    connect(cxGridAnexos, &QWidget::customContextMenuRequested, PopupMenu7,
            [this, PopupMenu7](const QPoint& p) { PopupMenu7->popup(cxGridAnexos->viewport()->mapToGlobal(p)); });
    return aba;
}

void TF_Titulo_Pagar_Detalhe::LigaAnexos() {
    Q_TituloPagarAnexos.sql().setLines(
        {QStringLiteral("SELECT /*PRG #4044*/ ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO"),
         QStringLiteral("  FROM ZORVE_FIN.TITULO_PAGAR_ANEXOS WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral(" ORDER BY ID_TITULO_PAGAR_ANEXOS")});
    // The three statements stand in the order update, insert, delete. They write the description
    // and the name but not the ARQUIVO column, which is read when a file is opened.
    Upd_TituloPagarAnexos = {
        {QStringLiteral("UPDATE ZORVE_FIN.TITULO_PAGAR_ANEXOS SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"
                        " DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO"
                        " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS")},
        {QStringLiteral("INSERT INTO ZORVE_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO,"
                        " NOME_ARQUIVO) VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)")},
        {QStringLiteral("DELETE FROM ZORVE_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS")}};
    Q_TituloPagarAnexos.setUpdateObject(&Upd_TituloPagarAnexos);
    Q_TituloPagarAnexos.setKeyFields(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"));
    // Runs at every opening, so a reload that brings no rows disables the two buttons that need a
    // current row.
    Q_TituloPagarAnexos.afterOpen = [this](db::Dataset& d) { Habilita({B_ModificaAnexos, B_ExcluiAnexos}, !d.isEmpty()); };
    Q_TituloPagarAnexos.afterInsert = [this](db::Dataset& d) {
        // The key is drawn when the row is begun, not when it is posted. The title's key is copied
        // at the same moment, so the title must already have one.
        d.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).setValue(ProximoSequencial(QStringLiteral("ZORVE_FIN.SQ_TITULO_PAGAR_ANEXOS")));
        d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    };
    Q_TituloPagarAnexos.beforePost = [this](db::Dataset&) { Q_TituloPagarAnexosBeforePost(); };
    F_Titulo_Pagar_Detalhe_Anexos = new TF_Titulo_Pagar_Detalhe_Anexos(this);
    // The opener is held in a member and handed to Anexos::Abre, so replacing the member changes
    // how a file is opened without touching the click handler.
    AbreArquivo = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    connect(B_AdicionaAnexos, &QPushButton::clicked, this, guard([this] { B_AdicionaAnexosClick(); }));
    connect(B_ModificaAnexos, &QPushButton::clicked, this, guard([this] { B_ModificaAnexosClick(); }));
    connect(B_ExcluiAnexos, &QPushButton::clicked, this, guard([this] { B_ExcluiAnexosClick(); }));
    connect(cxGridAnexos, &QAbstractItemView::doubleClicked, this, guard([this] {
                if (B_ModificaAnexos->isEnabled()) B_ModificaAnexosClick();
            }));
    // Column 1 is NOME_ARQUIVO, the second column added in MontaAnexos. Putting another column
    // before it would move the link to the wrong cell.
    connect(cxGridAnexos, &QAbstractItemView::clicked, this, guard([this](const QModelIndex& celula) {
                if (celula.column() == 1) cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
            }));
}

// The parameter is set while the query is closed, and the reopening reads the stored rows again
// and runs afterOpen, which sets the buttons.
void TF_Titulo_Pagar_Detalhe::AbreAnexos() {
    Q_TituloPagarAnexos.close();
    Q_TituloPagarAnexos.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    Q_TituloPagarAnexos.open();
}

void TF_Titulo_Pagar_Detalhe::tabAnexosShow() {
    B_AdicionaAnexos->setEnabled(true);
    Habilita({B_ModificaAnexos, B_ExcluiAnexos}, Q_TituloPagarAnexos.active() && !Q_TituloPagarAnexos.isEmpty());
}

// Abort stops the post, so the row stays unsaved with what was typed. Both tests trim first, so a
// name or description of blanks counts as missing; with both missing, the message is about the
// file.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost() {
    if (Q_TituloPagarAnexos.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString().trimmed().isEmpty()) {
        Dialogs::error(tr("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
        throw Abort();
    }
    if (Q_TituloPagarAnexos.fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed().isEmpty()) {
        Dialogs::error(tr("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
        throw Abort();
    }
}

// A title being inserted is stored first, so the attachment has a title to belong to; a title
// only viewed gets none.
void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick() {
    if (!B_AdicionaAnexos->isEnabled()) return;
    if (Editando()) {
        if (MainTable->state() == db::Dataset::State::Insert) {
            // Saving ends the insertion, so the title is put back in edit before the record window
            // opens over it.
            Grava();
            MainTable->edit();
        }
        F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
    }
    if (!Editando()) MainTable->edit();
    // The list is reloaded after the record window, whether or not a row was added.
    AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick() {
    if (!B_ModificaAnexos->isEnabled()) return;
    if (MainTable->state() == db::Dataset::State::Insert) {
        Grava();
        MainTable->edit();
    }
    F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
}

// Reopening after the deletion also updates the buttons: once the last attachment is gone,
// Modifica and Exclui are disabled.
void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick() {
    if (!B_ExcluiAnexos->isEnabled()) return;
    F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
    AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick() {
    if (!Q_TituloPagarAnexos.active() || Q_TituloPagarAnexos.isEmpty()) return;
    // The list query leaves ARQUIVO out, so showing the tab does not load the files. The column is
    // read here, by key, for the one row that was clicked.
    Anexos::Abre({QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ZORVE_FIN.TITULO_PAGAR_ANEXOS"
                                 " WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS")},
                 QStringLiteral("ID_TITULO_PAGAR_ANEXOS"), Q_TituloPagarAnexos.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).value(),
                 AbreArquivo);
}
