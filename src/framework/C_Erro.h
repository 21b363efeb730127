#pragma once
#include <QDialog>

#include <exception>

class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;

// The module's error dialog: every failure that reaches the event loop is shown here, in
// the words the server's error package gives for it; the technical text stays beside it
// for "Copiar informações técnicas". Created once at load and reused.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The module's exception handler. A lost connection is told without asking the server;
    // an accounting posting failure (CTB_ONLINE) lists its inconsistencies instead.
    void Translate(const std::exception_ptr& error);

    QLabel* Image1;
    QPushButton* SpeedButton1;
    QPlainTextEdit* Memo1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    QString mensagemTecnica() const { return sMensagemTecnica; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    void showMessage(const QString& technical);
    void showLostConnection(const QString& technical);
    void mostra(const QString& texto);
    void processInconsistencies(const QString& technical);
    void listInconsistencies(const QString& technical);
    void retranslate();

    QString sMensagemTecnica;
};

// The technical text of a failure: the message with the server's detail, hint, context
// and SQLSTATE on lines of their own.
QString technicalMessage(const std::exception_ptr& error);

// The module-wide error dialog, created at load and freed by LibExit.
extern TF_Erro* F_Erro;
