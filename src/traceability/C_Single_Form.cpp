/*
 * Builds the exit button and the pop-up menu and leads the ways out to one place: the menu entry
 * clicks the button, and the button closes the window.
 */
#include "traceability/C_Single_Form.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

TCF_Single_Form7::TCF_Single_Form7(QWidget* parent) : TCF_Global_Form7(parent) {
    setObjectName(QStringLiteral("CF_Single_Form7"));
    setWindowTitle(tr("<coloque um título aqui>"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));
    // Starting from the button's own font and palette changes just the weight and the text colour.
    QFont negrito = B_Sair->font();
    negrito.setBold(true);
    B_Sair->setFont(negrito);
    QPalette marinho = B_Sair->palette();
    marinho.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    B_Sair->setPalette(marinho);

    Main_PopupMenu = new QMenu(this);
    Main_PopupMenu->setObjectName(QStringLiteral("Main_PopupMenu"));
    const auto entrada = [this](const char* nome, const QString& texto, const QKeySequence& atalho) {
        auto* acao = new QAction(texto, this);
        acao->setObjectName(QString::fromLatin1(nome));
        acao->setShortcut(atalho);
        acao->setShortcutContext(Qt::WindowShortcut);
        Main_PopupMenu->addAction(acao);
        // The action is added to the window as well as the menu, so its shortcut works while the
        // menu is closed.
        addAction(acao);
        return acao;
    };
    Localizar = entrada("Localizar", tr("Localizar"), Qt::Key_F9);
    LimparFiltro = entrada("LimparFiltro", tr("Limpar Filtro"), Qt::Key_F10);
    Main_PopupMenu->addSeparator()->setObjectName(QStringLiteral("N2"));
    Sair1 = entrada("Sair1", tr("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    Localizar->setVisible(false);
    LimparFiltro->setVisible(false);
    // A hidden entry would still answer its shortcut.
    Localizar->setEnabled(false);
    LimparFiltro->setEnabled(false);

    // Going through click() keeps Ctrl+F4 in step with the button: if B_Sair is disabled, the
    // shortcut does nothing either.
    connect(Sair1, &QAction::triggered, B_Sair, &QPushButton::click);
    connect(B_Sair, &QPushButton::clicked, this, &QWidget::close);
}

void TCF_Single_Form7::contextMenuEvent(QContextMenuEvent* event) { Main_PopupMenu->exec(event->globalPos()); }
