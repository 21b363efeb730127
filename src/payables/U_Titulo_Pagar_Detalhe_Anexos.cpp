/*
 * Moves attachment files between the disk and the database, and gives the window that edits one
 * attachment of a title. Opening goes from a query's row to a file in the session's folder, whose
 * URL is handed to a caller's function. Attaching goes the other way: choosing a file records its
 * path and shows its name, and its bytes are read only when the row is saved. The chosen path is
 * the state that links these steps, so it is emptied when the window is shown and after a
 * successful save.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "framework/C_DataModule_Library.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlScanner.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Guard.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <stdexcept>

namespace Anexos {

// The steps depend on their order: separators first, then the drive letter, unseen characters,
// outer spaces and leading dots. For example "C:\notas\boleto.pdf" becomes "boleto.pdf" at the
// last slash, "C:boleto.pdf" loses its drive in the next step, and ".." ends empty and becomes
// "anexo".
QString NomeSeguro(const QString& nome) {
    QString base = nome;
    // A name may have been stored on a system with another separator, so both kinds are reduced to
    // one before the cut.
    base.replace(u'\\', u'/');
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
    base = base.mid(base.lastIndexOf(u'/') + 1);
    if (base.size() >= 2 && base.at(1) == u':' && base.at(0).isLetter()) base = base.mid(2);  // a drive letter
    QString limpo;
    // Format characters, such as text direction marks, are invisible but can change how a name
    // reads, so they go together with the control characters.
    for (const QChar c : base)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format) limpo.append(c);
    limpo = limpo.trimmed();
    while (limpo.startsWith(u'.')) limpo.remove(0, 1);  // no "..", no hidden file
    return limpo.isEmpty() ? QStringLiteral("anexo") : limpo;
}

// One folder per session, made owner-only by QTemporaryDir and removed when the program ends.
static QString PastaDaSessao() {
    // Being static, the folder is made at the first call and shared by the later ones, so files
    // opened earlier stay available while the program runs.
    static QTemporaryDir pasta(QDir(QDir::tempPath()).filePath(QStringLiteral("zorve-anexos-XXXXXX")));
    if (!pasta.isValid()) throw std::runtime_error(QObject::tr("Não foi possível criar a pasta temporária: %1").arg(pasta.errorString()).toStdString());
    return pasta.path();
}

// Writes `tamanho` bytes at `dados` as GravaTemporario does.
static QString GravaBytes(const QString& nome, const char* dados, qint64 tamanho) {
    // Two attachments with the same cleaned name share one path, and the later one replaces the
    // earlier.
    const QString caminho = QDir(PastaDaSessao()).filePath(NomeSeguro(nome));
    // QSaveFile writes to a temporary file and puts it in place at commit, so a short or failed
    // write never leaves half a file under the final name. The permissions are set afterwards
    // because they apply to that final path.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados, tamanho) != tamanho || !arquivo.commit() ||
        !QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner))
        throw std::runtime_error(QObject::tr("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()).toStdString());
    return caminho;
}

QString GravaTemporario(const QString& nome, const QByteArray& conteudo) { return GravaBytes(nome, conteudo.constData(), conteudo.size()); }

// The content comes as a binary result and is written from it: a file is held once by the
// result, not again as text and as a copy.
void Abre(const QStringList& sql, const QString& chave, const QVariant& id, const std::function<bool(const QUrl&)>& abre) {
    db::Database& base = Data_Base();
    // The direct libpq path below sends exactly one value, so it is taken only when the statement
    // has a single parameter and it is `chave`. The size test stands before first(), which needs a
    // non-empty list.
    const db::ScannedSql instrucao = db::scanParameters(sql.join(u'\n'));
    if (!base.connected() || base.inTransaction() || instrucao.names.size() != 1 ||
        instrucao.names.first().compare(chave, Qt::CaseInsensitive) != 0) {
        // Inside a transaction the dataset layer keeps a failure to this statement alone.
        db::Query q(base, sql);
        q.paramByName(chave).setValue(id);
        q.open();
        if (q.isEmpty()) return;
        const QString caminho = GravaTemporario(q.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(),
                                                q.fieldByName(QStringLiteral("ARQUIVO")).asBlob());
        if (!abre(QUrl::fromLocalFile(caminho)))
            throw std::runtime_error(QObject::tr("Nenhum programa abriu o arquivo %1.").arg(caminho).toStdString());
        return;
    }
    // A connection lost since the last statement is set up again by the layer first.
    if (PQstatus(base.connection()) != CONNECTION_OK) base.execute(QStringLiteral("SELECT 1"));
    // The handle is read after the reconnection above, since an earlier one could belong to the
    // lost connection.
    PGconn* conexao = base.connection();
    const QByteArray sqlTexto = instrucao.positional.toUtf8();
    // The key travels as text, a Decimal through its own toString. `valor` must live until the
    // call returns because `valores` only points into it.
    const QByteArray valor = id.metaType() == QMetaType::fromType<Decimal>() ? id.value<Decimal>().toString().toUtf8()
                                                                              : id.toString().toUtf8();
    const char* valores[] = {valor.constData()};
    // The null type list lets the server infer the key's type, and the final 1 asks for binary
    // results, so ARQUIVO arrives as its raw bytes with no escaped text to decode.
    PGresult* r = PQexecParams(conexao, sqlTexto.constData(), 1, nullptr, valores, nullptr, nullptr, 1);
    db::checkResult(conexao, r);
    // The result is released only on leaving the function, because GravaBytes writes straight from
    // its memory.
    const auto libera = qScopeGuard([r] { PQclear(r); });
    // As in the other path, a missing row is not an error: nothing is written and `abre` is not
    // called.
    if (PQntuples(r) == 0) return;
    // PostgreSQL folds unquoted names to lower case, so the columns are looked up that way.
    const int nome = PQfnumber(r, "nome_arquivo"), arquivo = PQfnumber(r, "arquivo");
    // The lengths are taken from the result because the content may hold zero bytes. A null
    // ARQUIVO has length 0 and gives an empty file.
    const QString caminho = GravaBytes(QString::fromUtf8(PQgetvalue(r, 0, nome), PQgetlength(r, 0, nome)), PQgetvalue(r, 0, arquivo),
                                       PQgetlength(r, 0, arquivo));
    if (!abre(QUrl::fromLocalFile(caminho)))
        throw std::runtime_error(QObject::tr("Nenhum programa abriu o arquivo %1.").arg(caminho).toStdString());
}

void VerificaTamanho(const QString& caminho) {
    // A file of exactly 52428800 bytes still passes. A missing file has size 0 here and is only
    // refused when LeArquivo tries to open it.
    if (QFileInfo(caminho).size() > TamanhoMaximo)
        throw std::runtime_error(QObject::tr("O arquivo %1 tem mais de %2 MB e não pode ser anexado.")
                                     .arg(caminho)
                                     .arg(TamanhoMaximo / (1024 * 1024))
                                     .toStdString());
}

QByteArray LeArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(QObject::tr("Não foi possível ler o arquivo %1: %2").arg(caminho, arquivo.errorString()).toStdString());
    // Checked again at save time, as the file may have grown since it was chosen, and before
    // readAll brings it into memory.
    VerificaTamanho(caminho);
    QByteArray conteudo = arquivo.readAll();
    // readAll returns whatever it could read, so only error() tells a partial read from a complete
    // one.
    if (arquivo.error() != QFileDevice::NoError)
        throw std::runtime_error(QObject::tr("Não foi possível ler o arquivo %1: %2").arg(caminho, arquivo.errorString()).toStdString());
    return conteudo;
}

}  // namespace Anexos

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TF_Titulo_Pagar_Detalhe* titulo) : TF_DetailGrid5(nullptr) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    setWindowTitle(tr("Título Pagar Detalhe Anexos"));
    db::DataSource* ds = &titulo->DS_TituloPagarAnexos;
    auto* l = new QGridLayout(ClientArea);
    edtArquivo = new DBEdit(ClientArea);
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    edtArquivo->bind(ds, QStringLiteral("NOME_ARQUIVO"));
    // The name is changed through the button only, which keeps it in step with the file whose
    // content will be stored.
    edtArquivo->setReadOnly(true);
    edtArquivo->setStyleSheet(QStringLiteral("background-color: palette(window);"));
    B_Anexo = new QPushButton(QStringLiteral("..."), ClientArea);
    B_Anexo->setObjectName(QStringLiteral("B_Anexo"));
    B_Anexo->setFixedSize(26, 24);
    B_Anexo->setFocusPolicy(Qt::NoFocus);
    edtArquivo->setLookupButton(B_Anexo);
    edtDescricao = new DBMemo(ClientArea);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->bind(ds, QStringLiteral("DESCRICAO"));
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(edtArquivo, 1);
    arquivo->addWidget(B_Anexo);
    l->addWidget(new QLabel(tr("Arquivo"), ClientArea), 0, 0);
    l->addLayout(arquivo, 0, 1);
    l->addWidget(new QLabel(tr("Descrição"), ClientArea), 1, 0, Qt::AlignTop);
    l->addWidget(edtDescricao, 1, 1);
    FirstTabField = edtArquivo;
    OpenDialogAnexo = [this] { return QFileDialog::getOpenFileName(this, tr("Anexo"), QString(), QStringLiteral("*.*")); };
    connect(B_Anexo, &QPushButton::clicked, this, guard([this] { B_AnexoClick(); }));
    // A deletion has no content to write, so the chosen file is stored only for an insert or a
    // change.
    OnCommit = [this](bool excluindo) {
        if (!excluindo) GravaConteudo();
    };
    resize(520, 220);
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow() {
    // The window is reused, and a path left from an earlier opening would otherwise be written
    // into another attachment.
    arquivoAnexado.clear();
    edtArquivo->setFocus();
    TF_DetailGrid5::FormShow();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick() {
    const QString escolhido = OpenDialogAnexo();
    if (escolhido.isEmpty()) return;
    // The size is checked before anything changes, so a refused file leaves the earlier choice and
    // the row as they were.
    Anexos::VerificaTamanho(escolhido);
    arquivoAnexado = escolhido;
    edtDescricao->setFocus();
    if (!MainTable->isEditing()) MainTable->edit();
    MainTable->fieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QFileInfo(escolhido).fileName());
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick() {
    edtArquivo->setFocus();
    TF_DetailGrid5::B_NovoClick();
}

// With no file chosen the stored content stays, so a change of description alone does not touch
// it. Otherwise the file must still be readable at this moment; an exception from LeArquivo comes
// before the UPDATE.
void TF_Titulo_Pagar_Detalhe_Anexos::GravaConteudo() {
    if (arquivoAnexado.isEmpty()) return;
    const QByteArray conteudo = Anexos::LeArquivo(arquivoAnexado);
    db::Query q(Data_Base(), {QStringLiteral("UPDATE ZORVE_FIN.TITULO_PAGAR_ANEXOS SET ARQUIVO = :ARQUIVO"
                                             " WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS")});
    q.paramByName(QStringLiteral("ARQUIVO")).setAsBlob(conteudo);
    q.paramByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).setValue(MainTable->fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).value());
    q.execSql();
}

void TF_Titulo_Pagar_Detalhe_Anexos::Grava() {
    TF_DetailGrid5::Grava();
    // Reached only when the inherited save did not throw, so after a failure the choice is still
    // there for another try.
    arquivoAnexado.clear();
}
