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
#include <QPushButton>

namespace {

// The key-type group of a key edit and the filter of what may be typed in it.
class FiltroChavePix : public QObject {
public:
    FiltroChavePix(DBEdit* chave, DBRadioGroup* tipo) : QObject(chave), chave_(chave), tipo_(tipo) {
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
        if (item == 0 && chave_->text().size() == 1 && chave_->text().at(0).isDigit() && !chave_->isReadOnly()) {
            chave_->setText(QStringLiteral("+55") + chave_->text());
            chave_->setCursorPosition(chave_->text().size());
        }
        return false;
    }

private:
    DBEdit* chave_;
    DBRadioGroup* tipo_;
};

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
    const std::pair<const char*, const char*> pares[] = {{"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix"},
                                                         {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix"}};
    for (const auto& [grupo, edit] : pares) {
        auto* g = Controle<DBRadioGroup>(QLatin1String(grupo));
        auto* e = Controle<DBEdit>(QLatin1String(edit));
        if (!g || !e) continue;
        new FiltroChavePix(e, g);
        connect(g, &DBRadioGroup::changed, this, guard([this, g, e] { MudaTipoChavePix(g, e); }));
        e->onExit = [this, g, e] { SaiChavePix(g, e); };
    }
    auto* tipo41 = Controle<DBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    connect(tipo41, &DBRadioGroup::changed, this, guard([this] { ckb_Banrisul_tipo_chave_pixClick(); }));
    for (const char* camara : {"rgpBanrisulCamaraCompensacao", "rgpSafraCamaraCompensacao"})
        connect(Controle<DBRadioGroup>(QLatin1String(camara)), &DBRadioGroup::changed, this,
                guard([this] { rgpBanrisulCamaraCompensacaoClick(); }));
}

// A key type chosen by the user sets how long the key may be; the key typed stays.
void TF_Titulo_Pagar_Detalhe_Modalidade::MudaTipoChavePix(DBRadioGroup* tipo, DBEdit* chave) {
    chave->setMaxLength(TamanhoChavePix(tipo->itemIndex()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Barisul_tipo_chave_pixPropertiesChange() {
    MudaTipoChavePix(Controle<DBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix")),
                     Controle<DBEdit>(QStringLiteral("edt_Banrisul_chave_pix")));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Sofisa_tipo_chave_pixPropertiesChange() {
    MudaTipoChavePix(Controle<DBRadioGroup>(QStringLiteral("ckb_Sofisa_tipo_chave_pix")),
                     Controle<DBEdit>(QStringLiteral("edt_Sofisa_chave_pix")));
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

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiChavePix(DBRadioGroup* tipo, DBEdit*) { ChecaChavePix(tipo->itemIndex()); }

void TF_Titulo_Pagar_Detalhe_Modalidade::edt_Banrisul_chave_pixExit() {
    ChecaChavePix(Controle<DBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"))->itemIndex());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::edt_Sofisa_chave_pixExit() {
    ChecaChavePix(Controle<DBRadioGroup>(QStringLiteral("ckb_Sofisa_tipo_chave_pix"))->itemIndex());
}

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
