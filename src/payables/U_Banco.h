#pragma once
// The bank register: banks with their default account, cheque print positions, slip print
// procedure and slip field layout (which field of a payment is found at which position of a
// slip's bar code or typed line).
#include "payables/C_Banco.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QStringList>

#include <functional>

#include <memory>

class TF_BancoConfigBoleto;

// The modality record's fields a slip layout row may cut into.
const QStringList& CamposConfigBoleto();
// The lookup of those fields: one column "Nome do Campo".
QString SqlCamposConfigBoleto();

// Shows the bank register modally and frees it when it closes ("Cadastrar Bancos").
void CadastrarBancos(QWidget* owner = nullptr);

class TF_BancoDetalhe;

class TF_Banco : public TCF_Banco {
    Q_OBJECT
public:
    explicit TF_Banco(QWidget* parent = nullptr);
    ~TF_Banco() override;

    std::unique_ptr<TF_BancoDetalhe> F_BancoDetalhe;

    void B_NovoClick();
    // The default account: the account whose number the row shows, when there is one.
    void MainTableBeforePost();

protected:
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void B_PrintClick() override;
};

class TF_BancoDetalhe : public TCF_BancoDetalhe {
    Q_OBJECT
public:
    explicit TF_BancoDetalhe(TF_Banco* lista);
    ~TF_BancoDetalhe() override;

    // The bank's slip field layout, by type and order; rows are saved by the row editor.
    db::Query Q_ConfigBoleto;
    db::UpdateSql UPD_ConfigBoleto;
    db::DataSource DS_ConfigBoleto;
    std::unique_ptr<TF_BancoConfigBoleto> F_BancoConfigBoleto;

    void b_contaClick();
    void DBEdit4Exit();
    void B_AdicionaPagamentoClick();
    void B_ModificaPagamentoClick();
    void B_ExcluiPagamentoClick();
    void B_CopiaClick();
    void B_ChequeClick();
    void B_BoletoClick();
    // Reads the current bank's layout again.
    void AbreConfigBoleto();

protected:
    void FormShow() override;

private:
    // A bank being inserted or changed is saved first and goes on being edited, so that the
    // rows and dialogs that follow have it stored.
    void GravaBancoAntes();
    void Q_ConfigBoletoAfterInsert();
    TF_Banco* lista_;
};

class TF_BancoConfigBoleto : public TCF_BancoConfigBoleto {
    Q_OBJECT
public:
    explicit TF_BancoConfigBoleto(TF_BancoDetalhe* detalhe);

    void B_CampoClick();
    // Refuses a field name the layout may not write.
    void DBEdit2Exit();

protected:
    void FormShow() override;
    void FormClose(QCloseEvent* event) override;

private:
    TF_BancoDetalhe* detalhe_;
};

class TF_BancoCopiaConfigBoleto : public TCF_BancoCopiaConfigBoleto {
    Q_OBJECT
public:
    explicit TF_BancoCopiaConfigBoleto(QWidget* parent);

    void b_bancoClick();
    void NumEdit1Exit();
    // Copies the source bank's rows of the ticked types to the destination bank, replacing
    // the destination's rows of those types, in one transaction.
    void B_OkClick();

protected:
    void showEvent(QShowEvent* event) override;
};

class TF_BancoNomeProcedureBoleto : public TCF_BancoNomeProcedureBoleto {
    Q_OBJECT
public:
    TF_BancoNomeProcedureBoleto(db::Query& banco, db::DataSource* ds, QWidget* parent);
    void B_OkClick();

private:
    db::Query& banco_;
};

class TF_BancoDetalheCheque : public TCF_BancoDetalheCheque {
    Q_OBJECT
public:
    TF_BancoDetalheCheque(db::Query& banco, db::DataSource* ds, QWidget* parent);

    void B_ValorClick();
    void B_Extenso1Click();
    void B_Extenso2Click();
    void B_NominalClick();
    void B_DataClick();
    void B_AnoClick();
    // Before the dialog of one item opens; tests drive it here.
    std::function<void(QDialog*)> AntesDeMostrar;

protected:
    void done(int resultado) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void MostraPosicao(QDialog* dialogo);
    db::Query& banco_;
};

// The six position dialogs, one shape.
class TF_BancoDetalheChequeValores : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeValores(db::Dataset& banco, QWidget* parent);
};
class TF_BancoDetalheChequeExtenso1 : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeExtenso1(db::Dataset& banco, QWidget* parent);
};
class TF_BancoDetalheChequeExtenso2 : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeExtenso2(db::Dataset& banco, QWidget* parent);
};
class TF_BancoDetalheChequeNominal : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeNominal(db::Dataset& banco, QWidget* parent);
};
class TF_BancoDetalheChequeData : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeData(db::Dataset& banco, QWidget* parent);
};
class TF_BancoDetalheChequeAno : public TCF_BancoDetalheChequeValores {
    Q_OBJECT
public:
    TF_BancoDetalheChequeAno(db::Dataset& banco, QWidget* parent);
};
