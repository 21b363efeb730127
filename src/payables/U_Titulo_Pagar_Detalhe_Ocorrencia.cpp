/*
 * Edits one new occurrence of a payable title through the title window's own occurrence query, so
 * this form holds no dataset. Leaving the kind code, or picking one in the search window, leads to
 * DBEdit1Exit, which reads the kind, checks the user's right and decides what the complement edit
 * may hold. The complement edit is not bound to data: its text changes pass through
 * AdrockMaskEdit1Change, which writes COMPLEMENTO. That also holds for text set by code, so the
 * kind's rules fill the record by filling the edit.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

std::optional<TipoOcorrencia> TipoOcorrencia::Le(const QVariant& id_ocorrencia_pagar) {
    // Gives nothing for an empty code, without going to the database, and also for a code that has
    // no row. Callers treat the two alike.
    if (id_ocorrencia_pagar.isNull()) return std::nullopt;
    db::Query q(Data_Base(), {QStringLiteral("SELECT tipo_complemento, descricao, campo_modificacao, complemento tem_complemento,"),
                              QStringLiteral("       zorve_fin.pkg_ocorrencia_pagar_permissao_usuario(id_ocorrencia_pagar) permissao_usuario"),
                              QStringLiteral("  FROM zorve_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = :codigo")});
    q.paramByName(QStringLiteral("codigo")).setValue(id_ocorrencia_pagar);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    // Fields are read by position, so this order must follow the SELECT list: 3 is tem_complemento
    // and 4 the user's right.
    return TipoOcorrencia{q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                          static_cast<int>(q.field(3).asInteger()), static_cast<int>(q.field(4).asInteger())};
}

QString TipoOcorrencia::MensagemSemPermissao() const {
    // Both values go in with one arg call, so a "%1" inside a description is not replaced in turn.
    return QObject::tr("Operação não permitida! Usuário: \"%1\", não tem permissão na oocorrencia a pagar: \"%2\".  Por favor, verifique!")
        .arg(UsuarioBanco(), descricao);
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TF_Titulo_Pagar_Detalhe* titulo)
    : TF_DetailGrid2(titulo), titulo_(titulo) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    setWindowTitle(tr("Detalhes Ocorrências"));
    // The data source is a member of the title window, so this form must not outlive it.
    db::DataSource* ds = &titulo->DS_HistoricoOcorrencia;
    auto* l = new QGridLayout(ClientArea);
    AdrockDBDateTimeEdit1 = new DBDateEdit(ClientArea);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->bind(ds, QStringLiteral("DATA"));
    DBEdit1 = new DBEdit(ClientArea);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->bind(ds, QStringLiteral("ID_OCORRENCIA_PAGAR"));
    DBEdit1->setFixedWidth(80);
    b_ocorrencia = new QPushButton(QStringLiteral("..."), ClientArea);
    b_ocorrencia->setObjectName(QStringLiteral("b_ocorrencia"));
    b_ocorrencia->setFixedSize(26, 24);
    // Taking no focus, the button leaves it where it was when clicked, so the click alone does not
    // make an edit lose it.
    b_ocorrencia->setFocusPolicy(Qt::NoFocus);
    DBText1 = new DBText(ClientArea);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->bind(ds, QStringLiteral("DESCRICAO_OCORRENCIA"));
    DBText1->setFrameShape(QFrame::StyledPanel);
    DBText1->setMinimumWidth(300);
    AdrockMaskEdit1 = new QLineEdit(ClientArea);
    AdrockMaskEdit1->setObjectName(QStringLiteral("AdrockMaskEdit1"));
    AdrockMaskEdit1->setMaxLength(100);
    DBMemo1 = new DBMemo(ClientArea);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->bind(ds, QStringLiteral("OBSERVACAO"));
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(DBEdit1);
    tipo->addWidget(b_ocorrencia);
    tipo->addWidget(DBText1);
    tipo->addStretch();
    // The row number advances with the second item of each row: label and field share n, then n++
    // moves on, giving rows 0 to 3.
    int n = 0;
    l->addWidget(new QLabel(tr("Data"), ClientArea), n, 0);
    l->addWidget(AdrockDBDateTimeEdit1, n++, 1, Qt::AlignLeft);
    l->addWidget(new QLabel(tr("Ocorrência"), ClientArea), n, 0);
    l->addLayout(tipo, n++, 1);
    l->addWidget(new QLabel(tr("Complemento"), ClientArea), n, 0);
    l->addWidget(AdrockMaskEdit1, n++, 1);
    l->addWidget(new QLabel(tr("Observação"), ClientArea), n, 0, Qt::AlignTop);
    l->addWidget(DBMemo1, n++, 1);

    connect(b_ocorrencia, &QPushButton::clicked, this, guard([this] { b_ocorrenciaClick(); }));
    connect(AdrockMaskEdit1, &QLineEdit::textChanged, this, guard([this](const QString& texto) { AdrockMaskEdit1Change(texto); }));
    DBEdit1->onExit = [this] { DBEdit1Exit(); };
    DBEdit1->setLookupButton(b_ocorrencia);
    resize(560, 320);
}

QVariant TF_Titulo_Pagar_Detalhe_Ocorrencia::Titulo(const char* nome) const {
    return titulo_->MainTable->fieldByName(QLatin1String(nome)).value();
}

// Returns the live field of the title window's current occurrence record, so setting it changes
// that record although the method is const.
db::Field& TF_Titulo_Pagar_Detalhe_Ocorrencia::Campo(const char* nome) const {
    return titulo_->Q_HistoricoOcorrencia.fieldByName(QLatin1String(nome));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow() {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    AdrockDBDateTimeEdit1->setEnabled(false);
    // The mask goes before the text, because clearing a masked edit would leave its separators as
    // text.
    AdrockMaskEdit1->setInputMask({});
    AdrockMaskEdit1->clear();
    Complemento(true, "window");
    // The window is reused, so the last applied kind is forgotten; otherwise choosing the same
    // kind again would skip its complement rules.
    tipoAplicado_.clear();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Complemento(bool habilitado, const char* cor) {
    AdrockMaskEdit1->setEnabled(habilitado);
    AdrockMaskEdit1->setStyleSheet(QStringLiteral("background-color: palette(%1);").arg(QLatin1String(cor)));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit() {
    const std::optional<TipoOcorrencia> tipo = TipoOcorrencia::Le(Campo("ID_OCORRENCIA_PAGAR").value());
    // An empty or unknown code clears the description, so the one of an earlier kind does not stay
    // beside it.
    Campo("DESCRICAO_OCORRENCIA").setValue(tipo ? QVariant(tipo->descricao) : QVariant());
    if (!tipo) return;
    // The refusal is shown before Abort is thrown, since Abort itself carries no reason to the
    // user. Forgetting the applied kind makes the next permitted code apply its rules afresh.
    if (tipo->permissao_usuario == 0) {
        AdrockMaskEdit1->setInputMask({});
        tipoAplicado_.clear();
        Dialogs::error(tipo->MensagemSemPermissao());
        DBEdit1->setFocus();
        throw Abort();
    }
    const QVariant id = Campo("ID_OCORRENCIA_PAGAR").value();
    // Applying the rules again would overwrite a complement already typed. With kind 5 applied,
    // leaving the edit on 5 stops here, while changing to 6 goes on.
    if (!tipoAplicado_.isNull() && tipoAplicado_ == id) return;
    tipoAplicado_ = id;
    // The mask of an earlier kind must be gone first, or it would reject the "." and the title
    // numbers set below.
    AdrockMaskEdit1->setInputMask({});
    if (tipo->tem_complemento != 1) {
        // A kind without complement gets "." in a disabled edit; the text change carries it to
        // COMPLEMENTO.
        AdrockMaskEdit1->setText(QStringLiteral("."));
        Complemento(false, "window");
        return;
    }
    Complemento(true, "base");
    if (tipo->tipo_complemento == QStringLiteral("D")) {
        AdrockMaskEdit1->clear();
        AdrockMaskEdit1->setInputMask(QStringLiteral("99/99/0000;_"));
    } else if (tipo->tipo_complemento == QStringLiteral("C")) {
        // "U" proposes the title's number and "R" its bank number, both left open to editing; "G"
        // fixes "." and locks the edit.
        if (tipo->campo_modificacao == QStringLiteral("U")) AdrockMaskEdit1->setText(Titulo("NUMERO_TITULO").toString());
        else if (tipo->campo_modificacao == QStringLiteral("R")) AdrockMaskEdit1->setText(Titulo("NUMERO_TITULO_BANCO").toString());
        else if (tipo->campo_modificacao == QStringLiteral("G")) {
            AdrockMaskEdit1->setText(QStringLiteral("."));
            Complemento(false, "button");
        }
    } else if (tipo->tipo_complemento == QStringLiteral("V")) {
        AdrockMaskEdit1->setText(QStringLiteral("."));
        Complemento(false, "base");
    }
}

// What the complement edit shows is the occurrence's complement; a mask left blank is none.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(const QString& texto) {
    db::Query& q = titulo_->Q_HistoricoOcorrencia;
    if (!q.isEditing()) return;
    // With the date mask an untouched edit reads "//", which is not acceptable input and is empty
    // once the slashes are removed, so COMPLEMENTO becomes null rather than "//".
    const bool soMascara = !AdrockMaskEdit1->inputMask().isEmpty() && !AdrockMaskEdit1->hasAcceptableInput() &&
                           QString(texto).remove(u'/').trimmed().isEmpty();
    Campo("COMPLEMENTO").setValue(soMascara || texto.trimmed().isEmpty() ? QVariant() : QVariant(texto));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick() {
    DBEdit1->setFocus();
    // The search window is shared, so its query is closed before the SQL is replaced. The SQL
    // lists just the kinds the user may use.
    F_PesquisaGlobal->Query().close();
    F_PesquisaGlobal->Query().sql().setLines(
        {QStringLiteral("SELECT descricao \"Descrição\", id_ocorrencia_pagar \"Código\" FROM zorve_fin.ocorrencia_pagar"),
         QStringLiteral(" WHERE UPPER(descricao) LIKE :WordSearch"),
         QStringLiteral("   AND zorve_fin.pkg_ocorrencia_pagar_permissao_usuario(id_ocorrencia_pagar) = 1"),
         QStringLiteral(" ORDER BY descricao")});
    // Counts from 1: column 2 is the id, which is what goes into ID_OCORRENCIA_PAGAR.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    // No choice leaves the record as it was.
    if (codigo.isNull()) return;
    Campo("ID_OCORRENCIA_PAGAR").setValue(codigo);
    // Called directly so that description, right and complement follow the chosen code at once,
    // without waiting for the edit to be left.
    DBEdit1Exit();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick() {
    // The focus moves to the kind code before the base class handles the click, and only when the
    // edit can take it.
    if (DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus();
    TF_DetailGrid2::B_NovoClick();
}
