#pragma once
#include "framework/C_DetailGrid5.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class DBEdit;
class DBMemo;
class QPushButton;
class TF_Titulo_Pagar_Detalhe;

// Files kept in the database and opened with the desktop's handler. A stored name is never a
// path: only its base part is used, inside a folder of this session that only its user can
// read.
namespace Anexos {

// Files above this size are refused when attached.
constexpr qint64 TamanhoMaximo = 50LL * 1024 * 1024;

// The base part of a stored file name: folders, "..", drive letters and control characters
// removed; "anexo" when nothing is left.
QString NomeSeguro(const QString& nome);

// Writes `conteudo` under the safe form of `nome` inside the session's private folder,
// without execute permission, and returns its path; throws when it cannot be written.
QString GravaTemporario(const QString& nome, const QByteArray& conteudo);

// Reads the file named by `sql` (one row of NOME_ARQUIVO and ARQUIVO, key parameter `chave`
// bound to `id`), writes it as above and hands it to `abre`; a failure to write or to open
// is an error.
void Abre(const QStringList& sql, const QString& chave, const QVariant& id, const std::function<bool(const QUrl&)>& abre);

// An error when the file at `caminho` is above the size limit.
void VerificaTamanho(const QString& caminho);
// The content of the file at `caminho`: an error when it is above the size limit or cannot be
// read.
QByteArray LeArquivo(const QString& caminho);

}  // namespace Anexos

// "Título Pagar Detalhe Anexos": one attachment of the title, its file and description, saved
// with its content in one transaction. Created once by the title window and reused.
class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(TF_Titulo_Pagar_Detalhe* titulo);

    // The full path of the file chosen in this opening of the window; empty when none was.
    QString arquivoAnexado;
    DBEdit* edtArquivo;
    QPushButton* B_Anexo;
    DBMemo* edtDescricao;
    // The open dialog (filter "*.*"); tests replace it. An empty answer chooses nothing.
    std::function<QString()> OpenDialogAnexo;

    void B_AnexoClick();

    // Saves the row and the chosen file's content; the choice is forgotten once stored.
    void Grava() override;

protected:
    void FormShow() override;
    void B_NovoClick() override;

private:
    // Inside the save's transaction: the chosen file's content goes into the row just written.
    void GravaConteudo();
};
