// PIX keys on the modality window: the key type limits and filters what is typed, the key is
// checked and upper-cased when left, and bank 41's clearing house and key type decide whether
// PIX and the supplier account can be edited.
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_Controles.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace {

// The key edits of the four banks: a line edit (banks 41, 637) or a memo (banks 237, 341).
QString textoDaChave(QWidget* chave) {
    if (auto* e = qobject_cast<QLineEdit*>(chave)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(chave)) return m->toPlainText();
    return {};
}

bool chaveSoLeitura(QWidget* chave) {
    if (auto* e = qobject_cast<QLineEdit*>(chave)) return e->isReadOnly();
    if (auto* m = qobject_cast<QPlainTextEdit*>(chave)) return m->isReadOnly();
    return true;
}

// The text becomes the given one with the caret at its end.
void poeTextoDaChave(QWidget* chave, const QString& texto) {
    if (auto* e = qobject_cast<QLineEdit*>(chave)) {
        e->setText(texto);
        e->setCursorPosition(texto.size());
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(chave)) {
        m->setPlainText(texto);
        m->moveCursor(QTextCursor::End);
    }
}

// The key-type group of a key edit and the filter of what may be typed in it.
class FiltroChavePix : public QObject {
public:
    FiltroChavePix(QWidget* chave, DBRadioGroup* tipo) : QObject(chave), chave_(chave), tipo_(tipo) {
        chave->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != chave_ || evento->type() != QEvent::KeyPress) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        if (texto.isEmpty()) return false;  // moves, function keys
        const int item = tipo_->itemIndex();
        if (item != 0 && item != 2) return false;
        const QChar c = texto.at(0);
        const bool digito = c >= u'0' && c <= u'9';
        if (!digito && c != QChar(8)) return true;
        const QString atual = textoDaChave(chave_);
        if (item == 0 && atual.size() == 1 && atual.at(0).isDigit() && !chaveSoLeitura(chave_))
            poeTextoDaChave(chave_, QStringLiteral("+55") + atual);
        return false;
    }

private:
    QWidget* chave_;
    DBRadioGroup* tipo_;
};

// The PIX controls of each paying bank; bank 341 empties the key when its type changes.
struct ControlesPix {
    const char* tipo;
    const char* chave;
    bool esvaziaAoMudar;
};
constexpr ControlesPix controlesPix[] = {{"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", false},
                                        {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", false},
                                        {"cxTipoChave", "memoChave", true},
                                        {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", false}};

const ControlesPix& controlesDoGrupo(const char* tipo) {
    for (const ControlesPix& c : controlesPix)
        if (qstrcmp(c.tipo, tipo) == 0) return c;
    return controlesPix[0];
}

}  // namespace

int TF_Titulo_Pagar_Detalhe_Modalidade::TamanhoChavePix(int item) {
    switch (item) {
    case 0: return 14;
    case 1: return 77;
    case 2: return 14;
    default: return 40;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaChavesPix() {
    for (const ControlesPix& c : controlesPix) {
        auto* g = Controle<DBRadioGroup>(QLatin1String(c.tipo));
        QWidget* e = Controle(QLatin1String(c.chave));
        if (!g || !e) continue;
        new FiltroChavePix(e, g);
        const char* tipo = c.tipo;
        connect(g, &DBRadioGroup::changed, this, guard([this, tipo] { MudaTipoChavePix(tipo); }));
        auto sai = [this, tipo] { SaiChavePix(tipo); };
        if (auto* edit = qobject_cast<DBEdit*>(e)) edit->onExit = sai;
        else if (auto* memo = qobject_cast<DBMemo*>(e)) memo->onExit = sai;
    }
    auto* tipo41 = Controle<DBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    connect(tipo41, &DBRadioGroup::changed, this, guard([this] { ckb_Banrisul_tipo_chave_pixClick(); }));
    for (const char* camara : {"rgpBanrisulCamaraCompensacao", "rgpSafraCamaraCompensacao"})
        connect(Controle<DBRadioGroup>(QLatin1String(camara)), &DBRadioGroup::changed, this,
                guard([this] { rgpBanrisulCamaraCompensacaoClick(); }));
}

// A key type chosen by the user sets how long the key may be; the key typed stays, except on
// bank 341, where a new type starts an empty key.
void TF_Titulo_Pagar_Detalhe_Modalidade::MudaTipoChavePix(const char* grupo) {
    const ControlesPix& c = controlesDoGrupo(grupo);
    const int tamanho = TamanhoChavePix(Controle<DBRadioGroup>(QLatin1String(c.tipo))->itemIndex());
    QWidget* chave = Controle(QLatin1String(c.chave));
    if (auto* edit = qobject_cast<QLineEdit*>(chave)) edit->setMaxLength(tamanho);
    else if (auto* memo = qobject_cast<DBMemo*>(chave)) memo->setMaxLength(tamanho);
    if (c.esvaziaAoMudar) Esvazia({"CHAVE_PIX"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Barisul_tipo_chave_pixPropertiesChange() {
    MudaTipoChavePix("ckb_Banrisul_tipo_chave_pix");
}
void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRG_tipo_chave_pixPropertiesChange() { MudaTipoChavePix("cxDBRG_tipo_chave_pix"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::cxTipoChavePropertiesChange() { MudaTipoChavePix("cxTipoChave"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Sofisa_tipo_chave_pixPropertiesChange() {
    MudaTipoChavePix("ckb_Sofisa_tipo_chave_pix");
}

// The key of the row by the key type: an e-mail needs its at sign, a CPF/CNPJ 11 or 14
// characters; a key that passes is stored in upper case. A refusal aborts.
void TF_Titulo_Pagar_Detalhe_Modalidade::ChecaChavePix(int item) {
    const QString chave = Texto("CHAVE_PIX").trimmed();
    if (item == 1 && !chave.isEmpty() && !chave.contains(u'@')) {
        Dialogs::error(tr("O padrão do Tipo Chave E-mail está incorreto") + QStringLiteral("\r\n") + tr("Favor verificar."));
        throw Abort();
    }
    if (item == 2 && !chave.isEmpty() && chave.size() != 11 && chave.size() != 14) {
        Dialogs::error(tr("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!") + QStringLiteral("\r\n") +
                       tr("Favor verificar."));
        throw Abort();
    }
    if (!Vazio("CHAVE_PIX")) {
        const QString atual = Texto("CHAVE_PIX");
        if (atual != atual.toUpper()) Atribui("CHAVE_PIX", atual.toUpper());
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiChavePix(const char* grupo) {
    ChecaChavePix(Controle<DBRadioGroup>(QLatin1String(grupo))->itemIndex());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::edt_Banrisul_chave_pixExit() { SaiChavePix("ckb_Banrisul_tipo_chave_pix"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit() { SaiChavePix("cxDBRG_tipo_chave_pix"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveExit() { SaiChavePix("cxTipoChave"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::edt_Sofisa_chave_pixExit() { SaiChavePix("ckb_Sofisa_tipo_chave_pix"); }

// A key of types "01" to "04" locks the supplier account; "Dados Bancários" (or no type, or
// the group switched off) leaves it editable.
void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick() {
    auto* tipo = Controle<DBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    const int item = tipo->itemIndex();
    const bool editavel = !tipo->isEnabledTo(tipo->parentWidget()) || item == -1 || item == 4;
    for (const char* c : {"edtBanrisulAgenciaFornecedor", "edtBanrisulBancoFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
                          "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"})
        HabilitaCampo(Controle(QLatin1String(c)), editavel);
    Ativa(QStringLiteral("btnBanrisulBancoFornecedor"), editavel);
}

// PIX is a clearing house of the PIX entry form only. Bound also to bank 422's group, where
// only the emptying of a key applies.
void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick() {
    auto* camara = Controle<DBRadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
    const bool pixEscolhido = camara->itemIndex() == 2;
    if (camara->isEnabledTo(camara->parentWidget())) {
        for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
            Ativa(QLatin1String(c), pixEscolhido);
        HabilitaCampo(Controle(QStringLiteral("edt_Banrisul_chave_pix")), pixEscolhido);
    }
    const bool formaPix = Texto("MODALIDADE_PAGAMENTO") == QStringLiteral("45");
    if (!formaPix && Editando()) Esvazia({"CHAVE_PIX", "TIPO_CHAVE"});
    if (pixEscolhido && !formaPix) {
        Dialogs::information(tr("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
                             tr(".:: Opção Não Disponível ::."));
        throw Abort();
    }
}
