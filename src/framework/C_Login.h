#pragma once
#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// The base of the login dialogs: a user name and a password, proven by opening a second
// connection to the module's server and database with them. The dialog reports the
// identity the server accepted (its user name, upper-case, and its id), never the typed
// text, so callers check rights against who really logged in. The password is sent
// exactly as typed, is cleared from its field after every attempt and is never kept.
class TCF_Login : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Login(QWidget* parent = nullptr);

    // 1 when the last OK proved a login, 0 otherwise.
    int conectou = 0;
    // The proven user name as the server knows it, upper-case; empty without a login.
    QString current_user;
    // The proven user's database id; 0 without a login.
    qint64 codigo_user = 0;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Image1;
    QLineEdit* Edit1;  // user name
    QLineEdit* Edit2;  // password, masked
    QWidget* ToolBar1;
    QPushButton* B_Ok;
    QPushButton* B_Cancel;
    QMenu* PopupMenu1;
    QAction* Ok1;      // Enter
    QAction* Cancel1;  // Esc

protected:
    virtual void B_OkClick() = 0;
    void B_CancelClick();
    // Checks Edit1 and Edit2 against the server and sets conectou, current_user and
    // codigo_user. A wrong user or password, or a server that cannot be reached, only
    // returns false; a failure of the identity query after the login raises.
    bool ConfereLogin();

    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FormActivate();
    QString nomeDoPapel(const QString& digitado) const;
};
