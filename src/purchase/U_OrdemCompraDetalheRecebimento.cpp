// The receiving property of the order (page "Propriedade Recebimento"): the owner and the
// property the cattle are received on when that is not the negotiated one, looked up and
// checked as the order's own producer and property are.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include <QPushButton>

#include <memory>

namespace {

const QString kCodigoProprietario = QStringLiteral("CODIGO_ENTIDADE_RECEB");
const QString kIdProprietario = QStringLiteral("ID_ENTIDADE_PROPRIETARIO_RECEB");
const QString kNomeProprietario = QStringLiteral("NOME_ENTIDADE_RECEB");
const QString kPropriedade = QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB");
const QString kDescricao = QStringLiteral("DESC_PROPRIEDADE_RECEBIMENTO");

bool semCodigo(const db::Field& f) { return f.isNull() || f.asFloat() == 0; }

// The order row goes into edit unless it is already being edited or inserted.
void emEdicao(db::Query& pedido) {
    if (!pedido.isEditing()) pedido.edit();
}

std::unique_ptr<db::Query> consulta(const QStringList& sql) { return std::make_unique<db::Query>(Data_Base(), sql); }

}  // namespace

void TF_OrdemCompraDetalhe::LigaPropriedadeRecebimento() {
    connect(btnPecuaristaReceb, &QPushButton::clicked, this, guard([this] { btnPecuaristaRecebClick(); }));
    connect(btnPropriedadeReceb, &QPushButton::clicked, this, guard([this] { btnPropriedadeRecebClick(); }));
    DBEdtPecuaristaReceb->onExit = [this] { DBEdtPecuaristaRecebExit(); };
    DBEdtPropriedadeReceb->onExit = [this] { DBEdtPropriedadeRecebExit(); };
    DBEdtPecuaristaReceb->setLookupButton(btnPecuaristaReceb);
    DBEdtPropriedadeReceb->setLookupButton(btnPropriedadeReceb);
}

void TF_OrdemCompraDetalhe::btnPecuaristaRecebClick() {
    DBEdtPecuaristaReceb->setFocus();
    const QVariant codigo = F_PesquisaGlobal5->Open(OrdemCompraDetalheSql::pesquisaProprietarios(), 1, 2, 3, pgWordSearch);
    if (codigo.isNull()) return;
    emEdicao(*MainTable);
    MainTable->fieldByName(kCodigoProprietario).setValue(codigo);
    DBEdtPecuaristaRecebExit();
}

// An inactive owner is refused; a code that is no producer keeps the code but names no owner.
void TF_OrdemCompraDetalhe::DBEdtPecuaristaRecebExit() {
    if (NO_Update) return;
    emEdicao(*MainTable);
    const db::Field& codigo = MainTable->fieldByName(kCodigoProprietario);
    db::Field& id = MainTable->fieldByName(kIdProprietario);
    db::Field& nome = MainTable->fieldByName(kNomeProprietario);
    if (semCodigo(codigo)) {
        id.clear();
        nome.clear();
        return;
    }
    AtivaEntidade(codigo.asFloat());
    if (!Q_Entidade.isEmpty() && EntidadeAtiva(Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) == 0) {
        Dialogs::error(tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        throw Abort();
    }
    auto pecuarista = consulta(OrdemCompraDetalheSql::pecuaristaPorCodigo());
    pecuarista->paramByName(QStringLiteral("CODIGO_ENTIDADE")).setAsFloat(codigo.asFloat());
    pecuarista->open();
    if (pecuarista->isEmpty()) {
        Dialogs::information(tr("O Código selecionado não é um pecuarista válido! "));
        DBEdtPecuaristaReceb->setFocus();
        id.clear();
        nome.clear();
        return;
    }
    id.setValue(pecuarista->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    nome.setValue(pecuarista->fieldByName(QStringLiteral("NOME")).value());
}

// The owner's properties that are not blocked.
void TF_OrdemCompraDetalhe::btnPropriedadeRecebClick() {
    DBEdtPropriedadeReceb->setFocus();
    if (MainTable->fieldByName(kCodigoProprietario).asFloat() == 0) {
        Dialogs::warning(tr("Informe o pecuarista!!"));
        throw Abort();
    }
    const auto proprietario = static_cast<qint64>(MainTable->fieldByName(kIdProprietario).asFloat());
    const QVariant propriedade =
        F_PesquisaGlobal5->Open(OrdemCompraDetalheSql::pesquisaPropriedades(proprietario), 1, 2, 3, pgWordSearch);
    if (propriedade.isNull()) return;
    emEdicao(*MainTable);
    MainTable->fieldByName(kPropriedade).setValue(propriedade);
    DBEdtPropriedadeRecebExit();
}

// A property of another owner or blocked is refused with the focus back on its edit and
// nothing copied.
void TF_OrdemCompraDetalhe::DBEdtPropriedadeRecebExit() {
    if (NO_Update) return;
    emEdicao(*MainTable);
    const db::Field& propriedade = MainTable->fieldByName(kPropriedade);
    db::Field& descricao = MainTable->fieldByName(kDescricao);
    if (semCodigo(propriedade)) {
        descricao.clear();
        return;
    }
    if (!lista_->ValidaPropriedade(MainTable->fieldByName(kIdProprietario).asFloat(), propriedade.asFloat())) {
        DBEdtPropriedadeReceb->setFocus();
        return;
    }
    try {
        lista_->VerificaPropriedadeBloqueada(propriedade.value());
    } catch (const Abort&) {
        DBEdtPropriedadeReceb->setFocus();
        throw;
    }
    auto q = consulta(OrdemCompraDetalheSql::Q_PropriedadeRural());
    q->paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(propriedade.value());
    q->open();
    descricao.setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
}
