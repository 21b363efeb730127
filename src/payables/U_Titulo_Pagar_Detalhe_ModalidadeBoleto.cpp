// The bank-slip entry of the modality window: the bar code or typed line is tested, cut into
// the modality record by the slip layout of its bar-code type, and the fields found are shown
// in a small grid whose values go back into the record.
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeCodBar.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeTabelas.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_FuncoesTexto.h"
#include "framework/C_NaoConstruidos.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// The slip controls of each bank tab, in the order of the bank table.
struct ControlesBoleto {
    const char* entrada;
    const char* layout;
    const char* legenda;
    const char* tipo;
    const char* pesquisa;
    const char* tipoLegenda;
    const char* fornecedor;
    const char* valor;
    const char* limpa;
    QStringList modalidades;
};

// The fixed-list banks in the order of the bank table, then the older layouts of 237 and 399,
// then bank 756.
constexpr int kBancosBoleto = ModalidadeTabelas::kBancos + 3;
constexpr int kBradescoPagFor = ModalidadeTabelas::kBancos;
constexpr int kHSBC = ModalidadeTabelas::kBancos + 1;
constexpr int kSicoob = ModalidadeTabelas::kBancos + 2;

int CodigoDoBoleto(int chave) {
    if (chave == kBradescoPagFor) return 237;
    if (chave == kHSBC) return 399;
    if (chave == kSicoob) return 756;
    return ModalidadeTabelas::kBanco[chave].codigo;
}

const ControlesBoleto& ControlesDoBanco(int chave) {
    static const ControlesBoleto k[kBancosBoleto] = {
        {"edtCodBarBB", "rgTipoLayoutBB", "lblCodBarBB", "dbtTipoCodBarBB", "psqTipoCodBarBB", "lblTipoCodBarBB",
         "dbtCodBancoFornBB", "dbeCampoBoletoBB", "btnApagaCodBarBB", {"30", "31"}},
        {"edtCodBarSantander", "rgTipoLayoutSantander", "lblCodBarSantander", "dbtTipoCodBarSantander",
         "psqTipoCodBarSantander", "lblTipoCodBarSantander", "dbtCodBancoFornSantander", "dbeCampoBoletoSantander", "SpeedButton23",
         {"11", "30", "31"}},
        {"edtCodBarBradesco", "rgTipoLayoutBradesco", "Label230", "dbtTipoCodBarBradesco", "psqTipoCodBarbradesco",
         "lblTipoCodBarBradesco", "dbtCodBancoFornBradesco", "DBEdit157", "SpeedButton26", {"19", "30", "31"}},
        {"edtCodBarItau", "rgTipoLayoutItau", "lblCodBarItau", "dbtTipoCodBarItau", "psqTipoCodBarItau", "lblTipoCodBarItau",
         "dbtCodBancoFornItau", "dbeCampoBoletoItau", "SpeedButton22", {"13", "19", "28", "30", "31"}},
        {"edtCodBarReal", "rgTipoLayoutReal", "lblCodBarReal", "dbtTipoCodBarReal", "psqTipoCodBarReal", "lblTipoCodBarReal",
         "dbtCodBancoFornReal", "dbeCampoBoletoReal", "SpeedButton16", {"30", "31"}},
        {"edtCodBarUnb", "rgTipoLayoutUnb", "lblCodBarUnb", "dbtTipoCodBarUnb", "psqTipoCodBarUnb", "lblTipoCodBarUnb",
         "dbtCodBancoFornUnb", "dbeCampoBoletoUnb", "SpeedButton18", {"30", "31"}},
        {"edtCodBarCtb", "rgTipoLayoutCtb", "lblCodBarCtb", "dbtTipoCodBarCtb", "psqTipoCodBarCtb", "lblTipoCodBarCtb",
         "dbtCodBancoFornCtb", "dbeCampoBoletouCtb", "SpeedButton20", {"081"}},
        {"ed_Codigo_Barra", "rg_Linha_Barra", "lb_Linha_Barra", "dbtTipoCodBar", "psqTipoCodBar", "lblTipoCodBar", "edBanco",
         "dbeCampoBoletoBrd", "", {"31"}},
        {"edtCodBarHSBC", "rgTipoLayoutHSBC", "Label20", "dbtTipoCodBarHSBC", "psqTipoCodBarHSBC", "lblTipoCodBarHSBC",
         "DBEdit13", "dbeCampoBoletoHSBC", "", {"31"}},
        {"EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "Label296", "DBEdTipoCodBarSicoob", "SpBTipoCodigoBarraSicoob",
         "LblTipoCodigoBarraSicoob", "DBEdtCodBancoFornSicoob", "DBEdit184", "SpBCodigoBarraSicoob", {"30", "31"}},
    };
    return k[chave];
}

QString Nome(const char* n) { return QLatin1String(n); }

QButtonGroup* GrupoDoLayout(QWidget* caixa) { return caixa ? caixa->findChild<QButtonGroup*>() : nullptr; }


// Runs a handler on Enter and on the keys asked.
class Teclas : public QObject {
public:
    Teclas(QObject* pai, int tecla, std::function<void()> f) : QObject(pai), tecla_(tecla), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == tecla_ || (tecla_ == Qt::Key_Return && k == Qt::Key_Enter)) {
                try {
                    f_();
                } catch (const Abort&) {
                }
                return tecla_ != Qt::Key_Return;
            }
        }
        return false;
    }

private:
    int tecla_;
    std::function<void()> f_;
};

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaBoleto() {
    for (const char* campo : {"DESCRICAO_CAMPO", "VALOR_CAMPO", "NOME_CAMPO"})
        Q_Grid.addField(QLatin1String(campo), db::FieldType::String, 100);
    auto* naoConstruidos = new TNaoConstruidos(this);
    for (int b = 0; b < kBancosBoleto; ++b) {
        const ControlesBoleto& c = ControlesDoBanco(b);
        auto* entrada = ClientArea->findChild<QLineEdit*>(Nome(c.entrada));
        auto* caixa = ClientArea->findChild<QGroupBox*>(Nome(c.layout));
        if (!entrada || !caixa) continue;
        QWidget* pagina = entrada->parentWidget();
        entrada->setMaxLength(47);
        auto* linha = new QWidget(pagina);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* legenda = new QLabel(GrupoDoLayout(caixa)->checkedButton()->text(), linha);
        legenda->setObjectName(Nome(c.legenda));
        h->addWidget(legenda);
        if (*c.limpa) {
            auto* limpa = new QPushButton(tr("Limpar"), linha);
            limpa->setObjectName(Nome(c.limpa));
            connect(limpa, &QPushButton::clicked, this, [entrada] {
                entrada->clear();
                entrada->setFocus();
            });
            h->addWidget(limpa);
        }
        h->addWidget(new QLabel(tr("Tipo Cód. Barras"), linha));
        auto* tipo = new DBEdit(linha);
        tipo->setObjectName(Nome(c.tipo));
        tipo->bind(&titulo_->DS_Titulo_Modalidade, QStringLiteral("ID_TIPO_CODBAR"));
        tipo->setFixedWidth(90);
        h->addWidget(tipo);
        auto* pesquisa = new QPushButton(QStringLiteral("..."), linha);
        pesquisa->setObjectName(Nome(c.pesquisa));
        pesquisa->setFixedWidth(26);
        // The type lookup dialog is not offered here yet: the code is typed.
        naoConstruidos->adiciona({pesquisa});
        h->addWidget(pesquisa);
        auto* tipoLegenda = new QLabel(linha);
        tipoLegenda->setObjectName(Nome(c.tipoLegenda));
        h->addWidget(tipoLegenda, 1);
        auto* grade = new DBGrid(pagina);
        grade->setObjectName(Nome(c.valor) + QStringLiteral("Grade"));
        grade->setDataSource(&DS_Grid);
        grade->addColumn(QStringLiteral("DESCRICAO_CAMPO"), tr("Campo"), 180).setReadOnly(true);
        grade->addColumn(QStringLiteral("VALOR_CAMPO"), tr("Valor"), 260);
        grade->setMaximumHeight(160);
        auto* valor = new DBEdit(pagina);
        valor->setObjectName(Nome(c.valor));
        valor->bind(&DS_Grid, QStringLiteral("VALOR_CAMPO"));
        auto* v = static_cast<QBoxLayout*>(pagina->layout());
        v->insertWidget(v->count() - 1, linha);
        v->insertWidget(v->count() - 1, grade);
        v->insertWidget(v->count() - 1, valor);

        entrada->installEventFilter(new Teclas(entrada, Qt::Key_Return, [this] { EntradaBoletoEnter(); }));
        connect(entrada, &QLineEdit::editingFinished, this, [this] {
            try {
                EntradaBoletoExit();
            } catch (const Abort&) {
            }
        });
        connect(GrupoDoLayout(caixa), &QButtonGroup::buttonClicked, this, [this, legenda, b](QAbstractButton* r) {
            legenda->setText(r->text());
            // The older Bradesco layout looks its slip's bank up again, which ends in the grid.
            if (b == kBradescoPagFor && !Campo("CODIGO_BANCO_FORNECEDOR").isNull()) edBancoExit();
            else MontaGridCamposBoleto();
        });
        tipo->onExit = [this] { TipoCodBarExit(); };
        valor->onExit = [this] { SetaValorCampoBoleto(false); };
    }
}

int TF_Titulo_Pagar_Detalhe_Modalidade::ChaveDoBoleto() const {
    const int chave = ChaveDoBanco();
    if (chave >= 0 || !MainTable || !MainTable->active()) return chave;
    switch (Campo("CODIGO_BANCO_MODALIDADE").asInteger()) {
    case 237: return kBradescoPagFor;
    case 399: return kHSBC;
    case 756: return kSicoob;
    default: return -1;
    }
}

int TF_Titulo_Pagar_Detalhe_Modalidade::TipoLayoutBoleto(int chave) const {
    QButtonGroup* g = GrupoDoLayout(Controle(Nome(ControlesDoBanco(chave).layout)));
    return g ? static_cast<int>(g->buttons().indexOf(g->checkedButton())) : 0;
}

QLineEdit* TF_Titulo_Pagar_Detalhe_Modalidade::EntradaBoleto(int chave) const {
    return Controle<QLineEdit>(Nome(ControlesDoBanco(chave).entrada));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::EntradaBoletoEnter() {
    const int chave = ChaveDoBoleto();
    if (chave < 0) return;
    const QString entrada = EntradaBoleto(chave)->text();
    if (!entrada.isEmpty() && entrada != u"!") SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::EntradaBoletoExit() {
    const int chave = ChaveDoBoleto();
    if (chave < 0) return;
    QLineEdit* e = EntradaBoleto(chave);
    const QString entrada = e->text().trimmed();
    const bool linha = TipoLayoutBoleto(chave) == 1;
    // Bank 756 cuts its slip by the slip's bank: that comes first, whatever the entry form.
    if (chave == kSicoob && !entrada.isEmpty()) {
        QLineEdit* banco = Controle<QLineEdit>(Nome(ControlesDoBanco(chave).fornecedor));
        if (banco && banco->text().trimmed().isEmpty()) {
            Dialogs::warning(tr("Informe o banco do fornecedor/pagamento para continuar!"), tr(".:: Advertência ::."));
            banco->setFocus();
            throw Abort();
        }
    }
    if (!entrada.isEmpty() && ControlesDoBanco(chave).modalidades.contains(Texto("MODALIDADE_PAGAMENTO"))) {
        auto recusa = [e](const QString& texto) {
            Dialogs::error(texto);
            e->setFocus();
            throw Abort();
        };
        if (linha) {
            if (entrada.size() > 47) recusa(tr("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"));
            if (!ValidaLinhaDigitavel(entrada))
                recusa(tr("Atenção! Linha Digitável Incorreta!") + u'\n' + tr("Dac´s da Linha Digitável não conferem!"));
        } else {
            if (entrada.size() > 44) recusa(tr("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
            if (!ValidaCodigoBarras(entrada))
                recusa(tr("Atenção! Código de Barra Incorreto!") + u'\n' +
                       tr("Dígito verificador do Código de Barras não confere!"));
        }
        if (CodigoDoBoleto(chave) == 33)
            Atribui("CODIGO_BARRA_BOLETO", linha ? LinhaDigitavelParaCodigoBarras(entrada) : entrada);
    }
    if (linha) EntradaBoletoEnter();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    const int chave = ChaveDoBoleto();
    if (chave < 0) return;
    QString entrada = EntradaBoleto(chave)->text();
    if (CodigoDoBoleto(chave) == 745) entrada = entrada.trimmed();
    if (entrada.isEmpty() || entrada == u"!") return;
    auto regrade = qScopeGuard([this] { MontaGridCamposBoleto(); });
    db::Query q(Data_Base(),
                {QStringLiteral("Select /*PRG #6018 */ C.* , MAX(C.posicao + C.tamanho - 1) over() posicao_maxima "),
                 QStringLiteral("  From zorve_fin.V_Config_Boleto C  Where C.Id_Tipo_CodBar = :Id_Tipo_CodBar "),
                 QStringLiteral("   and Tipo             = :Tipo  Order By Ordem")});
    q.paramByName(QStringLiteral("Id_Tipo_CodBar")).setAsInteger(Campo("ID_TIPO_CODBAR").asInteger());
    q.paramByName(QStringLiteral("Tipo")).setAsInteger(TipoLayoutBoleto(chave));
    q.open();
    if (q.isEmpty()) return;
    const int maxima = q.fieldByName(QStringLiteral("posicao_maxima")).asInteger();
    if (entrada.size() < maxima) {
        Dialogs::error(tr("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!") +
                       u'\n' +
                       tr("Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas "
                          "%2 posições.")
                           .arg(maxima)
                           .arg(entrada.size()));
        return;
    }
    if (!Editando()) return;
    for (q.first(); !q.eof(); q.next()) MainTable->fieldByName(q.fieldByName(QStringLiteral("NOME_CAMPO")).asString()).clear();
    for (q.first(); !q.eof(); q.next()) {
        const QString nome = q.fieldByName(QStringLiteral("NOME_CAMPO")).asString();
        db::Field& campo = MainTable->fieldByName(nome);
        const QString trecho =
            entrada.mid(q.fieldByName(QStringLiteral("POSICAO")).asInteger() - 1, q.fieldByName(QStringLiteral("TAMANHO")).asInteger());
        const bool valor = nome.compare(u"VALOR_DOCUMENTO", Qt::CaseInsensitive) == 0;
        if (campo.isNull()) {
            if (!valor) {
                campo.setAsString(trecho);
                continue;
            }
            // The amount is written in cents: a number that is not all digits is refused.
            bool ok = !trecho.isEmpty();
            for (const QChar ch : trecho) ok = ok && ch.isDigit();
            if (!ok) {
                Dialogs::error(tr("\"%1\" não é um valor válido.").arg(trecho));
                return;
            }
            campo.setAsDecimal(Decimal::parse(trecho).divide(Decimal::fromInt(100), 2));
        } else if (campo.dataType() == db::FieldType::Float) {
            campo.setAsString(QString::number(campo.asFloat(), 'g', 15) + trecho);
        } else {
            campo.setAsString(campo.asString() + trecho);
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto() {
    const int chave = ChaveDoBoleto();
    if (chave < 0 || Campo("ID_TIPO_CODBAR").isNull()) return;
    db::Query q(Data_Base(), {QStringLiteral("Select /*PRG #6018 */ Distinct C.DESCRICAO, C.NOME_CAMPO "),
                              QStringLiteral("  From zorve_fin.V_Config_Boleto C  Where NVL(C.Id_Tipo_CodBar,0) = :Id_Tipo_CodBar "),
                              QStringLiteral("   and C.Tipo                  = :Tipo ")});
    q.paramByName(QStringLiteral("Id_Tipo_CodBar")).setAsInteger(Campo("ID_TIPO_CODBAR").asInteger());
    q.paramByName(QStringLiteral("Tipo")).setAsInteger(TipoLayoutBoleto(chave));
    q.open();
    Q_Grid.close();
    if (q.isEmpty()) return;
    Q_Grid.open();
    for (q.first(); !q.eof(); q.next()) {
        const QString nome = q.fieldByName(QStringLiteral("NOME_CAMPO")).asString();
        const db::Field* campo = MainTable->findField(nome);
        QString valor = QStringLiteral(" ");
        if (campo && !campo->isNull()) {
            valor = campo->dataType() == db::FieldType::Float ? QString::number(campo->asFloat(), 'g', 15)
                    : campo->dataType() == db::FieldType::Decimal ? campo->asDecimal().toString()
                                                                   : campo->asString();
            if (valor.isEmpty()) valor = QStringLiteral(" ");
        }
        Q_Grid.append();
        Q_Grid.fieldByName(QStringLiteral("DESCRICAO_CAMPO")).setAsString(q.fieldByName(QStringLiteral("DESCRICAO")).asString());
        Q_Grid.fieldByName(QStringLiteral("VALOR_CAMPO")).setAsString(valor);
        Q_Grid.fieldByName(QStringLiteral("NOME_CAMPO")).setAsString(nome);
        Q_Grid.post();
    }
    Q_Grid.first();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    if (!Editando() || !Q_Grid.active() || Q_Grid.isEmpty()) return;
    if (Q_Grid.isEditing()) Q_Grid.post();
    auto escreve = [this] {
        const QString nome = Q_Grid.fieldByName(QStringLiteral("NOME_CAMPO")).asString();
        if (!nome.isEmpty())
            MainTable->fieldByName(nome).setAsString(Q_Grid.fieldByName(QStringLiteral("VALOR_CAMPO")).asString().trimmed());
    };
    if (!todosCampos) return escreve();
    for (Q_Grid.first(); !Q_Grid.eof(); Q_Grid.next()) escreve();
}

// Bank 756's grid value edit.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit184Exit() { SetaValorCampoBoleto(false); }

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit() {
    const int chave = ChaveDoBoleto();
    if (chave < 0) return;
    const ControlesBoleto& c = ControlesDoBanco(chave);
    if (Campo("CODIGO_BANCO_FORNECEDOR").isNull()) {
        Dialogs::warning(tr("Informe o banco do fornecedor/pagamento para continuar!"), tr(".:: Advertência ::."));
        if (QWidget* w = Controle(Nome(c.fornecedor))) w->setFocus();
        return;
    }
    QString descricao;
    if (!Campo("ID_TIPO_CODBAR").isNull()) {
        db::Query q(Data_Base(), {QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO FROM ZORVE_FIN.TIPO_CODBAR"),
                                  QStringLiteral(" WHERE ID_TIPO_CODBAR = :ID AND CODIGO_BANCO = :BANCO")});
        q.paramByName(QStringLiteral("ID")).setAsInteger(Campo("ID_TIPO_CODBAR").asInteger());
        q.paramByName(QStringLiteral("BANCO")).setAsInteger(Campo("CODIGO_BANCO_FORNECEDOR").asInteger());
        q.open();
        if (!q.isEmpty()) descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    }
    if (auto* l = Controle<QLabel>(Nome(c.tipoLegenda))) l->setText(descricao);
    MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaCodBarTributos() {
    for (const char* nome : {"edtCodBarSantanderCtaTri", "edtCodBarBradescoCtaTri"}) {
        auto* e = ClientArea->findChild<QLineEdit*>(Nome(nome));
        if (!e) continue;
        e->setMaxLength(44);
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            try {
                CodBarTributosExit(e->text().trimmed());
            } catch (const Abort&) {
                e->setFocus();
            }
        });
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarTributosExit(const QString& codigo) {
    const int banco = Campo("CODIGO_BANCO_MODALIDADE").asInteger();
    if (codigo.isEmpty() || (banco != 33 && !(banco == 237 && leiaute_pagfor == u"CNAB 240"))) return;
    // A collection code is all digits and starts with 8; anything else is refused before
    // the record is touched.
    for (const QChar c : codigo)
        if (!c.isDigit()) {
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
    Campo("LINHA_DIGITAVEL_BOLETO")
        .setAsString(r.linhaDigitavelBloco1 + r.linhaDigitavelBloco2 + r.linhaDigitavelBloco3 + r.linhaDigitavelBloco4);
    Campo("VALOR").setAsDecimal(r.Valor);
    if (banco == 33) Campo("VALOR_DOCUMENTO").setAsDecimal(r.Valor);
}
