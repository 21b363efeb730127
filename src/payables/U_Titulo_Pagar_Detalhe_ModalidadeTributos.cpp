// Utility bills and taxes paid by their collection bar code ("Contas e Tributos com Código de
// Barras", banks 33, 41, 237 CNAB 240, 637 and 756): the 44-digit bar code or the four
// 12-digit blocks of its typed line, checked, both kept in the record with the amount and,
// when the code carries one, the due date.
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeCodBar.h"

#include "framework/C_Controles.h"
#include "framework/C_FuncoesTexto.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString L(const char* nome) { return QLatin1String(nome); }

// The controls of each bank's page. Banks 41 and 637 send the focus elsewhere on two of the
// block refusals (`focoProprio`) and have a button that empties the blocks.
struct ControlesTributos {
    int banco;  // 237: the "CNAB 240" layout
    const char* pagina;
    const char* tipo;
    const char* codigo;
    const char* blocos[4];
    const char* vencimento;
    const char* valor;
    const char* limpa;
    bool focoProprio;
};

// clang-format off
const ControlesTributos kTributos[] = {
    {41, "tabBanrisulContasTributosComCodigoBarras", "RdGTipoLayoutTributosBanrisul", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra", "edtLinDig3BanrisulCtaTriComCodigoBarra",
      "edtLinDig4BanrisulCtaTriComCodigoBarra"},
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra",
     "btnBanrisulCodBrrasLimpaLinhaDigitavel", true},
    {237, "TabContasTributosComCodigoBarras", "rgTipoLayoutBradescoCtaTriComCodigoBarra", "edtCodBarraBradescoCtaTriComCodigoBarra",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra", "edtLinDig3BradescoCtaTriComCodigoBarra",
      "edtLinDig4BradescoCtaTriComCodigoBarra"},
     "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra", "", false},
    {33, "TabContasTributosComCodigoBarrasSantander", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
     "edtCodBarraSantanderCtaTriComCodigoBarra",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
      "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
     "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra", "", false},
    {756, "TbSContasTributosComCodigoBarrasSicoob", "RdGTipoLayoutTributosSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra", "EdtLinDig3SicoobCtaTriComCodigoBarra",
      "EdtLinDig4SicoobCtaTriComCodigoBarra"},
     "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra", "", false},
    {637, "tabSofisaContasTributosComCodigoBarras", "RdGTipoLayoutTributosSofisa", "EdtCodBarraSofisaCtaTriComCodigoBarra",
     {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra", "EdtLinDig3SofisaCtaTriComCodigoBarra",
      "EdtLinDig4SofisaCtaTriComCodigoBarra"},
     "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel",
     true},
};
// clang-format on

const char* const kCamposBloco[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                    "LINHA_DIGITAVEL_BLOCO4"};

bool SoDigitos(const QString& texto) {
    for (const QChar c : texto)
        if (!c.isDigit()) return false;
    return true;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaCodBarTributos() {
    db::DataSource* ds = &titulo_->DS_Titulo_Modalidade;
    for (const ControlesTributos& t : kTributos) {
        QWidget* pagina = ClientArea->findChild<QWidget*>(L(t.pagina));
        auto* coluna = pagina ? qobject_cast<QBoxLayout*>(pagina->layout()) : nullptr;
        if (!coluna) continue;
        int posicao = 0;
        auto linha = [&] {
            auto* w = new QWidget(pagina);
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            coluna->insertWidget(posicao++, w);
            return w;
        };
        auto rotulo = [](QWidget* pai, const QString& texto, QWidget* dono) {
            auto* l = new QLabel(texto, pai);
            l->setBuddy(dono);
            pai->layout()->addWidget(l);
        };

        QWidget* l0 = linha();
        auto* tipo = new QGroupBox(tr(" Tipo Lay-Out "), l0);
        tipo->setObjectName(L(t.tipo));
        auto* botoes = new QHBoxLayout(tipo);
        auto* grupo = new QButtonGroup(tipo);
        for (const QString& texto : {tr("Código de Barra"), tr("Linha Digitável")}) {
            auto* r = new QRadioButton(texto, tipo);
            grupo->addButton(r);
            botoes->addWidget(r);
        }
        grupo->buttons().first()->setChecked(true);
        l0->layout()->addWidget(tipo);
        static_cast<QBoxLayout*>(l0->layout())->addStretch();
        connect(grupo, &QButtonGroup::buttonClicked, this, guard([this, grupo](QAbstractButton* r) {
                    AlternaEntradaCodigoBarras(grupo->buttons().indexOf(r) == 1 ? QStringLiteral("L") : QStringLiteral("B"));
                }));

        QWidget* l1 = linha();
        auto* codigo = new QLineEdit(l1);
        codigo->setObjectName(L(t.codigo));
        codigo->setMaxLength(44);
        codigo->setMinimumWidth(360);
        rotulo(l1, tr("Código de Barras"), codigo);
        l1->layout()->addWidget(codigo);
        static_cast<QBoxLayout*>(l1->layout())->addStretch();
        connect(codigo, &QLineEdit::editingFinished, this, [this, codigo] {
            try {
                CodBarTributosExit(codigo->text().trimmed());
            } catch (const Abort&) {
                codigo->setFocus();
            }
        });

        QWidget* l2 = linha();
        l2->layout()->addWidget(new QLabel(tr("Linha Digitável"), l2));
        for (int i = 0; i < 4; ++i) {
            auto* bloco = new DBEdit(l2);
            bloco->setObjectName(L(t.blocos[i]));
            bloco->bind(ds, L(kCamposBloco[i]));
            bloco->setMaxLength(12);
            bloco->setFixedWidth(120);
            bloco->onExit = [this, bloco] { BlocoLinhaDigitavelExit(bloco); };
            l2->layout()->addWidget(bloco);
        }
        if (*t.limpa) {
            auto* limpa = new QPushButton(tr("Limpar"), l2);
            limpa->setObjectName(L(t.limpa));
            connect(limpa, &QPushButton::clicked, this, guard([this] { LimpaBlocosLinhaDigitavel(); }));
            l2->layout()->addWidget(limpa);
        }
        static_cast<QBoxLayout*>(l2->layout())->addStretch();

        QWidget* l3 = linha();
        auto* vencimento = new DBDateEdit(l3);
        vencimento->setObjectName(L(t.vencimento));
        vencimento->bind(ds, QStringLiteral("DATA_VENCIMENTO_BOLETO"));
        vencimento->setFixedWidth(130);
        rotulo(l3, tr("Data Vencimento"), vencimento);
        l3->layout()->addWidget(vencimento);
        auto* valor = new DBEdit(l3);
        valor->setObjectName(L(t.valor));
        valor->bind(ds, QStringLiteral("VALOR"));
        valor->setFixedWidth(120);
        rotulo(l3, tr("Valor"), valor);
        l3->layout()->addWidget(valor);
        static_cast<QBoxLayout*>(l3->layout())->addStretch();
    }
}

int TF_Titulo_Pagar_Detalhe_Modalidade::ChaveTributos() const {
    if (!MainTable || !MainTable->active()) return -1;
    const db::Field& f = Campo("CODIGO_BANCO_MODALIDADE");
    const int banco = f.isNull() ? 0 : static_cast<int>(f.asInteger());
    if (banco == 237 && leiaute_pagfor != u"CNAB 240") return -1;
    for (size_t i = 0; i < std::size(kTributos); ++i)
        if (kTributos[i].banco == banco) return static_cast<int>(i);
    return -1;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AlternaEntradaCodigoBarras(const QString& modo) {
    const int chave = ChaveTributos();
    if (chave < 0) return;
    const ControlesTributos& t = kTributos[chave];
    const bool barra = modo == u"B";
    if (auto* codigo = Controle<QLineEdit>(L(t.codigo))) {
        HabilitaCampo(codigo, barra);
        codigo->setText(Texto("CODIGO_BARRA_BOLETO"));
    }
    for (const char* b : t.blocos) HabilitaCampo(Controle(L(b)), !barra);
    if (auto* vencimento = Controle<DBDateEdit>(L(t.vencimento)))
        vencimento->setReadOnly(CodBarPossuiVencimento(Texto("CODIGO_BARRA_BOLETO"), Titulo("DATA_EMISSAO").toDate()));
    HabilitaCampo(Controle(L(t.valor)), false);
}

// The entry of the tax page as the screen's configuration leaves it: banks 33 and 237 start
// from the bar code; the others keep the kind chosen on the page.
void TF_Titulo_Pagar_Detalhe_Modalidade::EntradaTributosNaConfiguracao() {
    const int chave = ChaveTributos();
    if (chave < 0 || Texto("MODALIDADE_PAGAMENTO") != u"11") return;
    const ControlesTributos& t = kTributos[chave];
    auto* grupo = Controle(L(t.tipo)) ? Controle(L(t.tipo))->findChild<QButtonGroup*>() : nullptr;
    if (!grupo) return;
    if (t.banco == 33 || t.banco == 237) grupo->buttons().first()->setChecked(true);
    AlternaEntradaCodigoBarras(grupo->checkedButton() == grupo->buttons().at(1) ? QStringLiteral("L") : QStringLiteral("B"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarTributosExit(const QString& codigo) {
    const int chave = ChaveTributos();
    if (codigo.isEmpty() || chave < 0) return;
    const ControlesTributos& t = kTributos[chave];
    // A collection code is all digits and starts with 8; anything else is refused before
    // the record is touched.
    if (!SoDigitos(codigo)) {
        Dialogs::error(tr("Atenção! O Código de Barra deve conter apenas dígitos."));
        throw Abort();
    }
    if (!codigo.startsWith(u'8')) {
        Dialogs::error(tr("Atenção! O código informado não é um código de arrecadação (o primeiro dígito deve ser 8)."));
        throw Abort();
    }
    const TCodBarFEBRABAN r = DecompoeCodBarFEBRABAN(codigo, Titulo("DATA_EMISSAO").toDate());
    if (!Editando()) return;
    Campo("CODIGO_BARRA_BOLETO").setAsString(codigo);
    if (r.DataVencimento.isValid()) Campo("DATA_VENCIMENTO_BOLETO").setValue(r.DataVencimento.startOfDay());
    const QString blocos[] = {r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3, r.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i) Campo(kCamposBloco[i]).setAsString(blocos[i]);
    Campo("LINHA_DIGITAVEL_BOLETO").setAsString(blocos[0] + blocos[1] + blocos[2] + blocos[3]);
    Campo("VALOR").setAsDecimal(r.Valor);
    if (t.banco == 33) Campo("VALOR_DOCUMENTO").setAsDecimal(r.Valor);
    if (auto* e = Controle<QLineEdit>(L(t.codigo)); e && e->text() != codigo) e->setText(codigo);
    if (auto* vencimento = Controle<DBDateEdit>(L(t.vencimento))) vencimento->setReadOnly(r.DataVencimento.isValid());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BlocoLinhaDigitavelExit(QWidget* bloco) {
    const int chave = ChaveTributos();
    if (chave < 0) return;
    const ControlesTributos& t = kTributos[chave];
    QGroupBox* tipo = Controle<QGroupBox>(L(t.tipo));
    QButtonGroup* grupo = tipo ? tipo->findChild<QButtonGroup*>() : nullptr;
    if (!grupo || grupo->checkedButton() != grupo->buttons().at(1)) return;
    int indice = -1;
    for (int i = 0; i < 4; ++i)
        if (Controle(L(t.blocos[i])) == bloco) indice = i;
    if (indice < 0) return;
    const QString texto = Texto(kCamposBloco[indice]);
    if (texto.isEmpty()) return;
    const auto foco = [&](const char* nome) {
        if (QWidget* w = Controle(L(nome))) w->setFocus();
    };
    if (texto.size() != 12) {
        Dialogs::warning(tr("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."));
        throw Abort();  // the block keeps the focus
    }
    const QString bloco1 = Texto(kCamposBloco[0]);
    if (bloco1.size() != 12) {
        Dialogs::warning(tr("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."));
        if (!t.focoProprio) throw Abort();
        foco(t.codigo);
        return;
    }
    // Digits only: a block's check digit is its twelfth character.
    const int modulo = bloco1.at(2) == u'6' || bloco1.at(2) == u'7' ? 10 : 11;
    if (!SoDigitos(texto) || DigitoModulo(texto.left(11), modulo) != texto.at(11).digitValue()) {
        Dialogs::error(tr("Atenção! Dígito Verificardo não confere!"));
        if (!t.focoProprio) throw Abort();
        foco(t.blocos[0]);
        return;
    }
    QString juntos, codigo;
    for (const char* campo : kCamposBloco) {
        juntos += Texto(campo);
        codigo += Texto(campo).left(11);
    }
    if (juntos.size() == 48) CodBarTributosExit(codigo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaBlocosLinhaDigitavel() {
    Esvazia({kCamposBloco[0], kCamposBloco[1], kCamposBloco[2], kCamposBloco[3], "LINHA_DIGITAVEL_BOLETO"});
}
