/*
 * Asks for a user and password and proves them by opening a second connection to the server the
 * main one uses. Showing the dialog fills in the session's user and puts the focus on the
 * password; the keyboard, the context menu and the buttons all end in the same two click handlers.
 * ConfereLogin clears the earlier result, resolves the typed name to a role through nomeDoPapel,
 * connects, and leaves the identity read from the server in current_user and codigo_user.
 */
#include "framework/C_Login.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace {

// "host:port/dbname" of an open connection, as Database::connect takes it.
QString servidorDa(PGconn* conn) {
    QString host = QString::fromUtf8(PQhost(conn));
    // The brackets separate the address from the port: "::1" with port 5432 gives "[::1]:5432/". A
    // host starting with a slash is a socket directory and is left as it is.
    if (host.contains(u':') && !host.startsWith(u'/')) host = u'[' + host + u']';  // IPv6
    return QStringLiteral("%1:%2/%3").arg(host, QString::fromUtf8(PQport(conn)), QString::fromUtf8(PQdb(conn)));
}

}  // namespace

TCF_Login::TCF_Login(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CF_Login"));
    setFixedSize(383, 143);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    B_Ok = new QPushButton(tr("&OK"), ToolBar1);
    B_Ok->setObjectName(QStringLiteral("B_Ok"));
    B_Cancel = new QPushButton(tr("&Cancel"), ToolBar1);
    B_Cancel->setObjectName(QStringLiteral("B_Cancel"));
    for (QPushButton* b : {B_Ok, B_Cancel}) {
        // Enter is handled by the Ok1 shortcut, so no button should also answer it as the dialog's
        // default.
        b->setAutoDefault(false);
        b->setFlat(true);
    }
    auto* barra = new QHBoxLayout(ToolBar1);
    barra->setContentsMargins(4, 2, 4, 2);
    barra->addWidget(B_Ok);
    barra->addWidget(B_Cancel);
    barra->addStretch();

    Label1 = new QLabel(tr("Digite o nome e a Senha do Usuário"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(tr("Usuário"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(tr("Senha"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);

    auto* campos = new QGridLayout;
    campos->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
    campos->addWidget(Label1, 0, 1, 1, 2);
    campos->addWidget(Label2, 1, 1);
    campos->addWidget(Edit1, 1, 2);
    campos->addWidget(Label3, 2, 1);
    campos->addWidget(Edit2, 2, 2);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 8, 8);
    coluna->addWidget(ToolBar1);
    coluna->addLayout(campos);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Ok1 = new QAction(tr("&Ok"), this);
    Ok1->setObjectName(QStringLiteral("Ok1"));
    Ok1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancel1 = new QAction(tr("&Cancel"), this);
    Cancel1->setObjectName(QStringLiteral("Cancel1"));
    Cancel1->setShortcut(Qt::Key_Escape);
    for (QAction* a : {Ok1, Cancel1}) {
        a->setShortcutContext(Qt::WindowShortcut);
        PopupMenu1->addAction(a);
        // Being in the popup menu is not enough for a shortcut to fire; adding the action to the
        // dialog itself makes Enter and Escape work while the menu is closed.
        addAction(a);
    }
    // The actions click the buttons instead of calling the handlers, so a disabled button also
    // blocks its shortcut.
    connect(Ok1, &QAction::triggered, B_Ok, &QPushButton::click);
    connect(Cancel1, &QAction::triggered, B_Cancel, &QPushButton::click);
    connect(B_Ok, &QPushButton::clicked, this, guard([this] { B_OkClick(); }));
    connect(B_Cancel, &QPushButton::clicked, this, guard([this] { B_CancelClick(); }));
}

void TCF_Login::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormActivate may query the database, so it runs through guard like the button handlers.
    guard([this] { FormActivate(); })();
}

void TCF_Login::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->exec(event->globalPos()); }

void TCF_Login::FormActivate() {
    Edit1->setText(UsuarioBanco());
    Edit2->setFocus();
}

void TCF_Login::B_CancelClick() { reject(); }

// True only when the server accepted the password. The result fields are reset before the first
// return, so a failed attempt cannot leave the identity of an earlier one behind.
bool TCF_Login::ConfereLogin() {
    const QString usuario = Edit1->text().trimmed();
    // Not trimmed, unlike the user name, because blanks can be part of a password.
    const QString senha = Edit2->text();
    // Emptied before the attempt, so the password does not stay in the field whatever the outcome.
    Edit2->clear();
    conectou = 0;
    current_user.clear();
    codigo_user = 0;
    // An empty user or password would let libpq take them from its environment or
    // password file: that proves nothing about who is at the keyboard.
    PGconn* principal = Data_Base().connection();
    if (usuario.isEmpty() || senha.isEmpty() || !principal) return false;

    // Declared before Database_Login and the query, so it is destroyed after them: PQfinish runs
    // once nothing uses the connection any more.
    std::unique_ptr<PGconn, decltype(&PQfinish)> conexao(nullptr, PQfinish);
    try {
        // The role lookup is inside the try as well, so a database error there also counts as a
        // failed login.
        conexao.reset(db::Database::connect(servidorDa(principal), nomeDoPapel(usuario), senha));
    } catch (const db::DatabaseError&) {
        return false;  // wrong user or password, or no server: told apart to nobody
    }
    db::Database Database_Login(QStringLiteral("Database_Login"));
    Database_Login.attach(conexao.get());
    // Runs on the new connection, so session_user is the person who just logged in and not the
    // user of the main session.
    db::Query identidade(Database_Login, {QStringLiteral("SELECT username, user_id FROM zorve.all_users"),
                                          QStringLiteral(" WHERE username = upper(session_user)")});
    identidade.open();
    // Set only after the query has opened: if it throws, conectou stays 0.
    conectou = 1;
    current_user = identidade.fieldByName(QStringLiteral("username")).asString();
    codigo_user = identidade.fieldByName(QStringLiteral("user_id")).asInteger();
    return true;  // the second connection closes here
}

// User names are written upper-case throughout the module while the server's role names
// are case-sensitive: the typed name is matched to the login role it names, preferring
// an exact match. An unknown name is sent as typed and fails like a wrong password.
QString TCF_Login::nomeDoPapel(const QString& digitado) const {
    // Asked on the main connection, since the new one cannot be opened until the role name is
    // known.
    db::Query papeis(Data_Base(), {QStringLiteral("SELECT rolname FROM pg_roles"),
                                   QStringLiteral(" WHERE rolcanlogin AND upper(rolname) = upper(:usuario)")});
    papeis.paramByName(QStringLiteral("usuario")).setAsString(digitado);
    papeis.open();
    // The starting value covers the case of no rows. With a single role "ana", typing "ANA"
    // returns "ana".
    QString nome = digitado;
    for (; !papeis.eof(); papeis.next()) {
        const QString rolname = papeis.fieldByName(QStringLiteral("rolname")).asString();
        // Ends the search at once, so with roles "ana" and "ANA" the typed "ANA" gets its own role
        // in whichever order the rows arrive.
        if (rolname == digitado) return rolname;
        nome = rolname;
    }
    return nome;
}
